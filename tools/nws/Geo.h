#pragma once
#include <cmath>
#include <numbers>

namespace nws {

// Squared distance in degrees on a plane stretched by the mean latitude: enough to order
// places and stations that lie near each other, and cheap.
inline double DistanceSquared(double lat1, double lon1, double lat2, double lon2) {
    const double x = (lon2 - lon1) * std::cos((lat1 + lat2) / 2 * std::numbers::pi / 180);
    const double y = lat2 - lat1;
    return x * x + y * y;
}

}  // namespace nws
