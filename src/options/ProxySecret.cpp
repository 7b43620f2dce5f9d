#include "options/ProxySecret.h"

#include <QCoreApplication>
#include <QTimer>

#include "options/Scramble.h"
#include "settings/IniOpenSave.h"

namespace sb::proxysecret {
namespace {

QString Translated(const QString& text) {
    return QCoreApplication::translate("sb::InternetPage", qUtf8Printable(text));
}

void AnswerKnownPassword(Program& program, const QString& password) {
    program.proxy.password = password;
    program.proxy.passwordPending = false;
    // Not inside the service's answer: the action (a retrieval pass) may wait a while.
    if (auto action = std::exchange(program.proxy.whenPasswordKnown, nullptr))
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

}  // namespace

QString StoreFailureMessage(const SecretAnswer& answer) {
    switch (answer.outcome) {
        case SecretOutcome::Found:
        case SecretOutcome::NotFound:
            return {};
        case SecretOutcome::NoService:
            return Translated(kNoSecretServiceMessage);
        case SecretOutcome::Refused:
            return Translated(kRefusedMessage);
        case SecretOutcome::NoAnswer:
            return Translated(kNoAnswerMessage);
        case SecretOutcome::Failed:
            break;
    }
    return Translated(kFailedMessage).arg(answer.reason);
}

void ReadProxyPassword(SecretStore& secrets, PasswordDone done) {
    secrets.Read(kPasswordKey, [done = std::move(done)](const SecretAnswer& answer) {
        if (answer.outcome == SecretOutcome::Found) return done(answer.secret);
        if (answer.outcome == SecretOutcome::NotFound) return done(QString());
        done(std::nullopt);
    });
}

void StoreProxyPassword(SecretStore& secrets, const QString& password, SecretStore::Done done) {
    if (!password.isEmpty()) return secrets.Write(kPasswordKey, password, std::move(done));
    // Nothing left to remove is what was asked for.
    secrets.Delete(kPasswordKey, [done = std::move(done)](SecretAnswer answer) {
        if (answer.outcome == SecretOutcome::NotFound) answer.outcome = SecretOutcome::Found;
        done(answer);
    });
}

void LoadProxyCredentials(Program& program) {
    const QString stored = IniOpenSave::ReadSetting(program.settings, keys::kProxyUsername);
    program.proxy.userName = scramble::UnscrambleText(stored).value_or(QString());
    program.proxy.passwordPending = true;
    ReadProxyPassword(*program.seams.secrets, [&program](const std::optional<QString>& saved) {
        if (program.proxy.passwordPending) AnswerKnownPassword(program, saved.value_or(QString()));
    });
}

void SetProxyPassword(Program& program, const QString& password) {
    AnswerKnownPassword(program, password);
}

void WhenPasswordKnown(Program& program, std::function<void()> action) {
    if (program.proxy.passwordPending)
        program.proxy.whenPasswordKnown = std::move(action);
    else
        action();
}

}  // namespace sb::proxysecret
