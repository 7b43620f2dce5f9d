/*
 * Stores announced alerts as one versioned binary stream and tells which of them still hold.
 * RecordAnnounced drives the writing path: load and parse the file, put the new alerts in front,
 * trim to the bounds, save the whole list again. The lists run newest first, and trimming relies
 * on that, since it cuts from the tail. By EntryKey a repeated alert replaces its older entry, and
 * StillInForce finds an entry among the keys from ListedKeys.
 */
#include "alerts/AlertHistory.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>

#include "alerts/AlertExpiry.h"
#include "alerts/AlertMenuModel.h"
#include "platform/AtomicFile.h"
#include "platform/ReadAtMost.h"

namespace sb::alerthistory {
namespace {

// "SBAH" and the layout's version: a file of another kind or layout is not read as this.
constexpr quint32 kMagic = 0x53424148;
constexpr quint32 kFormatVersion = 1;
// Qt's encoding of a type may change with the stream version, so Serialize and Parse both pin this
// one.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr int kMaxSetAsideNames = 100;

// The extras go by name, so that a later list of them still reads this one.
void WriteEntry(QDataStream& out, const HistoryEntry& entry) {
    const StoredAlert& a = entry.alert;
    out << a.id << a.title << a.body << a.code << entry.place
        << entry.announced.toMSecsSinceEpoch();
    // The reader needs the count to know where the next entry starts. Both loops must skip the
    // same empty values, or all that follows is read out of step.
    quint32 extras = 0;
    for (const QString& value : a.extras) extras += value.isEmpty() ? 0 : 1;
    out << extras;
    for (int i = 0; i < kAlertExtraCount; ++i)
        if (!a.extras[size_t(i)].isEmpty())
            out << QString::fromLatin1(kAlertExtraNames[size_t(i)]) << a.extras[size_t(i)];
}

void SetExtra(StoredAlert& alert, const QString& name, const QString& value) {
    for (int i = 0; i < kAlertExtraCount; ++i)
        if (name == QLatin1String(kAlertExtraNames[size_t(i)])) alert.extras[size_t(i)] = value;
}

HistoryEntry ReadEntry(QDataStream& in) {
    HistoryEntry entry;
    StoredAlert& a = entry.alert;
    qint64 announced = 0;
    quint32 extras = 0;
    in >> a.id >> a.title >> a.body >> a.code >> entry.place >> announced >> extras;
    entry.announced = QDateTime::fromMSecsSinceEpoch(announced, Qt::UTC);
    // The count comes from the file and may be wrong; the status test ends the loop at the first
    // read past the end.
    for (quint32 i = 0; i < extras && in.status() == QDataStream::Ok; ++i) {
        QString name, value;
        in >> name >> value;
        SetExtra(a, name, value);
    }
    return entry;
}

// A free name beside the file, so an earlier damaged file is never replaced.
QString SetAsideName(const QString& path) {
    // Tries ".damaged", then ".damaged.2" up to ".damaged.100"; with all of them taken the result
    // is empty and SetAside gives up.
    const QString base = path + QStringLiteral(".damaged");
    if (!QFileInfo::exists(base)) return base;
    for (int n = 2; n <= kMaxSetAsideNames; ++n) {
        const QString name = base + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(name)) return name;
    }
    return {};
}

// Empty when the file could not be moved: it then stays where it is, and nothing saves
// over it.
QString SetAside(const QString& path) {
    const QString target = SetAsideName(path);
    if (target.isEmpty() || !QFile::rename(path, target)) return {};
    return target;
}

std::optional<QByteArray> ReadCapped(QFile& file) {
    if (file.size() > kMaxFileBytes) return std::nullopt;
    // One byte over the limit is asked for, so that a file that grew after the size check is told
    // from one that is exactly full.
    QByteArray bytes = platform::ReadAtMost(file, kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    return bytes;
}

}  // namespace

QString HistoryPath(const UserFilesState& files) {
    if (files.userFolder.isEmpty()) return {};
    return QDir(files.userFolder).filePath(kFileName);
}

QString EntryKey(const StoredAlert& alert) {
    return alert.id + QLatin1Char('(') + alert.code + QLatin1Char(')');
}

void KeepWithinBounds(QList<HistoryEntry>& entries, const QDateTime& now) {
    const QDateTime oldest = now.addDays(-kKeptDays);
    // The comparison is strict: an entry exactly kKeptDays old stays.
    entries.removeIf([&oldest](const HistoryEntry& entry) { return entry.announced < oldest; });
    if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
}

void AddEntry(QList<HistoryEntry>& entries, HistoryEntry entry) {
    // The key is taken before the entry is moved from, and old entries go before the new one is
    // put in, or it would be removed with them.
    const QString key = EntryKey(entry.alert);
    entries.removeIf([&key](const HistoryEntry& old) { return EntryKey(old.alert) == key; });
    entries.prepend(std::move(entry));
}

QByteArray Serialize(const QList<HistoryEntry>& entries) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kFormatVersion << quint32(entries.size());
    for (const HistoryEntry& entry : entries) WriteEntry(out, entry);
    return bytes;
}

std::optional<QList<HistoryEntry>> Parse(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kFormatVersion)
        return std::nullopt;
    QList<HistoryEntry> entries;
    // The count is only believed as far as the bytes go: each entry takes some.
    entries.reserve(qMin<qsizetype>(count, bytes.size() / 64));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        HistoryEntry entry = ReadEntry(in);
        if (!entry.alert.id.isEmpty() && entry.announced.isValid())
            entries.append(std::move(entry));
    }
    // Bytes left over mean that the count and the contents disagree, so the whole list is refused,
    // including any entry read in part.
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    // Newest first whatever the file's order; ties keep it.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const HistoryEntry& a, const HistoryEntry& b) { return a.announced > b.announced; });
    return entries;
}

History LoadHistory(const QString& path, const QDateTime& now) {
    History history;
    QFile file(path);
    if (path.isEmpty() || !file.exists()) return history;
    // Stays empty when the file does not open, is over the cap or does not parse; all three end as
    // Damaged.
    std::optional<QList<HistoryEntry>> entries;
    if (file.open(QIODevice::ReadOnly))
        if (const auto bytes = ReadCapped(file)) entries = Parse(*bytes);
    // Closed before SetAside renames it, since Windows may refuse to rename a file that is still
    // open.
    file.close();
    if (!entries) {
        history.result = ReadResult::Damaged;
        history.setAsidePath = SetAside(path);
        return history;
    }
    history.result = ReadResult::Read;
    history.entries = std::move(*entries);
    KeepWithinBounds(history.entries, now);
    return history;
}

bool SaveHistory(const QString& path, QList<HistoryEntry> entries) {
    QByteArray bytes = Serialize(entries);
    while (bytes.size() > kMaxFileBytes && !entries.isEmpty()) {
        // Drops a tenth from the old end each round: 2,000, 1,800, 1,620. Below ten entries a
        // tenth rounds down to 0, so the minimum of 1 keeps the loop moving.
        entries.resize(entries.size() - std::max<qsizetype>(1, entries.size() / 10));
        bytes = Serialize(entries);
    }
    return platform::WriteFileAtomically(path, bytes);
}

void RecordAnnounced(Program& program, const QList<StoredAlert>& announced) {
    const QString path = HistoryPath(program.userFiles);
    if (path.isEmpty() || announced.isEmpty()) return;
    // One time for the whole pass: its entries tie, and the stable sort in Parse keeps them in the
    // order saved.
    const QDateTime now = program.seams.clock->Now().toUTC();
    History history = LoadHistory(path, now);
    if (history.result == ReadResult::Damaged) {
        // Left in place, it is kept rather than written over.
        if (history.setAsidePath.isEmpty()) return;
        program.alerts.historySetAside = history.setAsidePath;
    }
    // Each goes first, so the last is added first: the pass's own order stays on top.
    for (auto alert = announced.crbegin(); alert != announced.crend(); ++alert)
        AddEntry(history.entries, {*alert, StationPlaceForCode(program, alert->code), now});
    // The additions can take the loaded list over the bound again: 1,995 entries and 10 new ones
    // make 2,005, and the last 5 go.
    KeepWithinBounds(history.entries, now);
    SaveHistory(path, std::move(history.entries));
}

QSet<QString> ListedKeys(SettingsState& settings) {
    QSet<QString> keys;
    const int count = StoredAlertCount(settings);
    for (int n = 1; n <= count; ++n) keys.insert(EntryKey(ReadStoredAlertHeading(settings, n)));
    return keys;
}

bool StillInForce(const HistoryEntry& entry, const QSet<QString>& listedKeys,
                  const QDateTime& now) {
    if (!listedKeys.contains(EntryKey(entry.alert))) return false;
    const auto ends = alertexpiry::ParseEndTime(entry.alert.Extra(AlertExtra::Ends));
    // Without a readable end the listing alone decides; an end equal to now has passed.
    return !ends || *ends > now;
}

}  // namespace sb::alerthistory
