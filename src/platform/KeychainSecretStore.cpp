#include "platform/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>
#include <memory>

namespace sb::platform {
namespace {

SecretOutcome OutcomeOf(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoError:
            return SecretOutcome::Found;
        case QKeychain::EntryNotFound:
            return SecretOutcome::NotFound;
        case QKeychain::NoBackendAvailable:
            return SecretOutcome::NoService;
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
            return SecretOutcome::Refused;
        default:
            return SecretOutcome::Failed;
    }
}

// The names a desktop's secret service answers to, running or started on demand.
bool SecretServiceOnBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const QStringList names = {QStringLiteral("org.freedesktop.secrets"),
                               QStringLiteral("org.kde.kwalletd5"),
                               QStringLiteral("org.kde.kwalletd6")};
    const QStringList startable = bus.interface()->activatableServiceNames().value();
    for (const QString& name : names)
        if (startable.contains(name) || bus.interface()->isServiceRegistered(name).value())
            return true;
    return false;
}

SecretAnswer AnswerOf(QKeychain::Job* job) {
    SecretAnswer answer{OutcomeOf(job->error()), {}, {}};
    // The backend reports a missing bus or service as any other error; the user is better
    // told that there is no keyring than shown a D-Bus message.
    if (answer.outcome == SecretOutcome::Failed && !SecretServiceOnBus())
        answer.outcome = SecretOutcome::NoService;
    if (answer.outcome == SecretOutcome::Failed) answer.reason = job->errorString();
    auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
    if (read && answer.outcome == SecretOutcome::Found) answer.secret = read->textData();
    return answer;
}

}  // namespace

void KeychainSecretStore::Start(QKeychain::Job* job, const QString& key, Done done) {
    // The job's answer and the limit share one `done`: the first to come uses it up.
    auto pending = std::make_shared<Done>(std::move(done));
    auto answerOnce = [pending](const SecretAnswer& answer) {
        if (Done once = std::exchange(*pending, nullptr)) once(answer);
    };
    // With this store as their context, neither runs once the store is gone.
    connect(job, &QKeychain::Job::finished, this,
            [answerOnce](QKeychain::Job* finished) { answerOnce(AnswerOf(finished)); });
    QTimer::singleShot(noAnswerLimit_, this, [answerOnce] {
        answerOnce({SecretOutcome::NoAnswer, {}, {}});
    });
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
}

void KeychainSecretStore::Read(const QString& key, Done done) {
    Start(new QKeychain::ReadPasswordJob(service_), key, std::move(done));
}

void KeychainSecretStore::Write(const QString& key, const QString& secret, Done done) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(secret);
    // A write hears "not found" when the keyring to hold it was never made: the user
    // dismissed the prompt that would have made it.
    Start(job, key, [done = std::move(done)](SecretAnswer answer) {
        if (answer.outcome == SecretOutcome::NotFound) answer.outcome = SecretOutcome::Refused;
        done(answer);
    });
}

void KeychainSecretStore::Delete(const QString& key, Done done) {
    Start(new QKeychain::DeletePasswordJob(service_), key, std::move(done));
}

}  // namespace sb::platform
