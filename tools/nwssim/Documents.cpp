/*
 * Builds the JSON bodies that the simulated API makes up itself, using the invented geography of
 * Geo. The public functions assemble an ordered JSON value and dump it as text, with the helpers
 * supplying links, points and measures. Only the counter in CorrelationId is remembered between
 * calls, so the point, station and alert documents come out the same for the same arguments, and
 * their ETags with them.
 */
#include "Documents.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace nwssim {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 4;  // the API pretty-prints with four blanks

// Distances and bearings from the cell of the generated stations: clearly apart, and on
// purpose not in order of distance.
struct StationSpot {
    double kilometres;
    double bearing;
    const char* name;  // "%s" is the anchor city
};

// StationFeature passes each name to snprintf as the format, so it must hold exactly one %s and no
// other percent sign. StationIdentifier adds the index to a letter modulo 26, so with more than 26
// entries identifiers within a cell would repeat.
constexpr StationSpot kStationSpots[] = {
    {14.0, 20, "%s Municipal Airport"},
    {3.0, 140, "%s Downtown Airpark"},
    {42.0, 260, "%s Regional Airport"},
    {8.0, 75, "%s Executive Airport"},
    {65.0, 330, "North %s Airfield"},
    {21.0, 200, "%s International Airport"},
    {5.5, 300, "%s Field"},
    {33.0, 110, "East %s Airport"},
    {80.0, 45, "%s County Airport"},
    {11.0, 230, "South %s Airstrip"},
    {52.0, 170, "West %s Regional Airport"},
    {27.0, 10, "%s Lakeside Airport"},
};

Json Context() {
    return Json::array({"https://geojson.org/geojson-ld/geojson-context.jsonld",
                        {{"@version", "1.1"},
                         {"wx", "https://api.weather.gov/ontology#"},
                         {"s", "https://schema.org/"},
                         {"geo", "http://www.opengis.net/ont/geosparql#"},
                         {"unit", "http://codes.wmo.int/common/unit/"},
                         {"@vocab", "https://api.weather.gov/ontology#"}}});
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// GeoJSON puts longitude before latitude, the reverse of LatLon.
Json PointGeometry(LatLon point) {
    return {{"type", "Point"}, {"coordinates", {Rounded(point.lon, 5), Rounded(point.lat, 5)}}};
}

Json Measure(const char* unit, double value) { return {{"unitCode", unit}, {"value", value}}; }

// grid.office must not be null. The anchor cell of Dallas gives base + "/gridpoints/FWD/100,100".
std::string GridPath(const std::string& base, const Grid& grid) {
    return base + "/gridpoints/" + grid.office->wfo + "/" + std::to_string(grid.x) + "," +
           std::to_string(grid.y);
}

struct ZoneLinks {
    std::string forecast, county, fire;
};

// The forecast zone serves as the fire zone too, since Place has no separate one.
ZoneLinks ZonesOf(const std::string& base, const Place& office) {
    return {base + "/zones/forecast/" + office.forecastZone,
            base + "/zones/county/" + office.county, base + "/zones/fire/" + office.forecastZone};
}

// Measured from the anchor city to the asked point. The modulo comes after the rounding because a
// bearing of 359.6 rounds to 360, which must read 0.
Json RelativeLocation(const Place& office, LatLon point) {
    return {{"type", "Feature"},
            {"geometry", PointGeometry(office.where)},
            {"properties",
             {{"city", office.city},
              {"state", office.state},
              {"distance", Measure("wmoUnit:m", Rounded(DistanceMetres(office.where, point), 4))},
              {"bearing",
               {{"unitCode", "wmoUnit:degree_(angle)"},
                {"value", std::lround(BearingDegrees(office.where, point)) % 360}}}}}};
}

// "KDA" + a letter that differs between neighbouring cells and between the twelve.
std::string StationIdentifier(const Grid& grid, size_t index) {
    std::string id;
    id += grid.office->radarStation[0];
    for (const char* c = grid.office->city; *c != '\0' && id.size() < 3; ++c)
        if (*c != ' ') id += static_cast<char>(*c & ~0x20);  // ASCII upper case
    // Neighbouring cells differ by 3, 4, 7 or 10, none a multiple of 26, so the letter changes.
    // Cell 100,100 gives 1000, and 1000 % 26 = 12 is M, so the first station there for Dallas is
    // KDAM. Being unsigned keeps the remainder from going negative for cells far west or south of
    // the anchor.
    const unsigned cell = static_cast<unsigned>(grid.x * 7 + grid.y * 3);
    id += static_cast<char>('A' + (cell + index) % 26);
    return id;
}

// index must be below the size of kStationSpots. The place is measured from the cell's centre, not
// from the asked point, so all points of a cell get the same stations. Elevations climb by 37 and
// wrap at 200: index 6 gives 120 + 222 % 200 = 142.
Json StationFeature(const std::string& base, const Grid& grid, size_t index) {
    const StationSpot& spot = kStationSpots[index];
    const std::string id = StationIdentifier(grid, index);
    const std::string url = base + "/stations/" + id;
    char name[96];
    std::snprintf(name, sizeof name, spot.name, grid.office->city);
    const ZoneLinks zones = ZonesOf(base, *grid.office);
    return {{"id", url},
            {"type", "Feature"},
            {"geometry", PointGeometry(Moved(CentreOf(grid), spot.kilometres, spot.bearing))},
            {"properties",
             {{"@id", url},
              {"@type", "wx:ObservationStation"},
              {"elevation", Measure("wmoUnit:m", 120.0 + static_cast<double>(index * 37 % 200))},
              {"stationIdentifier", id},
              {"name", name},
              {"timeZone", grid.office->timeZone},
              {"forecast", zones.forecast},
              {"county", zones.county},
              {"fireWeatherZone", zones.fire}}}};
}

// The letter carries the sign, so the number is printed without it: Houston gives "29.7604 N,
// 95.3698 W".
std::string Hemispheres(LatLon point) {
    return FormatDegrees(std::fabs(point.lat)) + (point.lat < 0 ? " S, " : " N, ") +
           FormatDegrees(std::fabs(point.lon)) + (point.lon < 0 ? " W" : " E");
}

std::string CorrelationId() {
    // Atomic because calls may come from several threads; it makes two calls within one clock tick
    // mix different values.
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const unsigned long long mixed =
        (static_cast<unsigned long long>(now) ^ (++counter * 0x9E3779B97F4A7C15ULL)) *
        0xBF58476D1CE4E5B9ULL;
    char text[20];
    // Multiplication carries bits upwards only, so the upper half is the better mixed one; it
    // fills eight hex digits.
    std::snprintf(text, sizeof text, "%08llx", mixed >> 32);
    return text;
}

}  // namespace

// The id repeats the point as the request wrote it, while the geometry holds the parsed numbers.
// The grid links name the cell that StationsDocument gets back later, so following
// observationStations leads to stations around this point.
std::string PointDocument(const std::string& base, const std::string& pointText, LatLon point) {
    const Grid grid = GridOf(point);
    const Place& office = *grid.office;
    const std::string url = base + "/points/" + pointText;
    const std::string gridUrl = GridPath(base, grid);
    const ZoneLinks zones = ZonesOf(base, office);
    const Json document = {{"@context", Context()},
                           {"id", url},
                           {"type", "Feature"},
                           {"geometry", PointGeometry(point)},
                           {"properties",
                            {{"@id", url},
                             {"@type", "wx:Point"},
                             {"cwa", office.wfo},
                             {"forecastOffice", base + "/offices/" + office.wfo},
                             {"gridId", office.wfo},
                             {"gridX", grid.x},
                             {"gridY", grid.y},
                             {"forecast", gridUrl + "/forecast"},
                             {"forecastHourly", gridUrl + "/forecast/hourly"},
                             {"forecastGridData", gridUrl},
                             {"observationStations", gridUrl + "/stations"},
                             {"relativeLocation", RelativeLocation(office, point)},
                             {"forecastZone", zones.forecast},
                             {"county", zones.county},
                             {"fireWeatherZone", zones.fire},
                             {"timeZone", office.timeZone},
                             {"radarStation", office.radarStation}}}};
    return document.dump(kIndent);
}

std::string StationsDocument(const std::string& base, const Grid& grid, bool laterPage) {
    // An explicit empty array: a default Json would print as null on the later page, where nothing
    // is added.
    Json features = Json::array();
    Json stations = Json::array();
    for (size_t i = 0; !laterPage && i < std::size(kStationSpots); ++i) {
        features.push_back(StationFeature(base, grid, i));
        stations.push_back(features.back()["id"]);
    }
    Json document = {{"@context", Context()},
                     {"type", "FeatureCollection"},
                     {"features", features},
                     {"observationStations", stations}};
    // Only the first page links onwards, so a client that follows "next" reaches an empty page
    // without a link and stops.
    if (!laterPage)
        document["pagination"] = {{"next", GridPath(base, grid) + "/stations?cursor=page2"}};
    return document.dump(kIndent);
}

std::string EmptyAlertsDocument(std::optional<LatLon> point) {
    std::string title = "Current watches, warnings, and advisories";
    if (point) title += " for " + Hemispheres(*point);
    // The {{now}} goes into the document unexpanded; SendDocument fills it in for each answer,
    // while EntityTag hashes the template and so stays the same.
    const Json document = {{"@context", Context()},
                           {"type", "FeatureCollection"},
                           {"features", Json::array()},
                           {"title", title},
                           {"updated", "{{now}}"}};
    return document.dump(kIndent);
}

std::string ProblemDocument(const std::string& base, const Problem& problem) {
    const std::string id = CorrelationId();
    Json document = {{"correlationId", id}};
    // The JSON type keeps the order of insertion, so the errors are added here to stand between
    // the id and the title. Without any, the key is left out altogether.
    if (!problem.parameterErrors.empty()) {
        Json errors = Json::array();
        for (const auto& [parameter, message] : problem.parameterErrors)
            errors.push_back({{"parameter", parameter}, {"message", message}});
        document["parameterErrors"] = errors;
    }
    document["title"] = problem.title;
    document["type"] = "https://api.weather.gov/problems/" + problem.type;
    document["status"] = problem.status;
    document["detail"] = problem.detail;
    document["instance"] = base + "/requests/" + id;
    return document.dump(kIndent);
}

}  // namespace nwssim
