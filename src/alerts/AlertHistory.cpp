#include "alerts/AlertHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>
#include <algorithm>

#include "alerts/AlertExpiry.h"
#include "alerts/AlertMenuModel.h"
#include "platform/AtomicFile.h"
#include "platform/ReadAtMost.h"

namespace sb::alerthistory {
namespace {

const QString kEntriesField = QStringLiteral("entries");
const QString kIdField = QStringLiteral("id");
const QString kTitleField = QStringLiteral("title");
const QString kBodyField = QStringLiteral("body");
const QString kCodeField = QStringLiteral("code");
const QString kPlaceField = QStringLiteral("place");
const QString kAnnouncedField = QStringLiteral("announced");
const QString kExtrasField = QStringLiteral("extras");
constexpr int kFormatVersion = 1;
constexpr int kMaxSetAsideNames = 100;

QJsonObject ToJson(const HistoryEntry& entry) {
    const StoredAlert& a = entry.alert;
    QJsonObject extras;
    for (int i = 0; i < kAlertExtraCount; ++i)
        if (!a.extras[size_t(i)].isEmpty())
            extras.insert(QLatin1String(kAlertExtraNames[size_t(i)]), a.extras[size_t(i)]);
    return {{kIdField, a.id},
            {kTitleField, a.title},
            {kBodyField, a.body},
            {kCodeField, a.code},
            {kPlaceField, entry.place},
            {kAnnouncedField, entry.announced.toUTC().toString(Qt::ISODate)},
            {kExtrasField, extras}};
}

std::optional<HistoryEntry> FromJson(const QJsonObject& object) {
    HistoryEntry entry;
    StoredAlert& a = entry.alert;
    a.id = object.value(kIdField).toString();
    entry.announced = QDateTime::fromString(object.value(kAnnouncedField).toString(), Qt::ISODate);
    if (a.id.isEmpty() || !entry.announced.isValid()) return std::nullopt;
    a.title = object.value(kTitleField).toString();
    a.body = object.value(kBodyField).toString();
    a.code = object.value(kCodeField).toString();
    entry.place = object.value(kPlaceField).toString();
    const QJsonObject extras = object.value(kExtrasField).toObject();
    for (int i = 0; i < kAlertExtraCount; ++i)
        a.extras[size_t(i)] = extras.value(QLatin1String(kAlertExtraNames[size_t(i)])).toString();
    return entry;
}

// A free name beside the file, so an earlier damaged file is never replaced.
QString SetAsideName(const QString& path) {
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
    QByteArray bytes = platform::ReadAtMost(file, kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    return bytes;
}

}  // namespace

QString HistoryPath(const UserFilesState& files) {
    if (files.UserFolder.isEmpty()) return {};
    return QDir(files.UserFolder).filePath(kFileName);
}

QString EntryKey(const StoredAlert& alert) {
    return alert.id + QLatin1Char('(') + alert.code + QLatin1Char(')');
}

void KeepWithinBounds(QList<HistoryEntry>& entries, const QDateTime& now) {
    const QDateTime oldest = now.addDays(-kKeptDays);
    entries.removeIf([&oldest](const HistoryEntry& entry) { return entry.announced < oldest; });
    if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
}

void AddEntry(QList<HistoryEntry>& entries, HistoryEntry entry) {
    const QString key = EntryKey(entry.alert);
    entries.removeIf([&key](const HistoryEntry& old) { return EntryKey(old.alert) == key; });
    entries.prepend(std::move(entry));
}

QByteArray Serialize(const QList<HistoryEntry>& entries) {
    QJsonArray list;
    for (const HistoryEntry& entry : entries) list.append(ToJson(entry));
    const QJsonObject document{{QStringLiteral("version"), kFormatVersion}, {kEntriesField, list}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

std::optional<QList<HistoryEntry>> Parse(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonValue list = document.object().value(kEntriesField);
    if (!list.isArray()) return std::nullopt;
    QList<HistoryEntry> entries;
    for (const QJsonValue& value : list.toArray())
        if (auto entry = FromJson(value.toObject())) entries.append(std::move(*entry));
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
    std::optional<QList<HistoryEntry>> entries;
    if (file.open(QIODevice::ReadOnly))
        if (const auto bytes = ReadCapped(file)) entries = Parse(*bytes);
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
        entries.resize(entries.size() - std::max<qsizetype>(1, entries.size() / 10));
        bytes = Serialize(entries);
    }
    return platform::WriteFileAtomically(path, bytes);
}

void RecordAnnounced(Program& program, const QList<StoredAlert>& announced) {
    const QString path = HistoryPath(program.userFiles);
    if (path.isEmpty() || announced.isEmpty()) return;
    const QDateTime now = program.seams.clock->Now().toUTC();
    History history = LoadHistory(path, now);
    if (history.result == ReadResult::Damaged) {
        program.alerts.historySetAside = history.setAsidePath;
        // Left in place, it is kept rather than written over.
        if (history.setAsidePath.isEmpty()) return;
    }
    // Each goes first, so the last is added first: the pass's own order stays on top.
    for (auto alert = announced.crbegin(); alert != announced.crend(); ++alert)
        AddEntry(history.entries, {*alert, StationPlaceForCode(program, alert->code), now});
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
    return !ends || *ends > now;
}

}  // namespace sb::alerthistory
