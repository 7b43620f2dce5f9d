#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "program/Program.h"

// The proxy password in the desktop's secret service, never in the settings store.
namespace sb::proxysecret {

inline const QString kService = QStringLiteral("Stormbell Alerts");
inline const QString kPasswordKey = QStringLiteral("ProxyPassword");

inline const QString kNoSecretServiceMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage",
    "The proxy password could not be saved because no secret service (keyring) is "
    "available on this desktop.\r\n\r\nThe password has not been stored anywhere."));
inline const QString kRefusedMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage",
    "The keyring did not accept the proxy password: its prompt was dismissed or access was "
    "denied.\r\n\r\nThe password has not been stored anywhere."));
inline const QString kNoAnswerMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage",
    "The keyring gave no answer, so the proxy password may not have been saved.\r\n\r\n"
    "Please enter it again once the keyring is available."));
inline const QString kFailedMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage",
    "The keyring could not save the proxy password: %1\r\n\r\nThe password has not been "
    "stored anywhere."));

// What to tell the user about a password handed to the secret service; "" once it holds it.
QString StoreFailureMessage(const SecretAnswer& answer);

// The saved password, "" when none is saved; nullopt when the secret service gave none.
using PasswordDone = std::function<void(const std::optional<QString>&)>;
void ReadProxyPassword(SecretStore& secrets, PasswordDone done);
// Saves the password (an empty one removes it); `done` hears Found once the service holds
// exactly that.
void StoreProxyPassword(SecretStore& secrets, const QString& password, SecretStore::Done done);

// Start-up: the user name from the settings store now, the password from the secret
// service once it answers (it may first ask the user to unlock a keyring); proxy must
// outlive that answer.
void LoadProxyCredentials(SettingsState& settings, SecretStore& secrets, ProxyCredentials& proxy);
// The password the user applied; it wins over a start-up read still under way.
void SetProxyPassword(ProxyCredentials& proxy, const QString& password);
// Runs `action` now, or once the start-up read has answered; of the actions asked for in
// the meantime only the latest runs.
void WhenPasswordKnown(ProxyCredentials& proxy, std::function<void()> action);

}  // namespace sb::proxysecret
