// QtKeychain in a module of its own: loading it with SBAlerts was measured to add about
// 0.2 ms to the start, for a password only users behind a proxy with a login have.
#include <QtGlobal>

#include "platform/KeychainSecretStore.h"

extern "C" Q_DECL_EXPORT sb::SecretStore* sb_create_secret_store(const QString* service) {
    return new sb::platform::KeychainSecretStore(*service);
}
