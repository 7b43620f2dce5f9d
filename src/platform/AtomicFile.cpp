#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

namespace sb::platform {
namespace {

// QSaveFile's temporary name: the file's own name and a dot before six random characters.
const QString kLeftoverSuffix = QStringLiteral(".??????");

bool HasRandomSuffix(const QString& name) {
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    return suffix.match(name).hasMatch();
}

}  // namespace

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

void RemoveSaveLeftovers(const QString& folder, const QStringList& namePatterns,
                         std::chrono::seconds minimumAge) {
    if (folder.isEmpty()) return;  // QDir would take it for the working folder
    QDir dir(folder);
    QStringList filters;
    for (const QString& pattern : namePatterns) filters << pattern + kLeftoverSuffix;
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks |
                  QDir::CaseSensitive);
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-minimumAge.count());
    for (const QFileInfo& entry : dir.entryInfoList()) {
        if (HasRandomSuffix(entry.fileName()) && entry.lastModified() <= cutoff)
            QFile::remove(entry.filePath());
    }
}

bool CanWriteInFolder(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.sb-write-probe-XXXXXX"));
    return probe.open();
}

}  // namespace sb::platform
