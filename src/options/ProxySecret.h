#pragma once
#include <QString>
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

// The saved password, "" when none is saved; nullopt when no secret service answers.
std::optional<QString> ReadProxyPassword(SecretStore& secrets);
// Saves the password (an empty one removes it); false when no secret service took it.
bool StoreProxyPassword(SecretStore& secrets, const QString& password);

// Start-up: the user name from the settings store, the password from program.seams.secrets.
void LoadProxyCredentials(Program& program);

}  // namespace sb::proxysecret
