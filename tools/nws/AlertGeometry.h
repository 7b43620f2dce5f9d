#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

// The warned area of an alert, from the GeoJSON geometry of its feature to the feed's
// polygon text: "lat,lon lat,lon ...", the outer ring as sent.
namespace nws {

// An area drawn by a forecaster has tens of points; a ring longer than this is thinned,
// so a hostile answer cannot make every entry of the feed huge.
inline constexpr size_t kMaxPolygonPoints = 2000;

// The outer ring of a Polygon, or the largest one of a MultiPolygon; "" for any other
// geometry (null, a point) or one with a position that is not two numbers.
std::string PolygonText(const nlohmann::json& geometry);

}  // namespace nws
