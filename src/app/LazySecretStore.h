#pragma once
#include <QLibrary>
#include <QString>
#include <memory>

#include "platform/SecretStore.h"

namespace sb::app {

// Loads the QtKeychain module from the program folder the first time a secret is read,
// written or deleted, so the start-up never pays for it. Without the module every call
// answers NoService, as on a desktop without a secret service.
class LazySecretStore final : public SecretStore {
public:
    LazySecretStore(const QString& programFolder, QString service);
    ~LazySecretStore() override;
    void Read(const QString& key, Done done) override;
    void Write(const QString& key, const QString& secret, Done done) override;
    void Delete(const QString& key, Done done) override;

private:
    SecretStore& Store();  // the module's store, or noService_ without the module

    QLibrary module_;
    QString service_;
    std::unique_ptr<SecretStore> store_;
    NoSecretService noService_;
    bool tried_ = false;
};

}  // namespace sb::app
