#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace sb::platform {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so a write the disk refuses fails here and commit() never renames a short
    // file over the old one (a buffered write only fails at the final flush).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // Before the first byte: the files hold the user's settings and stations. QSaveFile
    // itself gives an existing file's mode to its replacement.
    if (isNew && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CanWriteInFolder(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.sb-write-probe-XXXXXX"));
    return probe.open();
}

}  // namespace sb::platform
