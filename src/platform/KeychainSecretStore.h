#pragma once
#include <QObject>
#include <chrono>
#include <utility>

#include "platform/SecretStore.h"

namespace QKeychain {
class Job;
}

namespace sb::platform {

// The desktop's secret service through QtKeychain, never with a plain-file fallback. A
// call answers when the service does, which may be after the user has answered its prompt;
// only a service that stays silent past the limit is answered NoAnswer. QtKeychain runs
// its jobs one after another, so a read made while a write waits answers after it. Jobs
// still running when the store goes away finish (and delete themselves) unheard.
class KeychainSecretStore final : public QObject, public SecretStore {
public:
    // Long enough to create or unlock a keyring at its prompt.
    static constexpr std::chrono::milliseconds kNoAnswerLimit = std::chrono::minutes(3);

    explicit KeychainSecretStore(QString service,
                                 std::chrono::milliseconds noAnswerLimit = kNoAnswerLimit)
        : service_(std::move(service)), noAnswerLimit_(noAnswerLimit) {}
    void Read(const QString& key, Done done) override;
    void Write(const QString& key, const QString& secret, Done done) override;
    void Delete(const QString& key, Done done) override;

private:
    void Start(QKeychain::Job* job, const QString& key, Done done);

    QString service_;
    std::chrono::milliseconds noAnswerLimit_;
};

}  // namespace sb::platform
