#pragma once
#include <QString>
#include <QStringList>

#include "settings/StationListState.h"

namespace sb {

// A station entry taken apart: display text, then 100 blanks, then the hidden fields
// station id***location code***latitude***longitude.
struct StationEntryParts {
    QString displayText;
    bool hasHiddenFields = false;
    QStringList hiddenFields;
    QString HiddenField(int index) const { return hiddenFields.value(index); }
    QString LocationCode() const { return HiddenField(1); }
};

namespace stationlist {

inline const QString kSeparator = QString(100, u' ');
inline const QString kFieldSeparator = QStringLiteral("***");

StationEntryParts SplitStationEntry(const QString& entry);
QString JoinStationEntry(const QString& displayText, const QStringList& hiddenFields);

// The location codes of the saved entries that have them, in list order.
QStringList LocationCodes(const QStringList& entries);

QString StationFilePath(const QString& userFolder);
// Reads the station file into the list; a missing file leaves the list as it was.
void LoadStations(StationListState& stations, const QString& userFolder);
// Rewrites the station file atomically, one line per non-empty entry.
bool SaveStations(const QStringList& entries, const QString& userFolder);

inline constexpr qint64 kMaxStationFileBytes = 64LL * 1024 * 1024;

}  // namespace stationlist
}  // namespace sb
