/*
 * Turns a GeoJSON geometry into one line of "lat,lon" pairs. The ring with the most positions is
 * picked first, each of its positions is then checked, and only after that is text written, so a
 * bad position yields an empty string and never a partial polygon.
 */
#include "AlertGeometry.h"

#include <cstdio>
#include <vector>

#include "Json.h"

namespace nws {
namespace {

using nlohmann::json;

const json* LargestOuterRing(const json& geometry) {
    const std::string type = StringField(geometry, "type");
    const json& coordinates = ArrayField(geometry, "coordinates");
    std::vector<const json*> polygons;
    if (type == "Polygon") polygons.push_back(&coordinates);
    if (type == "MultiPolygon")
        for (const json& polygon : coordinates) polygons.push_back(&polygon);
    const json* largest = nullptr;
    for (const json* polygon : polygons) {
        if (!polygon->is_array() || polygon->empty() || !(*polygon)[0].is_array()) continue;
        const json& ring = (*polygon)[0];
        // Size here is the number of positions, not the area; on a tie the earlier polygon stays.
        if (largest == nullptr || ring.size() > largest->size()) largest = &ring;
    }
    return largest;
}

bool IsPosition(const json& position) {
    return position.is_array() && position.size() >= 2 && position[0].is_number() &&
           position[1].is_number();
}

// GeoJSON positions are [lon, lat]; the feed writes lat,lon as the station list does.
void AppendPoint(std::string& text, const json& position) {
    char point[64];
    std::snprintf(point, sizeof point, "%.4f,%.4f", position[1].get<double>(),
                  position[0].get<double>());
    if (!text.empty()) text.push_back(' ');
    text += point;
}

}  // namespace

std::string PolygonText(const json& geometry) {
    const json* ring = LargestOuterRing(geometry);
    if (ring == nullptr) return {};
    const size_t count = ring->size();
    for (const json& position : *ring)
        if (!IsPosition(position)) return {};
    // Every step-th point, and the last one, which closes the ring.
    const size_t step =
        count > kMaxPolygonPoints ? (count + kMaxPolygonPoints - 2) / (kMaxPolygonPoints - 1) : 1;
    std::string text;
    // Rounding the step up keeps the limit: 4000 positions give 5998 / 1999 = 3, so 1333 points
    // are written here and the last one below. Writing i + 1 < count avoids the unsigned wrap of
    // count - 1 on an empty ring.
    for (size_t i = 0; i + 1 < count; i += step) AppendPoint(text, (*ring)[i]);
    if (count > 0) AppendPoint(text, ring->back());
    return text;
}

}  // namespace nws
