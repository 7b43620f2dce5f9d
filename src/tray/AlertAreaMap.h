#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>
#include <optional>

namespace sb {

// The warned area drawn as an outline on plain ground with the station's place marked:
// painted in this window, so it needs neither tiles nor a browser and always shows.
class AlertAreaMap final : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kAreaColour{200, 30, 30};
    static inline const QColor kStationColour{20, 70, 200};

    // `ring` closed, x the longitude and y the latitude; `station` nullopt when unknown.
    AlertAreaMap(const QList<QPointF>& ring, std::optional<QPointF> station, QWidget* parent);

    bool StationInArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Extent() const;
    QPointF ToWidget(const QPointF& lonLat, const QRectF& extent, double xScale) const;

    QPolygonF area_;
    std::optional<QPointF> station_;
};

}  // namespace sb
