#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/PrivateFolder.h"

namespace sb::platform {
namespace {

// $XDG_RUNTIME_DIR is the user's own by definition; the shared temporary folder is not,
// so there the name carries the user's id and what is found under it is checked. "" when
// neither folder exists (Qt gives no temporary folder for a missing $TMPDIR).
QString UserTempFolderPath() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/StormbellAlerts");
    const QString temp = QDir::tempPath();
    if (temp.isEmpty()) return {};
    return temp + QStringLiteral("/StormbellAlerts-") + QString::number(geteuid());
}

// Not followed through a link: someone else's link in the temporary folder must not lead
// the program's files elsewhere.
bool IsUsersPrivateFolder(const QByteArray& path) {
    struct stat info {};
    if (lstat(path.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

}  // namespace

QString UserTempFolder() {
    const QString folder = UserTempFolderPath();
    if (folder.isEmpty()) return {};
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return {};
    return IsUsersPrivateFolder(path) ? folder : QString();
}

}  // namespace sb::platform
