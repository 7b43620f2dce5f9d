#include "alerts/AlertMenuModel.h"

#include <QSet>

#include "alerts/AlertFeed.h"
#include "alerts/FeedUrl.h"
#include "alerts/StoredAlerts.h"
#include "settings/StationList.h"

namespace sb {
namespace {

// Alert entries take ids from 1000 up: clear of the fixed items below, and kept below 8000
// so that no alert id reaches the station ids or the "View Weather" range.
constexpr int kFirstAlertId = 1000;
constexpr int kMaxAlertEntries = kAddNewStationId - kFirstAlertId;
constexpr qsizetype kCaptionLimit = 40;

// A code is recorded in the menu map so that "(", ")" and "," inside it cannot change the
// map's structure; ordinary codes are unchanged.
QString MapFormOfCode(const QString& code) {
    QString form = code;
    form.replace(u'%', QStringLiteral("%25"));
    form.replace(u'(', QStringLiteral("%28"));
    form.replace(u')', QStringLiteral("%29"));
    form.replace(u',', QStringLiteral("%2C"));
    return form;
}

QString CodeFromMapForm(QString form) {
    form.replace(QStringLiteral("%2C"), QStringLiteral(","));
    form.replace(QStringLiteral("%29"), QStringLiteral(")"));
    form.replace(QStringLiteral("%28"), QStringLiteral("("));
    form.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return form;
}

QString AlertCaption(const QString& place, const QString& title) {
    const QString caption = place + " (" + title + ")";
    if (caption.size() <= kCaptionLimit) return caption;
    return caption.left(kCaptionLimit) + "...)";
}

// The listed captions joined by U+00A6; a new caption is left out when it occurs anywhere
// in that text. The set only answers the common exact repeat without a scan.
class ListedCaptions {
public:
    bool Covers(const QString& caption) const {
        return exact_.contains(caption) || text_.contains(caption);
    }
    void Add(const QString& caption) {
        exact_.insert(caption);
        text_ += QChar(0x00A6) + caption;
    }

private:
    QSet<QString> exact_;
    QString text_;
};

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
    for (int i = 0; i < stations.StationCount && i < stations.Stations.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.Stations[i]);
        if (!parts.hasHiddenFields || parts.LocationCode() != code) continue;
        const qsizetype bracket = parts.displayText.indexOf(QStringLiteral(" ("));
        return (bracket < 0 ? parts.displayText : parts.displayText.left(bracket)).trimmed();
    }
    return {};
}

QList<AlertMenuEntry> BuildAlertEntries(Program& program) {
    QList<AlertMenuEntry> entries;
    const int count = StoredAlertCount(program.settings);
    if (count <= 0) return entries;  // the old map stays; it is not consulted without entries
    QString map;
    ListedCaptions listed;
    for (int n = 1; n <= count && entries.size() < kMaxAlertEntries; ++n) {
        const StoredAlert stored = ReadStoredAlert(program.settings, n);
        const QString& code = stored.code;
        const QString caption = AlertCaption(StationPlaceForCode(program, code), stored.title);
        if (listed.Covers(caption)) continue;
        const int id = kFirstAlertId + int(entries.size());
        entries.append({caption, id, code});
        if (!map.isEmpty()) map += u',';
        map += QString::number(id) + u'(' + MapFormOfCode(code) + u')';
        listed.Add(caption);
    }
    program.alerts.AlertMenuMap = map;
    return entries;
}

QList<StationMenuEntry> BuildStationEntries(Program& program) {
    StationListState& stations = program.stations;
    QList<StationMenuEntry> entries{{QStringLiteral("Add New Station..."), kAddNewStationId, false},
                                    {QString(), kStationSeparatorId, true}};
    stations.StationCount = 0;
    for (const QString& entry : stations.Stations) {
        if (entry.isEmpty()) break;
        entries.append({stationlist::SplitStationEntry(entry).displayText,
                        kFirstStationId + stations.StationCount, false});
        ++stations.StationCount;
    }
    return entries;
}

QString AlertCodeForId(const Program& program, const QString& idText) {
    const QString& map = program.alerts.AlertMenuMap;
    // The leading "," of the search text lines its index up with the map's own.
    const qsizetype at = (u',' + map + u',').indexOf(u',' + idText + u'(');
    if (at < 0) return {};
    const qsizetype open = map.indexOf(u'(', at);
    const qsizetype close = open < 0 ? -1 : map.indexOf(u')', open + 1);
    if (close < 0) return {};
    return CodeFromMapForm(map.mid(open + 1, close - open - 1));
}

QString StationPageUrl(const AddressSettings& addresses, const QString& code) {
    return addresses.weatherSiteUrl + StationPageQuery(addresses, code);
}

QString AlertPageUrl(const AddressSettings& addresses, const QString& code) {
    return addresses.weatherSiteUrl + AlertPageQuery(addresses, code);
}

}  // namespace sb
