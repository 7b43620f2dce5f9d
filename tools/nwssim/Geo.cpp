/*
 * Ties points to forecast offices and grid cells through a fixed table of anchor places. GridOf
 * picks the nearest anchor and counts cells from it, and CentreOf goes the other way; the two
 * agree because both scale longitude by the anchor's latitude, not the point's. Distances and
 * bearings are taken on a sphere, while Moved and the grid treat the ground around their start as
 * flat.
 */
#include "Geo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace nwssim {
namespace {

constexpr double kEarthRadiusMetres = 6371000.0;
constexpr double kKilometresPerDegree = 111.32;
constexpr double kCellKilometres = 2.5;
// Cell numbers start here at the anchor, so nearby cells stay positive as real ones are.
constexpr int kGridBase = 100;

// GridOf starts from the first entry, so the table must not be empty. A new anchor takes over the
// points nearest to it, and their cell numbers change with it.
constexpr Place kPlaces[] = {
    {"FWD", "Dallas", "TX", {32.7767, -96.7970}, "TXZ119", "TXC113", "America/Chicago", "KFWS"},
    {"HGX", "Houston", "TX", {29.7604, -95.3698}, "TXZ213", "TXC201", "America/Chicago", "KHGX"},
    {"OUN",
     "Oklahoma City",
     "OK",
     {35.4676, -97.5164},
     "OKZ025",
     "OKC109",
     "America/Chicago",
     "KTLX"},
    {"EAX",
     "Kansas City",
     "MO",
     {39.0997, -94.5786},
     "MOZ028",
     "MOC095",
     "America/Chicago",
     "KEAX"},
    {"MPX",
     "Minneapolis",
     "MN",
     {44.9778, -93.2650},
     "MNZ060",
     "MNC053",
     "America/Chicago",
     "KMPX"},
    {"OHX", "Nashville", "TN", {36.1627, -86.7816}, "TNZ027", "TNC037", "America/Chicago", "KOHX"},
    {"LOT", "Chicago", "IL", {41.8781, -87.6298}, "ILZ014", "ILC031", "America/Chicago", "KLOT"},
    {"FFC", "Atlanta", "GA", {33.7490, -84.3880}, "GAZ044", "GAC121", "America/New_York", "KFFC"},
    {"MFL", "Miami", "FL", {25.7617, -80.1918}, "FLZ074", "FLC086", "America/New_York", "KAMX"},
    {"OKX", "New York", "NY", {40.7128, -74.0060}, "NYZ072", "NYC061", "America/New_York", "KOKX"},
    {"BOX", "Boston", "MA", {42.3601, -71.0589}, "MAZ015", "MAC025", "America/New_York", "KBOX"},
    {"BOU", "Denver", "CO", {39.7392, -104.9903}, "COZ039", "COC031", "America/Denver", "KFTG"},
    {"SLC",
     "Salt Lake City",
     "UT",
     {40.7608, -111.8910},
     "UTZ105",
     "UTC035",
     "America/Denver",
     "KMTX"},
    {"PSR", "Phoenix", "AZ", {33.4484, -112.0740}, "AZZ544", "AZC013", "America/Phoenix", "KIWA"},
    {"LOX",
     "Los Angeles",
     "CA",
     {34.0522, -118.2437},
     "CAZ368",
     "CAC037",
     "America/Los_Angeles",
     "KVTX"},
    {"SEW",
     "Seattle",
     "WA",
     {47.6062, -122.3321},
     "WAZ558",
     "WAC033",
     "America/Los_Angeles",
     "KATX"},
    {"AFC",
     "Anchorage",
     "AK",
     {61.2181, -149.9003},
     "AKZ101",
     "AKC020",
     "America/Anchorage",
     "PAHG"},
    {"HFO", "Honolulu", "HI", {21.3069, -157.8583}, "HIZ005", "HIC003", "Pacific/Honolulu", "PHKI"},
    {"SJU",
     "San Juan",
     "PR",
     {18.4655, -66.1057},
     "PRZ001",
     "PRC127",
     "America/Puerto_Rico",
     "TJUA"},
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

double KilometresPerDegreeLon(double lat) { return kKilometresPerDegree * std::cos(Radians(lat)); }

}  // namespace

// Matches exactly, case included. The pointer leads into the static table, so it stays valid for
// the whole run and is not the caller's to free.
const Place* OfficeByWfo(std::string_view wfo) {
    for (const Place& place : kPlaces)
        if (wfo == place.wfo) return &place;
    return nullptr;
}

Grid GridOf(LatLon point) {
    // The strict comparison below keeps the earlier entry when two are equally far.
    const Place* nearest = &kPlaces[0];
    for (const Place& place : kPlaces)
        if (DistanceMetres(point, place.where) < DistanceMetres(point, nearest->where))
            nearest = &place;
    const double eastKm =
        (point.lon - nearest->where.lon) * KilometresPerDegreeLon(nearest->where.lat);
    const double northKm = (point.lat - nearest->where.lat) * kKilometresPerDegree;
    // Rounding to the nearest cell puts the anchor in the middle of cell 100,100. From Dallas up
    // to latitude 33.0 is 0.2233 * 111.32 = 24.86 km, or 9.94 cells, so y is 110.
    return {nearest, kGridBase + static_cast<int>(std::lround(eastKm / kCellKilometres)),
            kGridBase + static_cast<int>(std::lround(northKm / kCellKilometres))};
}

// Needs a grid with an office. For Dallas and y 110 it goes 25 km north, to latitude 33.0013; a
// point given to GridOf lies within half a cell, 1.25 km, of this centre along each axis.
LatLon CentreOf(const Grid& grid) {
    const LatLon anchor = grid.office->where;
    const double eastKm = (grid.x - kGridBase) * kCellKilometres;
    const double northKm = (grid.y - kGridBase) * kCellKilometres;
    return {anchor.lat + northKm / kKilometresPerDegree,
            anchor.lon + eastKm / KilometresPerDegreeLon(anchor.lat)};
}

// The haversine formula, which stays accurate for points close together.
double DistanceMetres(LatLon from, LatLon to) {
    const double dLat = Radians(to.lat - from.lat);
    const double dLon = Radians(to.lon - from.lon);
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(Radians(from.lat)) *
                                                           std::cos(Radians(to.lat)) *
                                                           std::pow(std::sin(dLon / 2), 2);
    // The min keeps rounding from pushing the root past 1, where asin gives NaN.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(a)));
}

double BearingDegrees(LatLon from, LatLon to) {
    const double dLon = Radians(to.lon - from.lon);
    const double y = std::sin(dLon) * std::cos(Radians(to.lat));
    const double x = std::cos(Radians(from.lat)) * std::sin(Radians(to.lat)) -
                     std::sin(Radians(from.lat)) * std::cos(Radians(to.lat)) * std::cos(dLon);
    // atan2 gives -180..180; adding 360 before the fmod turns due west from -90 into 270 and
    // leaves due east at 90.
    return std::fmod(Degrees(std::atan2(y, x)) + 360.0, 360.0);
}

LatLon Moved(LatLon from, double kilometres, double bearingDegrees) {
    // Bearings run clockwise from north, so the cosine gives the northward part and the sine the
    // eastward one: 90 degrees moves purely east.
    const double northKm = kilometres * std::cos(Radians(bearingDegrees));
    const double eastKm = kilometres * std::sin(Radians(bearingDegrees));
    return {from.lat + northKm / kKilometresPerDegree,
            from.lon + eastKm / KilometresPerDegreeLon(from.lat)};
}

std::string FormatDegrees(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", std::round(degrees * 1e4) / 1e4);
    std::string out = text;
    // The format always writes a decimal point, and trimming stops there: 33.7490 becomes 33.749,
    // while 40.0000 becomes "40." and loses the point next.
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    // A tiny negative value rounds to -0.0000 and is trimmed to "-0", which must not show up in a
    // link.
    return out == "-0" ? "0" : out;
}

}  // namespace nwssim
