#pragma once
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The geometry of a tiled map in Web Mercator: the view that fits the warned area and the
// station in a widget, the tiles that view needs, where points and tiles are drawn, and
// each tile's address and cache file.
namespace sb::maptiles {

inline constexpr int kTileSize = 256;  // pixels of a tile image
inline constexpr int kMaxZoom = 18;
inline constexpr int kMaxTiles = 16;  // drawn in one view, and so fetched for one map

struct TileKey {
    int zoom = 0;
    int x = 0;  // from 0 at 180° W
    int y = 0;  // from 0 at the north edge
    friend bool operator==(const TileKey&, const TileKey&) = default;
};
size_t qHash(const TileKey& key, size_t seed = 0);

// A tile and the rectangle it fills in the widget.
struct TilePlace {
    TileKey key;
    QRectF rect;
};

struct MapView {
    int zoom = 0;              // of the tiles drawn
    double pixelsPerUnit = 0;  // widget pixels across the whole world
    QPointF origin;            // the world point at the widget's top left
    QSizeF size;               // of the widget
};

// The world as the unit square: x east from 180° W, y south from about 85.05° N (the
// latitude is clamped there, where the square ends).
QPointF WorldPoint(const QPointF& lonLat);

// The view centred on `lonLats` (x the longitude) with a margin round them, at one scale
// for both axes; the tiles' zoom is the finest whose tiles are drawn no smaller than their
// pixels, coarser when the view would need more than maxTiles of them.
MapView FitView(const QList<QPointF>& lonLats, const QSizeF& widget, int maxTiles = kMaxTiles);

QPointF ToWidget(const MapView& view, const QPointF& lonLat);

// Every tile that shows in the view, the one nearest its centre first. The world is not
// repeated east and west, as the area is not: beyond its edges there is plain ground.
QList<TilePlace> TilesInView(const MapView& view);

// The tile's address from a template holding {z}, {x} and {y}; empty when the result is not
// a plain http or https address (a placeholder left over, a "|", another scheme).
QString TileUrl(const QString& urlTemplate, const TileKey& key);

// "<folder>/<zoom>/<x>/<y>.png".
QString TilePath(const QString& folder, const TileKey& key);

}  // namespace sb::maptiles
