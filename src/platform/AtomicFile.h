#pragma once
#include <QByteArray>
#include <QString>

namespace sb::platform {

// Replaces a file with bytes in one step: a temporary file beside it is written unbuffered,
// flushed to disk and renamed over the old one. A full disk or any other error leaves the
// old file as it was and gives false. A new file is readable by its owner alone; a file
// that exists keeps its mode.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Whether a file can be made in the folder now, found by making one (permission bits say
// nothing for root, nor for a read-only mount).
bool CanWriteInFolder(const QString& folder);

}  // namespace sb::platform
