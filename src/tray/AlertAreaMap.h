#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>
#include <optional>

#include "tray/MapTiles.h"
#include "tray/TileFetcher.h"

namespace sb {

// The warned area drawn as an outline with the station's place marked, painted in this
// window on plain ground, over the map's tiles once they arrive: it needs no browser, and
// without tiles it shows all the same.
class AlertAreaMap final : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kAreaColour{200, 30, 30};
    static inline const QColor kStationColour{20, 70, 200};
    static constexpr int kAreaFillAlpha = 70;

    // `ring` closed, x the longitude and y the latitude; `station` nullopt when unknown;
    // `tiles` with no usable template: no tiles.
    AlertAreaMap(const QList<QPointF>& ring, std::optional<QPointF> station, QWidget* parent,
                 TileSource tiles = {});

    bool StationInArea() const;
    // Until the first paint has asked for its tiles and they have arrived or failed.
    bool TilesPending() const;
    bool ShowsTiles() const { return showsTiles_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool DrawTiles(QPainter& painter, const maptiles::MapView& view);
    void DrawArea(QPainter& painter, const maptiles::MapView& view) const;
    void DrawStation(QPainter& painter, const maptiles::MapView& view) const;
    void DrawCredit(QPainter& painter) const;

    QPolygonF area_;
    std::optional<QPointF> station_;
    QList<QPointF> shown_;  // what the view must hold: the area and the station
    TileFetcher* fetcher_ = nullptr;
    bool painted_ = false;
    bool showsTiles_ = false;
};

}  // namespace sb
