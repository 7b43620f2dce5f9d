/*
 * Looks up the user's name and data folder afresh on each call.
 */
#include "platform/UserNames.h"

#include <pwd.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QtGlobal>

namespace sb::platform {

QString UserName() {
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty()) return user;
    // A uid without a password entry gives null, hence the empty result below.
    if (const passwd* entry = getpwuid(getuid())) return QString::fromLocal8Bit(entry->pw_name);
    return {};
}

QString AppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

}  // namespace sb::platform
