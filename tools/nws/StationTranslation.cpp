/*
 * Turns two JSON answers about a point into the feed's list of stations. ObservationStationsUrl
 * takes from the first answer the address of the second, NearestStations reads the second into
 * Station values sorted by distance, and StationsDocument writes them after an entry for the place
 * itself. The calls share no state, and an answer of the wrong shape comes back as nullopt.
 */
#include "StationTranslation.h"

#include <algorithm>
#include <charconv>

#include "FeedXml.h"
#include "Geo.h"
#include "Json.h"

namespace nws {
namespace {

using nlohmann::json;

// NaN fails both comparisons, so it is refused too.
bool OnTheGlobe(double latitude, double longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

// Gives nullopt for a feature without an id, without two numeric coordinates or with a point off
// the globe. NearestStations skips such a feature and keeps the others. An empty name is let
// through.
std::optional<Station> ReadStation(const json& feature) {
    const json& properties = ObjectField(feature, "properties");
    const json& coordinates = ArrayField(ObjectField(feature, "geometry"), "coordinates");
    Station station;
    station.id = StringField(properties, "stationIdentifier");
    station.name = StringField(properties, "name");
    // The size test has to come before the indexing: operator[] on a const array does not check
    // its bounds.
    if (station.id.empty() || coordinates.size() < 2 || !coordinates[0].is_number() ||
        !coordinates[1].is_number())
        return std::nullopt;
    station.longitude = coordinates[0].get<double>();  // GeoJSON: [lon, lat]
    station.latitude = coordinates[1].get<double>();
    if (!OnTheGlobe(station.latitude, station.longitude)) return std::nullopt;
    return station;
}

std::string StationElement(const std::string& id, const std::string& name, const Place& place,
                           double latitude, double longitude) {
    return "  <aws:station" + Attribute("id", id) + Attribute("name", name) +
           Attribute("city", place.name) + Attribute("state", place.state) +
           Attribute("zipcode", place.zip) + Attribute("latitude", FormatCoordinate(latitude)) +
           Attribute("longitude", FormatCoordinate(longitude)) + Attribute("station-type", "NWS") +
           " />\n";
}

}  // namespace

// Writes four decimals, then strips zeros from the end: 30 becomes "30.0000", then "30." and at
// last "30". The point stops the stripping, so the zero of 30 itself stays.
std::string FormatCoordinate(double degrees) {
    // Sized by the number, not guessed: 1e308 has 309 digits before the point.
    std::string out(32, '\0');
    for (;;) {
        const auto [end, error] = std::to_chars(out.data(), out.data() + out.size(), degrees,
                                                std::chars_format::fixed, 4);
        if (error == std::errc()) {
            out.resize(static_cast<size_t>(end - out.data()));
            break;
        }
        // to_chars fails when the buffer is too short. 1e308 needs 314 characters, so the size
        // goes from 32 by doubling to 512.
        out.resize(out.size() * 2);
    }
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is stripped to "-0".
    if (out == "-0") out = "0";
    return out;
}

std::string PointText(double latitude, double longitude) {
    return FormatCoordinate(latitude) + "," + FormatCoordinate(longitude);
}

std::optional<std::string> ObservationStationsUrl(std::string_view pointsJson) {
    const auto document = ParseJsonObject(pointsJson);
    if (!document) return std::nullopt;
    std::string url = StringField(ObjectField(*document, "properties"), "observationStations");
    if (url.empty()) return std::nullopt;
    return url;
}

std::optional<std::vector<Station>> NearestStations(std::string_view text, double latitude,
                                                    double longitude, size_t limit) {
    const auto document = ParseJsonObject(text);
    // An empty features array passes this test and gives an empty list, not nullopt.
    if (!document || !document->contains("features") || !(*document)["features"].is_array())
        return std::nullopt;
    std::vector<Station> stations;
    for (const json& feature : (*document)["features"])
        if (auto station = ReadStation(feature)) stations.push_back(std::move(*station));
    // Sorting comes before the cut to `limit`, or near stations late in the answer would be lost.
    // The stable sort leaves equally distant stations in the answer's order.
    std::stable_sort(stations.begin(), stations.end(), [&](const Station& a, const Station& b) {
        return DistanceSquared(latitude, longitude, a.latitude, a.longitude) <
               DistanceSquared(latitude, longitude, b.latitude, b.longitude);
    });
    if (stations.size() > limit) stations.resize(limit);
    return stations;
}

std::string StationsDocument(const Place& place, const std::vector<Station>& stations) {
    std::string content =
        StationElement(place.zip, place.name, place, place.latitude, place.longitude);
    for (const Station& station : stations)
        content +=
            StationElement(station.id, station.name, place, station.latitude, station.longitude);
    return FeedDocument(content);
}

}  // namespace nws
