/*
 * Moves the proxy login between its stores and the running program. A missing password and an
 * unreadable store are kept apart, since InternetPage treats them differently.
 */
#include "options/ProxySecret.h"

#include "options/Scramble.h"
#include "settings/IniOpenSave.h"

namespace sb::proxysecret {

std::optional<QString> ReadProxyPassword(SecretStore& secrets) {
    const SecretRead read = secrets.Read(kPasswordKey);
    if (read.outcome == SecretOutcome::Found) return read.secret;
    if (read.outcome == SecretOutcome::NotFound) return QString();
    return std::nullopt;
}

bool StoreProxyPassword(SecretStore& secrets, const QString& password) {
    if (!password.isEmpty()) return secrets.Write(kPasswordKey, password);
    // Deleting an entry that does not exist counts as success.
    return secrets.Delete(kPasswordKey) != SecretOutcome::Failed;
}

void LoadProxyCredentials(Program& program) {
    const QString stored = IniOpenSave::ReadSetting(program.settings, keys::kProxyUsername);
    program.proxy.userName = scramble::UnscrambleText(stored).value_or(QString());
    // Here an unreadable password and a missing one both become empty.
    program.proxy.password = ReadProxyPassword(*program.seams.secrets).value_or(QString());
}

}  // namespace sb::proxysecret
