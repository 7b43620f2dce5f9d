#include "tray/AlertAreaMap.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace sb {
namespace {

constexpr int kMinimumHeight = 180;
constexpr double kMarginShare = 0.15;  // of the area's extent, on each side
constexpr double kLeastExtent = 0.05;  // degrees: a tiny area still gets some ground
constexpr double kMarkerRadius = 6;    // pixels
constexpr double kLeastXScale = 0.05;  // near a pole the degrees of longitude vanish
const QColor kGround{238, 242, 236};

}  // namespace

AlertAreaMap::AlertAreaMap(const QList<QPointF>& ring, std::optional<QPointF> station,
                           QWidget* parent)
    : QWidget(parent), area_(ring), station_(station) {
    setObjectName(QStringLiteral("mapArea"));
    setMinimumHeight(kMinimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Map of the warned area"));
    if (station_)
        setAccessibleDescription(StationInArea() ? tr("The station is inside the warned area.")
                                                 : tr("The station is outside the warned area."));
    setToolTip(accessibleDescription());
}

bool AlertAreaMap::StationInArea() const {
    return station_ && area_.containsPoint(*station_, Qt::OddEvenFill);
}

// The area and the station with a margin around both.
QRectF AlertAreaMap::Extent() const {
    QRectF extent = area_.boundingRect();
    // united() skips an empty rectangle, and a point is one.
    if (station_)
        extent.setCoords(
            std::min(extent.left(), station_->x()), std::min(extent.top(), station_->y()),
            std::max(extent.right(), station_->x()), std::max(extent.bottom(), station_->y()));
    const double width = std::max(extent.width(), kLeastExtent);
    const double height = std::max(extent.height(), kLeastExtent);
    const QPointF centre = extent.center();
    extent = QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
    return extent.adjusted(-width * kMarginShare, -height * kMarginShare, width * kMarginShare,
                           height * kMarginShare);
}

// Equirectangular about the extent's middle latitude, north up, the extent fitted in the
// widget at one scale for both axes so shapes are not stretched.
QPointF AlertAreaMap::ToWidget(const QPointF& lonLat, const QRectF& extent, double xScale) const {
    const double groundWidth = extent.width() * xScale;
    const double scale = std::min(width() / groundWidth, height() / extent.height());
    const double left = (width() - groundWidth * scale) / 2;
    const double top = (height() - extent.height() * scale) / 2;
    return {left + (lonLat.x() - extent.left()) * xScale * scale,
            top + (extent.bottom() - lonLat.y()) * scale};
}

void AlertAreaMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kGround);
    const QRectF extent = Extent();
    const double xScale =
        std::max(std::cos(extent.center().y() * std::numbers::pi / 180), kLeastXScale);
    QPolygonF shape;
    shape.reserve(area_.size());
    for (const QPointF& point : area_) shape.append(ToWidget(point, extent, xScale));
    QColor fill = kAreaColour;
    fill.setAlpha(70);
    painter.setPen(QPen(kAreaColour, 2));
    painter.setBrush(fill);
    painter.drawPolygon(shape, Qt::OddEvenFill);
    if (!station_) return;
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kStationColour);
    painter.drawEllipse(ToWidget(*station_, extent, xScale), kMarkerRadius, kMarkerRadius);
}

}  // namespace sb
