/*
 * Brings the proxy credentials together from two places: the user name is read from the settings
 * at once, while the password arrives through a callback from the secret store. passwordPending
 * marks the time between. The first of the store's answer and SetProxyPassword ends it, through
 * AnswerKnownPassword, which also releases the action left by WhenPasswordKnown.
 */
#include "options/ProxySecret.h"

#include <QCoreApplication>
#include <QTimer>

#include "options/Scramble.h"
#include "settings/IniOpenSave.h"

namespace sb::proxysecret {
namespace {

// The context must match the one the message constants are marked with, or the lookup finds no
// translation.
QString Translated(const QString& text) {
    return QCoreApplication::translate("sb::InternetPage", qUtf8Printable(text));
}

// Password and flag are set before the action is queued, so the action sees the final values. The
// exchange empties the slot, so a stored action is queued once.
void AnswerKnownPassword(ProxyCredentials& proxy, const QString& password) {
    proxy.password = password;
    proxy.passwordPending = false;
    // Not inside the service's answer: the action (a retrieval pass) may wait a while.
    if (auto action = std::exchange(proxy.whenPasswordKnown, nullptr))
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
    // Reached for Failed; the store's own reason fills %1.
    return Translated(kFailedMessage).arg(answer.reason);
}

void ReadProxyPassword(SecretStore& secrets, PasswordDone done) {
    secrets.Read(kPasswordKey, [done = std::move(done)](const SecretAnswer& answer) {
        if (answer.outcome == SecretOutcome::Found) return done(answer.secret);
        if (answer.outcome == SecretOutcome::NotFound) return done(QString());
        done(std::nullopt);
    });
}

// An empty password takes the Delete path, where NotFound is turned into Found, so done can test
// for one outcome after either path.
void StoreProxyPassword(SecretStore& secrets, const QString& password, SecretStore::Done done) {
    if (!password.isEmpty()) return secrets.Write(kPasswordKey, password, std::move(done));
    // Nothing left to remove is what was asked for.
    secrets.Delete(kPasswordKey, [done = std::move(done)](SecretAnswer answer) {
        if (answer.outcome == SecretOutcome::NotFound) answer.outcome = SecretOutcome::Found;
        done(answer);
    });
}

void LoadProxyCredentials(SettingsState& settings, SecretStore& secrets, ProxyCredentials& proxy) {
    const QString stored = IniOpenSave::ReadSetting(settings, keys::kProxyUsername);
    // A stored name that cannot be unscrambled becomes an empty user name.
    proxy.userName = scramble::UnscrambleText(stored).value_or(QString());
    // Must be set before the read starts: an answer given during the call would otherwise be
    // ignored.
    proxy.passwordPending = true;
    ReadProxyPassword(secrets, [&proxy](const std::optional<QString>& saved) {
        // If SetProxyPassword came first, the flag is already false and the late answer is dropped
        // instead of overwriting the user's password. A failed read counts as an empty password,
        // so a waiting action still runs.
        if (proxy.passwordPending) AnswerKnownPassword(proxy, saved.value_or(QString()));
    });
}

void SetProxyPassword(ProxyCredentials& proxy, const QString& password) {
    AnswerKnownPassword(proxy, password);
}

// With the password known, the action runs inside this call; a stored one runs later from the
// event loop.
void WhenPasswordKnown(ProxyCredentials& proxy, std::function<void()> action) {
    if (proxy.passwordPending)
        proxy.whenPasswordKnown = std::move(action);
    else
        action();
}

}  // namespace sb::proxysecret
