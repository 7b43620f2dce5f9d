// The station listing: the place first, then the observation stations nearest to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "nws/StationTranslation.h"

namespace {

using nlohmann::json;

// Takes latitude first, as the rest of the tests do, but writes longitude first, which is the
// order GeoJSON prescribes. Swapping them here would hide a translation that reads them the wrong
// way round.
json StationFeature(const std::string& id, const std::string& name, double lat, double lon) {
    // nlohmann::json makes an object of a braced list whose elements are all pairs starting with a
    // string, and an array of other lists, which is how {lon, lat} stays an array.
    return {{"id", "https://api.weather.gov/stations/" + id},
            {"type", "Feature"},
            {"geometry", {{"type", "Point"}, {"coordinates", {lon, lat}}}},
            {"properties",
             {{"@id", "https://api.weather.gov/stations/" + id},
              {"@type", "wx:ObservationStation"},
              {"elevation", {{"unitCode", "wmoUnit:m"}, {"value", 148}}},
              {"stationIdentifier", id},
              {"name", name},
              {"timeZone", "America/Chicago"}}}};
}

// Twelve stations around Dallas, the nearest in the middle of the list.
std::string TwelveStations() {
    json features = json::array();
    // KF21 down to KF16, from latitude 33.89 to 33.39: the farthest station comes first, so
    // keeping the input order would fail.
    for (int i = 11; i >= 6; --i)
        features.push_back(StationFeature("KF" + std::to_string(10 + i), "Far " + std::to_string(i),
                                          32.79 + i * 0.1, -96.80));
    features.push_back(StationFeature("KDAL", "Dallas Love Field", 32.85, -96.85));
    features.push_back(
        StationFeature("KDFW", "Dallas/Fort Worth International Airport", 32.90, -97.02));
    // KN12 to KN15, going west from longitude -97.0 to -97.3.
    for (int i = 2; i < 6; ++i)
        features.push_back(StationFeature("KN" + std::to_string(10 + i),
                                          "Near " + std::to_string(i), 32.79, -96.80 - i * 0.1));
    // A thirteenth feature without a position or an identifier. It has to be passed over without
    // spoiling the answer for the rest.
    features.push_back(
        {{"type", "Feature"}, {"geometry", nullptr}, {"properties", json::object()}});
    return json{{"type", "FeatureCollection"}, {"features", features}}.dump();
}

TEST(StationTranslation, KeepsTheTenNearestNearestFirstWithCoordinatesAsLatLon) {
    const auto stations = nws::NearestStations(TwelveStations(), 32.7904, -96.8044);
    ASSERT_TRUE(stations.has_value());
    ASSERT_EQ(stations->size(), 10u);
    EXPECT_EQ((*stations)[0].id, "KDAL");
    // The input holds [-96.85, 32.85], so this fails if the pair is not swapped.
    EXPECT_DOUBLE_EQ((*stations)[0].latitude, 32.85);
    EXPECT_DOUBLE_EQ((*stations)[0].longitude, -96.85);
    // KN12 lies 0.1956 degrees west of the place on almost the same latitude. KDFW is 0.2156
    // degrees west and also 0.11 north, so it comes later although it is listed earlier.
    EXPECT_EQ((*stations)[1].id, "KN12");
    for (const auto& station : *stations) EXPECT_NE(station.id, "KF21");  // the farthest two go
    for (const auto& station : *stations) EXPECT_NE(station.id, "KF20");
}

TEST(StationTranslation, RefusesWhatIsNotAStationCollection) {
    // Text that is no JSON must give an empty result and not an exception; the next line does the
    // same for valid JSON without features.
    EXPECT_FALSE(nws::NearestStations("<html></html>", 0, 0));
    EXPECT_FALSE(nws::NearestStations(R"({"title":"x"})", 0, 0));
    EXPECT_FALSE(nws::ObservationStationsUrl(R"({"properties":{"gridId":"FWD"}})"));
    EXPECT_EQ(
        nws::ObservationStationsUrl(
            R"({"properties":{"observationStations":"https://api.weather.gov/gridpoints/FWD/79,108/stations"}})"),
        "https://api.weather.gov/gridpoints/FWD/79,108/stations");
}

TEST(StationTranslation, ListsThePlaceFirstAndEveryEntryWatchesItsZip) {
    const nws::Place place{"75201", "Dallas & <Downtown>", "TX", 32.7904, -96.8044};
    const std::string document =
        nws::StationsDocument(place, {{"KDAL", "Dallas \"Love\" Field", 32.85, -96.85}});
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(document.c_str())) << document;
    const auto stations = xml.select_nodes("aws:weather/aws:station");
    ASSERT_EQ(stations.size(), 2u);
    const pugi::xml_node first = stations[0].node();
    EXPECT_STREQ(first.attribute("id").value(), "75201");
    EXPECT_STREQ(first.attribute("name").value(), "Dallas & <Downtown>");
    EXPECT_STREQ(first.attribute("station-type").value(), "NWS");
    // Numbers are printed without padding: four decimals here, but 32.85 stays "32.85" for the
    // station below.
    EXPECT_STREQ(first.attribute("latitude").value(), "32.7904");
    EXPECT_STREQ(first.attribute("longitude").value(), "-96.8044");
    const pugi::xml_node second = stations[1].node();
    EXPECT_STREQ(second.attribute("id").value(), "KDAL");
    EXPECT_STREQ(second.attribute("name").value(), "Dallas \"Love\" Field");
    // The ZIP and the state come from the place, as the station passed in has only an id, a name
    // and coordinates.
    EXPECT_STREQ(second.attribute("zipcode").value(), "75201");
    EXPECT_STREQ(second.attribute("state").value(), "TX");
    EXPECT_STREQ(second.attribute("latitude").value(), "32.85");
}

// Stations off the globe are not listed: the map and the distances would be nonsense.
TEST(StationTranslation, ListsOnlyStationsOnTheGlobe) {
    json features = json::array();
    // The position in this array gives the id, K0 to K7. K5 and K6 lie exactly on the limits of 90
    // and 180 degrees, which still count as on the globe; K4 is half a degree beyond.
    const std::pair<double, double> spots[] = {{95, -96.8}, {-91, -96.8},   {1.7e308, -96.8},
                                               {32.8, 181}, {32.8, -180.5}, {90, 180},
                                               {-90, -180}, {32.85, -96.85}};
    int n = 0;
    for (const auto& [lat, lon] : spots)
        features.push_back(StationFeature("K" + std::to_string(n++), "Spot", lat, lon));
    const std::string text = json{{"type", "FeatureCollection"}, {"features", features}}.dump();
    // A limit of 20 is above the eight spots, so a station that is absent was refused and not cut
    // off by the count.
    const auto stations = nws::NearestStations(text, 32.79, -96.80, 20);
    ASSERT_TRUE(stations.has_value());
    std::vector<std::string> ids;
    for (const auto& station : *stations) ids.push_back(station.id);
    // The answer is ordered by distance; sorting by id leaves only the question of which stations
    // are in it.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"K5", "K6", "K7"}));
}

TEST(StationTranslation, CoordinatesPrintWholeWhateverTheirSize) {
    // The whole part alone has 309 digits, so a short fixed buffer would cut the number off.
    const std::string huge = nws::FormatCoordinate(1.7e308);
    EXPECT_EQ(huge.size(), 309u);
    EXPECT_EQ(huge.substr(0, 3), "169");  // 1.7e308 is stored as 1.6999...e308
    // Rounding to four decimals gives a negative zero, which must print without its sign. The next
    // value rounds to -180.0000 and loses its zeros and the point.
    EXPECT_EQ(nws::FormatCoordinate(-0.00001), "0");
    EXPECT_EQ(nws::FormatCoordinate(-179.99996), "-180");
}

TEST(StationTranslation, PointsHaveAtMostFourDecimals) {
    // Rounds to nearest, not toward zero: 96.80449 becomes 96.8045, while 32.79044 drops to
    // 32.7904.
    EXPECT_EQ(nws::PointText(32.79044, -96.80449), "32.7904,-96.8045");
    EXPECT_EQ(nws::PointText(54.143, -165.7854), "54.143,-165.7854");
    EXPECT_EQ(nws::PointText(40.0, -0.00001), "40,0");
}

}  // namespace
