#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "search/SearchContext.h"

namespace sb {
class FeedDocument;
}

namespace sb::search {

// The stations of one listing, one entry per station in every column: a station that lacks
// an attribute has an empty entry there, so entry k of each column belongs to station k.
// Latitudes and longitudes are plain decimals on the globe, printed again; any other
// coordinate is left empty.
struct StationListing {
    QStringList Ids;
    QStringList Names;
    QStringList Locations;
    QStringList DataSources;
    QStringList Codes;
    QStringList Latitudes;
    QStringList Longitudes;

    int Count() const { return static_cast<int>(Ids.size()); }
};

inline const QString kSearchingStations = QStringLiteral(
    QT_TRANSLATE_NOOP("sb::StationSearchDialog", "Searching for available weather stations..."));
inline const QString kWeatherBugSource = QStringLiteral("WeatherBug");
inline const QString kCustomWeatherSource = QStringLiteral("CustomWeather");

// A bracketed part of a station name is the name: "Dallas (Love Field)" is "Love Field".
QString ApplyBracketRule(const QString& name);

// The stations of a station listing answer; nullopt when it names none (no station
// element, or none with an "id").
std::optional<StationListing> ReadStationListing(const FeedDocument& feed);

// Location (Name), 100 blanks, then Id***Code***Latitude***Longitude; "" for a row that
// is not in the listing.
QString BuildStationEntry(const StationListing& listing, int k);

// Receives the loaded answer's XML text before the stations are read (the map page);
// false makes the listing fail.
using MapPagePublisher = std::function<bool(const QString& xmlText)>;

// Asks the feed for the stations of a ZIP code (byZip) or a city code.
std::optional<StationListing> ListStations(const SearchContext& context, const QString& code,
                                           bool byZip, const MapPagePublisher& publishMap);

}  // namespace sb::search
