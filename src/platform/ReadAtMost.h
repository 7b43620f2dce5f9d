#pragma once
#include <QByteArray>
#include <QFile>

namespace sb::platform {

// Reads up to maxBytes of an open file. QIODevice::read(maxBytes) reserves maxBytes up
// front, so a generous cap would cost its whole size on every read; this reserves what the
// file holds.
inline QByteArray ReadAtMost(QFile& file, qint64 maxBytes) {
    const qint64 size = file.size();
    return file.read(size > 0       ? qMin(size, maxBytes)
                     : maxBytes > 0 ? qMin<qint64>(maxBytes, 65536)
                                    : 0);
}

}  // namespace sb::platform
