/*
 * Turns a station listing from the feed into parallel columns, and one row of them into the entry
 * text kept in the station file. ListStations downloads the answer, gives its XML to the map page
 * and then reads it; ReadStationListing collects one row per element and appends it to the
 * columns. The row number k ties all columns together, so whoever changes one column has to keep
 * the others at the same length.
 */
#include "search/StationListing.h"

#include "alerts/FeedUrl.h"
#include "search/FeedSelection.h"
#include "search/MapPage.h"
#include "settings/StationList.h"

namespace sb::search {
namespace {

// One station element; repeated attributes keep their last value.
struct StationRow {
    bool hasId = false;
    QString id, name, city, region, source, code, latitude, longitude;
};

// Attributes are taken in document order, and some share a field: of "state" and "country", or
// "zipcode" and "city-code", the later one wins. "country" also sets the source, which a later
// "station-type" replaces.
StationRow ReadRow(const pugi::xml_node& element) {
    StationRow row;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const QString name = LocalName(attribute);
        const QString value = Value(attribute);
        if (name == u"id") {
            row.id = value;
            row.hasId = true;
        } else if (name == u"name") {
            row.name = ApplyBracketRule(value);
        } else if (name == u"city") {
            row.city = value;
        } else if (name == u"state") {
            row.region = value;
        } else if (name == u"country") {
            row.region = value;
            row.source = kCustomWeatherSource;
        } else if (name == u"station-type") {
            row.source = value;
        } else if (name == u"zipcode") {
            row.code = value;
        } else if (name == u"city-code") {
            // The leading zero marks a city code in the shared column: "123" is stored as "0123".
            row.code = u'0' + value;
        } else if (name == u"latitude") {
            row.latitude = value;
        } else if (name == u"longitude") {
            row.longitude = value;
        }
    }
    return row;
}

// Adds exactly one value to every column, empty ones included; skipping one would shift the later
// stations in that column.
void Append(StationListing& listing, const StationRow& row) {
    listing.Ids << row.id;
    listing.Names << row.name;
    listing.Locations << (row.region.isEmpty() ? row.city
                                               : row.city + QStringLiteral(", ") + row.region);
    listing.DataSources << row.source;
    listing.Codes << row.code;
    // A coordinate off the globe is left out, not the station: its id and code still bring
    // its alerts, it only has no place on the map.
    listing.Latitudes << CoordinateText(row.latitude, kMaxLatitude).value_or(QString());
    listing.Longitudes << CoordinateText(row.longitude, kMaxLongitude).value_or(QString());
}

// The station file holds one entry a line; a line break from the feed must not split one.
QString OneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n') c = u' ';
    return text;
}

}  // namespace

// In "Dallas (Love Field)" the brackets are at 7 and 18, so 10 characters from 8 are taken. A name
// without a complete pair comes back unchanged; "()" gives an empty name.
QString ApplyBracketRule(const QString& name) {
    const qsizetype open = name.indexOf(u'(');
    if (open < 0) return name;
    const qsizetype close = name.indexOf(u')', open);
    if (close < 0) return name;
    return name.mid(open + 1, close - open - 1);
}

std::optional<StationListing> ReadStationListing(const FeedDocument& feed) {
    StationListing listing;
    bool anyId = false;
    for (const pugi::xml_node& element : ChildrenNamedLikeFirst(RootElement(feed, "aws:weather"))) {
        // An element without attributes makes no row. One with attributes but no "id" does, and is
        // kept as long as another element has an id.
        if (!element.first_attribute()) continue;
        const StationRow row = ReadRow(element);
        anyId = anyId || row.hasId;
        Append(listing, row);
    }
    if (!anyId) return std::nullopt;
    return listing;
}

QString BuildStationEntry(const StationListing& listing, int k) {
    if (k < 0 || k >= listing.Count()) return {};
    const QString display = listing.Locations[k] + QStringLiteral(" (") + listing.Names[k] + u')';
    const QString entry = stationlist::JoinStationEntry(
        display, {listing.Ids[k], listing.Codes[k], listing.Latitudes[k], listing.Longitudes[k]});
    return OneLine(entry);
}

// nullopt stands for three endings alike: the search was closed, the map page could not be
// published, or the answer names no station. Callers that care about closing ask the context
// themselves.
std::optional<StationListing> ListStations(const SearchContext& context, const QString& code,
                                           bool byZip, const MapPagePublisher& publishMap) {
    context.Status(kSearchingStations);
    const SearchFiles files;
    const auto key = byZip ? feedurl::StationKey::ZipCode : feedurl::StationKey::CityCode;
    const QString url = feedurl::StationListUrl(context.program.addresses, code, key);
    const bool downloaded = DownloadInto(context, url, files);
    if (context.Closed()) return std::nullopt;
    // A failed download counts as an answer without stations; its body is not shown.
    const FeedDocument feed = downloaded ? FeedDocument::Load(files.dataFile) : FeedDocument();
    // Runs after a failed download too, then with the text of an empty document, so the map does
    // not keep showing the previous search.
    if (publishMap && !publishMap(feed.XmlText())) return std::nullopt;
    return ReadStationListing(feed);
}

}  // namespace sb::search
