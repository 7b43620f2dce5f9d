#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>

namespace sb::platform {
namespace {

constexpr int kRandomSuffixLength = 6;

// QSaveFile's temporary name: the file's own name, a dot and six letters or digits.
bool HasRandomSuffix(const QString& name) {
    if (name.size() <= kRandomSuffixLength + 1) return false;
    const qsizetype dot = name.size() - kRandomSuffixLength - 1;
    if (name[dot] != u'.') return false;
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// "*" and "?" wildcards, case-sensitive. By hand: QDir's name filters compile a regular
// expression for each listing, which costs the start-up more than the listing itself.
bool MatchesWildcard(QStringView pattern, QStringView text) {
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

bool IsLeftoverOf(const QString& name, const QStringList& namePatterns) {
    if (!HasRandomSuffix(name)) return false;
    const QStringView saved = QStringView(name).chopped(kRandomSuffixLength + 1);
    return std::any_of(namePatterns.begin(), namePatterns.end(),
                       [saved](const QString& pattern) { return MatchesWildcard(pattern, saved); });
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
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-minimumAge.count());
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (IsLeftoverOf(entry.fileName(), namePatterns) && entry.lastModified() <= cutoff)
            QFile::remove(entry.filePath());
    }
}

bool CanWriteInFolder(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.sb-write-probe-XXXXXX"));
    return probe.open();
}

}  // namespace sb::platform
