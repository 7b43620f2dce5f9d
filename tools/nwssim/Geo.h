#pragma once
#include <optional>
#include <string>
#include <string_view>

// The made-up geography of the generated documents: one anchor place a forecast office,
// and a 2.5 km grid around each anchor, so a grid cell leads back to its point.
namespace nwssim {

struct LatLon {
    double lat = 0;
    double lon = 0;
};

struct Place {
    const char* wfo;  // the forecast office, e.g. "FWD"
    const char* city;
    const char* state;
    LatLon where;
    const char* forecastZone;  // "TXZ119"
    const char* county;        // "TXC113"
    const char* timeZone;
    const char* radarStation;  // its first letter leads the station identifiers too
};

struct Grid {
    const Place* office = nullptr;
    int x = 0;
    int y = 0;
};

const Place* OfficeByWfo(std::string_view wfo);
Grid GridOf(LatLon point);          // the nearest anchor's cell holding the point
LatLon CentreOf(const Grid& grid);  // the middle of the cell

double DistanceMetres(LatLon from, LatLon to);
double BearingDegrees(LatLon from, LatLon to);  // initial bearing, 0..360 from north
// The point that far in that direction (flat earth: fine for the tens of kilometres used).
LatLon Moved(LatLon from, double kilometres, double bearingDegrees);

// Degrees rounded to the API's 4 decimals, trailing zeros dropped: 32.79, -96.8044.
std::string FormatDegrees(double degrees);

}  // namespace nwssim
