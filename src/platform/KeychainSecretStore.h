#pragma once
#include <utility>

#include "platform/SecretStore.h"

namespace sb::platform {

// The desktop's secret service through QtKeychain, never with a plain-file fallback. Each
// call waits for the answer without spinning, at most a few seconds.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service) : service_(std::move(service)) {}
    SecretRead Read(const QString& key) override;
    bool Write(const QString& key, const QString& secret) override;
    SecretOutcome Delete(const QString& key) override;

private:
    QString service_;
};

}  // namespace sb::platform
