#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlaceTable.h"

// /points and its observationStations in, the feed's station listing out.
namespace nws {

struct Station {
    std::string id;  // stationIdentifier, "KDAL"
    std::string name;
    double latitude = 0;
    double longitude = 0;
};

// A point at most 4 decimals fine, as the API wants it: "32.7904,-96.8044".
std::string PointText(double latitude, double longitude);
std::string FormatCoordinate(double degrees);

// properties.observationStations of a /points answer; nothing when it has none.
std::optional<std::string> ObservationStationsUrl(std::string_view pointsJson);

// The stations of an observationStations answer, nearest to the point first, at most
// `limit`; nothing when the answer is not a station collection.
std::optional<std::vector<Station>> NearestStations(std::string_view json, double latitude,
                                                    double longitude, size_t limit = 10);

// The listing: the place itself first (its ZIP as the id, station type "NWS"), then the
// stations; every entry carries the place's ZIP, so a saved station watches that ZIP.
std::string StationsDocument(const Place& place, const std::vector<Station>& stations);

}  // namespace nws
