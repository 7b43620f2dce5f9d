/*
 * Splits station entries into display text and hidden fields, joins them again, and keeps the list
 * of entries in a text file, one to a line. LoadStations fills the list's slots from the front and
 * leaves spare empty ones behind; SaveStations skips empty entries, so such spares do not reach
 * the file.
 */
#include "settings/StationList.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/ReadAtMost.h"
#include "settings/ProfileDocument.h"

namespace sb::stationlist {
namespace {

void GrowWhenFull(StationListState& stations) {
    // Keeps at least one spare slot after the last entry: 11 slots with a count of 10 become 21,
    // so LoadStations can assign to the slot at count without a range check.
    if (stations.count == stations.entries.size() - 1)
        for (int i = 0; i < 10; ++i) stations.entries.append(QString());
}

}  // namespace

StationEntryParts SplitStationEntry(const QString& entry) {
    StationEntryParts parts;
    const qsizetype separator = entry.indexOf(kSeparator);
    if (separator < 0) {
        parts.displayText = entry;
        return parts;
    }
    parts.displayText = entry.left(separator);
    parts.hasHiddenFields = true;
    // For example "Town", 100 blanks and "7***X1" give the hidden fields "7" and "X1", and the
    // location code is "X1".
    parts.hiddenFields = entry.mid(separator + kSeparator.size()).split(kFieldSeparator);
    return parts;
}

QString JoinStationEntry(const QString& displayText, const QStringList& hiddenFields) {
    return displayText + kSeparator + hiddenFields.join(kFieldSeparator);
}

QStringList LocationCodes(const QStringList& entries) {
    QStringList codes;
    for (const QString& entry : entries) {
        const StationEntryParts parts = SplitStationEntry(entry);
        if (parts.hasHiddenFields && !parts.LocationCode().isEmpty()) codes << parts.LocationCode();
    }
    return codes;
}

QString StationFilePath(const QString& userFolder) { return userFolder + "/CityCode.cmb"; }

void LoadStations(StationListState& stations, const QString& userFolder) {
    QFile file(StationFilePath(userFolder));
    // Returns before the list is touched, so a file that cannot be opened also leaves the old
    // entries in place.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
    const QString text =
        profiletext::DecodeFileBytes(platform::ReadAtMost(file, kMaxStationFileBytes));
    stations.count = 0;
    stations.entries = QStringList(11, QString());
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        QString line = text.mid(start, end - start);
        if (line.endsWith(u'\r')) line.chop(1);
        start = end + 1;
        if (++lineNumber % 256 == 0) QCoreApplication::processEvents();
        if (line.isEmpty()) continue;
        stations.entries[stations.count] = line;
        ++stations.count;
        GrowWhenFull(stations);
    }
}

bool SaveStations(const QStringList& entries, const QString& userFolder) {
    QByteArray bytes;
    for (const QString& entry : entries) {
        // A line break inside an entry would split it into two stations.
        QString line = entry;
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        if (!line.isEmpty()) bytes += line.toUtf8() + "\r\n";
    }
    return platform::WriteFileAtomically(StationFilePath(userFolder), bytes);
}

}  // namespace sb::stationlist
