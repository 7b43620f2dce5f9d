#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace sb::platform {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so a write the disk refuses fails here and commit() never renames a short
    // file over the old one (a buffered write only fails at the final flush).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace sb::platform
