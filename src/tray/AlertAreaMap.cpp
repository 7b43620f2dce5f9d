/*
 * Paints a warned area's outline and an optional station marker, over map tiles when the tile
 * source is usable. A paint fits one view to the area and the station and hands it to the drawing
 * steps, so that they share one projection. Painting also drives the fetching: DrawTiles names the
 * tiles the view needs and draws those already there, and a tile's arrival asks for another paint.
 */
#include "tray/AlertAreaMap.h"

#include <QPainter>

namespace sb {
namespace {

constexpr int kMinimumHeight = 180;
constexpr double kMarkerRadius = 6;  // pixels
constexpr double kCreditScale = 0.8;
const QColor kGround{238, 242, 236};
const QColor kCreditGround{255, 255, 255, 190};
const QColor kCreditText{50, 50, 50};
// Word for word the station search map's credit, in every language as there: the tile
// server asks for this line.
constexpr const char16_t* kTileCredit = u"© OpenStreetMap contributors";

}  // namespace

AlertAreaMap::AlertAreaMap(const QList<QPointF>& ring, std::optional<QPointF> station,
                           QWidget* parent, TileSource tiles)
    : QWidget(parent), area_(ring), station_(station), shown_(ring) {
    setObjectName(QStringLiteral("mapArea"));
    setMinimumHeight(kMinimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Map of the warned area"));
    if (station_) {
        // The view is fitted to these points, so a station outside the area stays in the picture
        // too.
        shown_.append(*station_);
        setAccessibleDescription(StationInArea() ? tr("The station is inside the warned area.")
                                                 : tr("The station is outside the warned area."));
    }
    setToolTip(accessibleDescription());
    // A template that gives no address leaves fetcher_ null; DrawTiles then draws nothing and
    // TilesPending is false.
    if (!maptiles::TileUrl(tiles.urlTemplate, {}).isEmpty()) {
        fetcher_ = new TileFetcher(std::move(tiles), this);
        connect(fetcher_, &TileFetcher::TileArrived, this, qOverload<>(&QWidget::update));
    }
}

bool AlertAreaMap::StationInArea() const {
    // DrawArea fills by the same odd-even rule, so a ring that crosses itself has the same holes
    // here as in the picture. An unknown station counts as not inside.
    return station_ && area_.containsPoint(*station_, Qt::OddEvenFill);
}

// Tiles are first asked for in a paint, so before that an idle fetcher does not mean they are
// done.
bool AlertAreaMap::TilesPending() const { return fetcher_ && (!painted_ || fetcher_->Busy()); }

void AlertAreaMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kGround);
    const maptiles::MapView view = maptiles::FitView(shown_, size());
    // Later steps paint over earlier ones: tiles cover the ground, and the outline, the marker and
    // the credit stay on top.
    showsTiles_ = DrawTiles(painter, view);
    DrawArea(painter, view);
    DrawStation(painter, view);
    if (showsTiles_) DrawCredit(painter);
    painted_ = true;
}

// Asks for the view's tiles, so the first paint is the plain ground and they follow.
bool AlertAreaMap::DrawTiles(QPainter& painter, const maptiles::MapView& view) {
    if (!fetcher_) return false;
    const QList<maptiles::TilePlace> places = maptiles::TilesInView(view);
    QList<maptiles::TileKey> keys;
    // A key that occurs at several places is asked for once, while the loop below draws its image
    // at each place.
    for (const maptiles::TilePlace& place : places)
        if (!keys.contains(place.key)) keys.append(place.key);
    fetcher_->Want(keys);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    bool drew = false;
    for (const maptiles::TilePlace& place : places) {
        const QImage image = fetcher_->Tile(place.key);
        if (image.isNull()) continue;
        // Outward to whole pixels, so neighbours overlap rather than leave a seam.
        painter.drawImage(place.rect.toAlignedRect(), image);
        drew = true;
    }
    return drew;
}

void AlertAreaMap::DrawArea(QPainter& painter, const maptiles::MapView& view) const {
    QPolygonF shape;
    shape.reserve(area_.size());
    for (const QPointF& point : area_) shape.append(maptiles::ToWidget(view, point));
    QColor fill = kAreaColour;
    // 70 of 255 is about 27 % opaque, so the map stays readable under the area.
    fill.setAlpha(kAreaFillAlpha);
    painter.setPen(QPen(kAreaColour, 2));
    painter.setBrush(fill);
    painter.drawPolygon(shape, Qt::OddEvenFill);
}

void AlertAreaMap::DrawStation(QPainter& painter, const maptiles::MapView& view) const {
    if (!station_) return;
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kStationColour);
    painter.drawEllipse(maptiles::ToWidget(view, *station_), kMarkerRadius, kMarkerRadius);
}

// The credit the tile server asks for, small in the bottom right corner.
void AlertAreaMap::DrawCredit(QPainter& painter) const {
    const QString credit = QString::fromUtf16(kTileCredit);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * kCreditScale);
    painter.setFont(font);
    // Leaves three pixels at each side of the text and one above and below, before the box is
    // moved into the corner.
    QRect box = painter.fontMetrics().boundingRect(credit).adjusted(-3, -1, 3, 1);
    box.moveBottomRight(rect().bottomRight());
    painter.fillRect(box, kCreditGround);
    painter.setPen(kCreditText);
    painter.drawText(box, Qt::AlignCenter, credit);
}

}  // namespace sb
