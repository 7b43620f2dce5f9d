#include "alerts/AlertMenuModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "alerts/AlertFeed.h"
#include "alerts/FeedUrl.h"
#include "alerts/StoredAlerts.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace sb {
namespace {

// Alert entries take ids from 1000 up: clear of the fixed items below, and kept below 8000
// so that no alert id reaches the station ids or the "View Weather" range.
constexpr int kFirstAlertId = 1000;
constexpr int kMaxAlertEntries = kAddNewStationId - kFirstAlertId;
constexpr qsizetype kCaptionLimit = 40;
constexpr qsizetype kDetailLimit = 24;

// Feed titles may hold runs of blanks or tabs, and a code no station matches has no place:
// neither may show as a gap. A detail that tells two alike alerts apart stays whole: the
// title gives way to it.
QString AlertCaption(const QString& place, const QString& title, const QString& detail = {}) {
    const QString where = place.simplified();
    const QString head = (where.isEmpty() ? QString() : where + u' ') + u'(' + title.simplified();
    const QString tail = detail.isEmpty() ? QStringLiteral(")") : u' ' + detail + u')';
    if (head.size() + tail.size() <= kCaptionLimit) return head + tail;
    return head.left(std::max<qsizetype>(kCaptionLimit - tail.size() + 1, 0)) + "..." + tail;
}

// Two stored alerts are one entry when they came for the same location code with the same
// whole id; an alert without an id is known by its whole title instead. Captions are cut,
// so comparing them would drop distinct alerts that share their first characters.
QString EntryKey(const StoredAlert& alert) {
    const QString identity = alert.id.isEmpty() ? u't' + alert.title : u'i' + alert.id;
    return alert.code + QChar(0) + identity;  // NUL occurs in no XML text
}

// Station places by location code, each looked up once per menu build.
class PlaceNames {
public:
    explicit PlaceNames(const Program& program) : program_(program) {}
    QString For(const QString& code) {
        auto it = places_.constFind(code);
        if (it == places_.cend()) it = places_.insert(code, StationPlaceForCode(program_, code));
        return *it;
    }

private:
    const Program& program_;
    QHash<QString, QString> places_;
};

// "Thu 7:00 PM" in the user's time; empty when the source gave no end.
QString EndText(const QString& ends) {
    const QDateTime end = QDateTime::fromString(ends, Qt::ISODate);
    if (!end.isValid()) return {};
    const QDateTime local = end.toLocalTime();
    const QLocale locale;
    return locale.dayName(local.date().dayOfWeek(), QLocale::ShortFormat) + u' ' +
           locale.toString(local.time(), QLocale::ShortFormat);
}

// One detail per alert, or none when they do not all differ by it.
QStringList DistinctOrNone(const QStringList& details) {
    const QSet<QString> distinct(details.cbegin(), details.cend());
    if (distinct.size() != details.size() || distinct.contains(QString())) return {};
    return details;
}

// Two alerts of one event name at one station (two Flood Watches of different events) would
// read alike: their captions add the end time, else the area.
void TellAlikeEntriesApart(Program& program, QList<AlertMenuEntry>& entries,
                           const QList<int>& storedIndexes, PlaceNames& places) {
    QHash<QString, QList<qsizetype>> alike;
    for (qsizetype i = 0; i < entries.size(); ++i)
        alike[entries[i].code + QChar(0) + entries[i].title.simplified().toCaseFolded()] << i;
    for (const QList<qsizetype>& group : std::as_const(alike)) {
        if (group.size() < 2) continue;
        QStringList ends, areas;
        for (qsizetype i : group) {
            const int n = storedIndexes[i];
            ends << EndText(ReadStoredAlertExtra(program.settings, n, AlertExtra::Ends));
            areas << ReadStoredAlertExtra(program.settings, n, AlertExtra::Area)
                         .simplified()
                         .left(kDetailLimit);
        }
        QStringList details = DistinctOrNone(ends);
        for (QString& end : details)
            end = QCoreApplication::translate("sb::AlertMenuModel", "until %1").arg(end);
        if (details.isEmpty()) details = DistinctOrNone(areas);
        for (qsizetype k = 0; k < details.size(); ++k) {
            AlertMenuEntry& entry = entries[group[k]];
            entry.caption = AlertCaption(places.For(entry.code), entry.title, details[k]);
        }
    }
}

QString GroupCaption(const QString& station, qsizetype count) {
    // Two texts rather than a plural form: without an English catalogue, "%n" forms would
    // show their "(s)".
    if (count == 1)
        return QCoreApplication::translate("sb::alertmenu", "%1 (1 alert)").arg(station);
    return QCoreApplication::translate("sb::alertmenu", "%1 (%2 alerts)")
        .arg(station, QString::number(count));
}

QString StationPageQuery(const AddressSettings& a, const QString& code) {
    return "/Common/SearchResults.html?loc=" + feedurl::EncodeQueryValue(code) +
           "&is_search=true&nav_section=1&loc_country=WORLD&zcode=" +
           feedurl::EncodeQueryValue(a.siteReferralCode);
}

QString AlertPageQuery(const AddressSettings& a, const QString& code) {
    return "/Common/SearchResults.html?zcode=" + feedurl::EncodeQueryValue(a.siteReferralCode) +
           "&nav_section=45&lang_id=en-us&is_search=true&loc=" + feedurl::EncodeQueryValue(code);
}

}  // namespace

QString StationPlaceForCode(const Program& program, const QString& code) {
    const StationListState& stations = program.stations;
    for (int i = 0; i < stations.count && i < stations.entries.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.entries[i]);
        if (!parts.hasHiddenFields || parts.LocationCode() != code) continue;
        const qsizetype bracket = parts.displayText.indexOf(QStringLiteral(" ("));
        return (bracket < 0 ? parts.displayText : parts.displayText.left(bracket)).trimmed();
    }
    return {};
}

std::optional<QPointF> StationPointForCode(const Program& program, const QString& code) {
    const StationListState& stations = program.stations;
    for (int i = 0; i < stations.count && i < stations.entries.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.entries[i]);
        if (!parts.hasHiddenFields || parts.LocationCode() != code) continue;
        bool latOk = false;
        bool lonOk = false;
        const double lat = parts.HiddenField(2).toDouble(&latOk);
        const double lon = parts.HiddenField(3).toDouble(&lonOk);
        if (latOk && lonOk && std::abs(lat) <= 90 && std::abs(lon) <= 180) return QPointF(lon, lat);
        return std::nullopt;
    }
    return std::nullopt;
}

QList<AlertMenuEntry> BuildAlertEntries(Program& program) {
    QList<AlertMenuEntry> entries;
    IniOpenSave::SettingsSnapshot snapshot(program.settings);  // one look at the file
    const int count = StoredAlertCount(program.settings);
    if (count <= 0) return entries;  // the old map stays; it is not consulted without entries
    QHash<int, AlertMenuTarget> targets;
    QSet<QString> listed;
    QList<int> storedIndexes;
    PlaceNames places(program);
    for (int n = 1; n <= count && entries.size() < kMaxAlertEntries; ++n) {
        const StoredAlert stored = ReadStoredAlertHeading(program.settings, n);
        const QString key = EntryKey(stored);
        if (listed.contains(key)) continue;
        listed.insert(key);
        const QString& code = stored.code;
        const int id = kFirstAlertId + int(entries.size());
        entries.append({AlertCaption(places.For(code), stored.title), id, code, stored.title,
                        stored.Extra(AlertExtra::Severity)});
        targets.insert(id, {stored.id, code});
        storedIndexes << n;
    }
    TellAlikeEntriesApart(program, entries, storedIndexes, places);
    program.alerts.alertMenuEntries = targets;
    return entries;
}

bool ListsAlertsByStation(qsizetype entryCount) { return entryCount > kMaxAlertRows; }

QList<AlertMenuGroup> GroupAlertsByStation(const Program& program,
                                           const QList<AlertMenuEntry>& entries) {
    QList<AlertMenuGroup> groups;
    QHash<QString, qsizetype> groupOfCode;
    for (const AlertMenuEntry& entry : entries) {
        auto it = groupOfCode.constFind(entry.code);
        if (it == groupOfCode.cend()) {
            it = groupOfCode.insert(entry.code, groups.size());
            groups.append(AlertMenuGroup{});
        }
        groups[*it].entries.append(entry);
    }
    for (AlertMenuGroup& group : groups) {
        const QString& code = group.entries.front().code;
        const QString place = StationPlaceForCode(program, code);
        group.caption = GroupCaption(place.isEmpty() ? code : place, group.entries.size());
    }
    return groups;
}

QList<StationMenuEntry> BuildStationEntries(Program& program) {
    StationListState& stations = program.stations;
    QList<StationMenuEntry> entries{
        {QCoreApplication::translate("sb::alertmenu", "Add New Station..."), kAddNewStationId,
         false},
        {QString(), kStationSeparatorId, true}};
    stations.count = 0;
    for (const QString& entry : stations.entries) {
        if (entry.isEmpty()) break;
        const StationEntryParts parts = stationlist::SplitStationEntry(entry);
        QString caption = parts.displayText;
        if (program.alerts.refusedCodes.contains(parts.LocationCode()))
            caption += QCoreApplication::translate("sb::alertmenu",
                                                   " (not known to the National Weather Service)");
        entries.append({caption, kFirstStationId + stations.count, false});
        ++stations.count;
    }
    return entries;
}

QString AlertCodeForEntry(const Program& program, int menuId) {
    return program.alerts.alertMenuEntries.value(menuId).code;
}

QString AlertIdForEntry(const Program& program, int menuId) {
    return program.alerts.alertMenuEntries.value(menuId).alertId;
}

QString StationPageUrl(const AddressSettings& addresses, const QString& code) {
    return addresses.weatherSiteUrl + StationPageQuery(addresses, code);
}

QString AlertPageUrl(const AddressSettings& addresses, const QString& code) {
    return addresses.weatherSiteUrl + AlertPageQuery(addresses, code);
}

}  // namespace sb
