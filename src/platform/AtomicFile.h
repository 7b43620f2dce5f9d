#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

namespace sb::platform {

// Replaces a file with bytes in one step: a temporary file beside it is written unbuffered,
// flushed to disk and renamed over the old one. A full disk or any other error leaves the
// old file as it was and gives false. A new file is readable by its owner alone; a file
// that exists keeps its mode.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Removes what saves killed before their rename left in the folder: the temporary files
// "<name>.XXXXXX" (six letters or digits) of a name matching one of the patterns ("*" and
// "?" wildcards), that are regular files and were last changed at least minimumAge ago,
// so a save under way in another process is left alone. Failures are ignored.
void RemoveSaveLeftovers(const QString& folder, const QStringList& namePatterns,
                         std::chrono::seconds minimumAge);

// Whether a file can be made in the folder now, found by making one (permission bits say
// nothing for root, nor for a read-only mount).
bool CanWriteInFolder(const QString& folder);

}  // namespace sb::platform
