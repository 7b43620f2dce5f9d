/*
 * Builds the web addresses the program offers as links and hands them to the desktop. The builders
 * only put text together from the settings passed in; opening is a separate step, OpenUrl, which
 * also reports a failure. Where a page depends on the alert source, UsesNwsSource is asked first
 * and the NWS home page serves when nothing more exact can be named. Addresses with parameters go
 * through WithQuery, so encoding is done in one place.
 */
#include "links/WebLinks.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <utility>

#include "alerts/AlertMenuModel.h"
#include "alerts/FeedUrl.h"
#include "config/BuildConfig.h"

namespace sb::weblinks {
namespace {

// The location code of an entry: the text between its first and its second "***".
QString CodeBetweenFirstSeparators(const QString& entry) {
    const QString separator = QStringLiteral("***");
    const qsizetype p = entry.indexOf(separator);
    if (p < 0) return {};
    // For "Denver***80202***x", p is 6 and q is 14, so mid(9, 5) gives "80202". An entry lacking
    // either separator gives an empty string, which the caller takes as no code.
    const qsizetype q = entry.indexOf(separator, p + 1);
    if (q < 0) return {};
    return entry.mid(p + 3, q - p - 3);
}

using QueryItems = QList<std::pair<QString, QString>>;

// Values are encoded as in the feed addresses, so a blank or an "&" in a setting stays
// inside its value and the desktop is handed a valid URL.
QString WithQuery(const QString& page, const QueryItems& items) {
    QString url = page;
    // The first item is led by "?" and the later ones by "&", so the page passed in must not carry
    // a query already. Keys go in as they stand; only values are encoded.
    QChar separator = u'?';
    for (const auto& [key, value] : items) {
        url += separator + key + u'=' + feedurl::EncodeQueryValue(value);
        separator = u'&';
    }
    return url;
}

const QString kNwsHomeUrl = QStringLiteral("https://www.weather.gov/");
const QString kNwsPointForecastUrl = QStringLiteral("https://forecast.weather.gov/MapClick.php");

// A plain decimal within `limit` degrees: what the station listing gives. Exponents, "inf"
// and the like are refused rather than handed to the site.
bool IsCoordinate(const QString& text, double limit) {
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]{1,3}(\\.[0-9]{0,12})?|\\.[0-9]{1,12})$"));
    if (!decimal.match(text).hasMatch()) return false;
    // The pattern limits the form, not the size: "91" passes it and is refused here as a latitude,
    // while exactly 90 is allowed. It admits no blanks, so callers trim first.
    const double value = text.toDouble();
    return value >= -limit && value <= limit;
}

QString NwsStationPageUrl(const StationEntryParts& station) {
    const QString latitude = station.HiddenField(2).trimmed();
    const QString longitude = station.HiddenField(3).trimmed();
    // One bad coordinate is enough to fall back, since a point needs both. The query carries the
    // trimmed text itself, not a number formatted anew.
    if (!IsCoordinate(latitude, 90) || !IsCoordinate(longitude, 180)) return kNwsHomeUrl;
    return WithQuery(kNwsPointForecastUrl, {{"lat", latitude}, {"lon", longitude}});
}

}  // namespace

void OpenUrl(const Seams& seams, const QString& address) {
    if (seams.urls->Open(address)) return;
    seams.prompts->MessageBox(
        QCoreApplication::translate("sb::weblinks",
                                    "Stormbell Alerts could not open this address:\n%1")
            .arg(address),
        PromptButtons::Ok, PromptIcon::Warning);
}

QString NationalAlertMapUrl(const AddressSettings& a, const StationListState& stations) {
    if (UsesNwsSource(a)) return kNwsHomeUrl;
    QueryItems query{{"zcode", a.siteReferralCode}, {"country", "US"}, {"country_name", "USA"}};
    // Both the count and the list are checked, because first() on an empty list is not allowed.
    // Only the first saved station supplies the zip; without a code the map opens with no place
    // named.
    if (stations.count != 0 && !stations.entries.isEmpty()) {
        const QString code = CodeBetweenFirstSeparators(stations.entries.first());
        if (!code.isEmpty()) query.append({"zip", code});
    }
    return WithQuery(a.weatherSiteUrl + "/severe-weather/national-alert-map.html", query);
}

QString StationPageUrl(const AddressSettings& addresses, const StationEntryParts& station) {
    if (UsesNwsSource(addresses)) return NwsStationPageUrl(station);
    return sb::StationPageUrl(addresses, station.LocationCode());
}

QString StationPageUrlForCode(const AddressSettings& addresses, const StationListState& stations,
                              const QString& code) {
    for (int i = 0; i < stations.count && i < stations.entries.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.entries[i]);
        // The first match wins. It goes through StationPageUrl rather than using the code
        // directly, because the NWS page needs the coordinates held in the entry's hidden fields.
        if (parts.hasHiddenFields && parts.LocationCode() == code)
            return StationPageUrl(addresses, parts);
    }
    // An unsaved code has no coordinates to build a point forecast from.
    if (UsesNwsSource(addresses)) return kNwsHomeUrl;
    return sb::StationPageUrl(addresses, code);
}

QString BugReportUrl(const AddressSettings& a) {
    // Sends the version built into the program, not the stored one that OwnVersion prefers.
    return WithQuery(
        a.makerSiteUrl + "/Bug-Report.asp",
        {{"Application", "Stormbell Alerts"}, {"Version", QString::fromLatin1(build::kVersion)}});
}

QString SupportForumsUrl(const AddressSettings& a) {
    return WithQuery(a.makerSiteUrl + "/Forum/index.php", {{"c", "24"}});
}
QString MakerHomeUrl(const AddressSettings& a) { return a.makerSiteUrl; }
// The page names bring their own leading slash, so the site address is expected without one at its
// end.
QString SupportMakerUrl(const AddressSettings& a) { return a.makerSiteUrl + "/Donate.asp"; }
QString OptionsHelpUrl(const AddressSettings& a) { return a.makerSiteUrl + "/Forum"; }
QString NewVersionPageUrl(const AddressSettings& a) {
    return a.makerSiteUrl + "/Stormbell-Alerts.asp";
}
QString WeatherServiceLogoUrl(const AddressSettings& a) {
    if (UsesNwsSource(a)) return kNwsHomeUrl;
    return WithQuery(a.weatherSiteUrl, {{"zcode", a.siteReferralCode}});
}

}  // namespace sb::weblinks
