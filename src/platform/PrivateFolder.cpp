#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

namespace sb::platform {

bool MakePrivateFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return true;
    QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(folder).isDir();  // made by us or, meanwhile, by another process
}

bool MakePrivatePath(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir()) return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder) return false;  // a root that is no folder
    return MakePrivatePath(parent) && MakePrivateFolder(folder);
}

}  // namespace sb::platform
