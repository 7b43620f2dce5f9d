#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "alerts/StoredAlerts.h"
#include "program/Program.h"

// The alerts announced in the last week, kept in one binary file of the user files so that
// they can be looked at again after a restart. Each entry keeps what the alert window
// shows, as the alert was when it was last announced.
namespace sb::alerthistory {

inline constexpr int kMaxEntries = 2000;
inline constexpr int kKeptDays = 7;
// More than 2,000 long alerts ever take; a larger file is not read at all.
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// A stream, not text: 2,000 long alerts read in a few milliseconds when the window opens.
inline const QString kFileName = QStringLiteral("AlertHistory.dat");

struct HistoryEntry {
    StoredAlert alert;
    QString place;        // the station's name as the menu showed it then
    QDateTime announced;  // the latest announcement, UTC
};

enum class ReadResult { Read, Missing, Damaged };

struct History {
    QList<HistoryEntry> entries;  // newest first, within the bounds
    ReadResult result = ReadResult::Missing;
    QString setAsidePath;  // where a damaged file was moved; empty when none was
};

QString HistoryPath(const UserFilesState& files);

// The same alert for the same station: a new announcement of it replaces its entry.
QString EntryKey(const StoredAlert& alert);

// Keeps the entries announced within kKeptDays before `now`, at most kMaxEntries: the
// newest, in the order given (newest first).
void KeepWithinBounds(QList<HistoryEntry>& entries, const QDateTime& now);
// `entry` goes first; an older entry with its key goes.
void AddEntry(QList<HistoryEntry>& entries, HistoryEntry entry);

QByteArray Serialize(const QList<HistoryEntry>& entries);
// nullopt when the bytes are not a whole history document of this layout; entries lacking
// an id are skipped.
std::optional<QList<HistoryEntry>> Parse(const QByteArray& bytes);

// Reads the file within the bounds. A file that cannot be parsed or is larger than
// kMaxFileBytes is renamed aside (".damaged", never over an earlier one) so that nothing
// overwrites it, and the history starts empty.
History LoadHistory(const QString& path, const QDateTime& now);
// Writes atomically; the oldest entries go while the document would exceed kMaxFileBytes.
bool SaveHistory(const QString& path, QList<HistoryEntry> entries);

// Adds the alerts a pass announced, with their stations' names, and saves. Nothing without
// a user-files folder. A damaged file set aside is noted in program.alerts.historySetAside.
void RecordAnnounced(Program& program, const QList<StoredAlert>& announced);

// The keys of the alerts listed now, for StillInForce.
QSet<QString> ListedKeys(SettingsState& settings);
// Listed now and not past its end.
bool StillInForce(const HistoryEntry& entry, const QSet<QString>& listedKeys, const QDateTime& now);

}  // namespace sb::alerthistory
