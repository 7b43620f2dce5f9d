/*
 * Turns longitudes and latitudes into widget positions and map tiles by way of a unit-square
 * world. FitView picks the scale, origin and zoom; ToWidget and TilesInView then use that same
 * view, so points and tiles line up. TileUrl and TilePath turn a tile's key into its address and
 * its cache file.
 */
#include "tray/MapTiles.h"

#include <QHashFunctions>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace sb::maptiles {
namespace {

constexpr double kMaxLatitude = 85.0511287798;  // where the square world ends
constexpr double kMarginShare = 0.15;           // of the area's extent, on each side
constexpr double kLeastExtent = 0.05 / 360;     // of the world: a tiny area still gets ground

// Needs a non-empty list, which FitView checks first. World y grows southward, so `low` is the
// north-west corner.
QRectF WorldBounds(const QList<QPointF>& lonLats) {
    QPointF low = WorldPoint(lonLats.first());
    QPointF high = low;
    for (const QPointF& lonLat : lonLats) {
        const QPointF p = WorldPoint(lonLat);
        low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
        high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
    }
    return QRectF(low, high);
}

// An extent of 0.01 becomes 0.013. The lower bound also keeps FitView from dividing by zero for a
// single point.
double WithMargin(double extent) { return std::max(extent, kLeastExtent) * (1 + 2 * kMarginShare); }

// For 1,000,000 pixels per unit, log2(3906.25) is about 11.9, giving zoom 11: 2048 tiles across,
// each drawn about 488 pixels wide.
int FinestZoom(double pixelsPerUnit) {
    const double zoom = std::floor(std::log2(pixelsPerUnit / kTileSize));
    return static_cast<int>(std::clamp(zoom, 0.0, double(kMaxZoom)));
}

}  // namespace

// Hashes the same three fields that operator== compares, so equal keys get equal hashes.
size_t qHash(const TileKey& key, size_t seed) { return qHashMulti(seed, key.zoom, key.x, key.y); }

QPointF WorldPoint(const QPointF& lonLat) {
    const double latitude = std::clamp(lonLat.y(), -kMaxLatitude, kMaxLatitude);
    const double radians = latitude * std::numbers::pi / 180;
    // The Mercator northing in radians: 0 at the equator, which gives y = 0.5, and pi at
    // kMaxLatitude, which gives y = 0.
    const double north = std::log(std::tan(radians) + 1 / std::cos(radians));
    return {(lonLat.x() + 180) / 360, (1 - north / std::numbers::pi) / 2};
}

MapView FitView(const QList<QPointF>& lonLats, const QSizeF& widget, int maxTiles) {
    MapView view;
    view.size = widget;
    // The view returned here keeps pixelsPerUnit at 0, for which TilesInView gives no tiles.
    if (lonLats.isEmpty() || widget.isEmpty()) return view;
    const QRectF bounds = WorldBounds(lonLats);
    // The smaller scale wins, so both extents fit and the other axis shows extra ground.
    const double scale = std::min(widget.width() / WithMargin(bounds.width()),
                                  widget.height() / WithMargin(bounds.height()));
    if (!std::isfinite(scale)) return view;
    view.pixelsPerUnit = scale;
    // Half the widget in world units: 400 pixels at scale 1000 put the origin 0.2 left of the
    // centre.
    view.origin = bounds.center() - QPointF(widget.width(), widget.height()) / (2 * scale);
    view.zoom = FinestZoom(scale);
    while (view.zoom > 0 && TilesInView(view).size() > maxTiles) --view.zoom;
    return view;
}

QPointF ToWidget(const MapView& view, const QPointF& lonLat) {
    return (WorldPoint(lonLat) - view.origin) * view.pixelsPerUnit;
}

QList<TilePlace> TilesInView(const MapView& view) {
    if (view.pixelsPerUnit <= 0) return {};
    // Tiles along each side of the world, doubling with every zoom level.
    const int count = 1 << view.zoom;
    const double tileWidth = view.pixelsPerUnit / count;  // in the widget
    const QPointF end =
        view.origin + QPointF(view.size.width(), view.size.height()) / view.pixelsPerUnit;
    const int firstX = std::max(0, static_cast<int>(std::floor(view.origin.x() * count)));
    // The last tile is the one before the rounded-up edge: with 4 tiles and end.x at 0.5 it is 1,
    // as tile 2 would only touch the border.
    const int lastX = std::min(count - 1, static_cast<int>(std::ceil(end.x() * count)) - 1);
    const int firstY = std::max(0, static_cast<int>(std::floor(view.origin.y() * count)));
    const int lastY = std::min(count - 1, static_cast<int>(std::ceil(end.y() * count)) - 1);
    QList<TilePlace> places;
    for (int y = firstY; y <= lastY; ++y)
        for (int x = firstX; x <= lastX; ++x) {
            const QPointF topLeft = (QPointF(x, y) / count - view.origin) * view.pixelsPerUnit;
            places.append({{view.zoom, x, y}, QRectF(topLeft, QSizeF(tileWidth, tileWidth))});
        }
    const QPointF centre(view.size.width() / 2, view.size.height() / 2);
    // The squared distance sorts the same way, without a square root.
    const auto distance = [&centre](const TilePlace& place) {
        const QPointF d = place.rect.center() - centre;
        return QPointF::dotProduct(d, d);
    };
    std::stable_sort(
        places.begin(), places.end(),
        [&distance](const TilePlace& a, const TilePlace& b) { return distance(a) < distance(b); });
    return places;
}

QString TileUrl(const QString& urlTemplate, const TileKey& key) {
    const QString z = QStringLiteral("{z}"), x = QStringLiteral("{x}"), y = QStringLiteral("{y}");
    if (!urlTemplate.contains(z) || !urlTemplate.contains(x) || !urlTemplate.contains(y)) return {};
    QString url = urlTemplate;
    // The numbers put in hold no braces, so one replacement cannot create another placeholder.
    url.replace(z, QString::number(key.zoom))
        .replace(x, QString::number(key.x))
        .replace(y, QString::number(key.y));
    // dl takes the address in an argument that "|" splits.
    if (url.contains(u'{') || url.contains(u'}') || url.contains(u'|')) return {};
    const QUrl parsed(url, QUrl::StrictMode);
    const bool web = parsed.scheme() == u"http" || parsed.scheme() == u"https";
    if (!parsed.isValid() || !web || parsed.host().isEmpty()) return {};
    return url;
}

QString TilePath(const QString& folder, const TileKey& key) {
    return QStringLiteral("%1/%2/%3/%4.png").arg(folder).arg(key.zoom).arg(key.x).arg(key.y);
}

}  // namespace sb::maptiles
