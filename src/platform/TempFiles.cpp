#include "platform/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/PrivateFolder.h"

namespace sb::tempfiles {
namespace {

constexpr int kMaxFolderLength = 512;
constexpr int kNameSpace = 0x10000;  // four hexadecimal digits

// A prefix is part of a file name: it may hold neither a folder separator nor a pattern.
bool IsPlainPrefix(const QString& prefix) {
    for (const QChar c : prefix) {
        if (c == u'/' || c == u'\\' || c == u'*' || c == u'?' || c == u'[' || c.unicode() < 0x20)
            return false;
    }
    return prefix != u"." && prefix != u"..";
}

QString CandidateName(const QString& folder, const QString& prefix, int number) {
    return folder + prefix + QStringLiteral("%1").arg(number, 4, 16, QChar(u'0')).toUpper() +
           QStringLiteral(".tmp");
}

bool CreateExclusively(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

QString Folder() {
    QString folder = platform::UserTempFolder();
    if (folder.isEmpty()) return {};
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QString NewFile(const QString& prefix) {
    const QString folder = Folder();
    if (folder.isEmpty() || folder.size() >= kMaxFolderLength || !IsPlainPrefix(prefix)) return {};
    // Start at a random number and walk the whole name space, so a crowded folder still
    // finds a free name; the exclusive create makes a race with another process harmless.
    const int start = static_cast<int>(QRandomGenerator::global()->bounded(kNameSpace));
    for (int step = 0; step < kNameSpace; ++step) {
        const QString path = CandidateName(folder, prefix, (start + step) % kNameSpace);
        if (CreateExclusively(path)) return path;
        if (!QFileInfo::exists(path)) return {};  // not a name clash: the folder refuses
    }
    return {};
}

void DeleteAll(const QString& prefix) {
    const QString folder = Folder();
    if (folder.isEmpty() || !IsPlainPrefix(prefix)) return;
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    dir.setNameFilters({prefix + QStringLiteral("*.tmp")});
    for (const QString& name : dir.entryList()) dir.remove(name);
}

}  // namespace sb::tempfiles
