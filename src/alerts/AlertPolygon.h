#pragma once
#include <QList>
#include <QPointF>
#include <QString>

// The warned area as the feed gives it, "lat,lon lat,lon ...", read into a closed ring of
// points (x the longitude, y the latitude) and bounded before it is stored.
namespace sb::alertpolygon {

// Enough for any area a forecaster draws, small enough to store with every alert.
inline constexpr qsizetype kMaxPoints = 2000;

// The ring closed and thinned to at most kMaxPoints; empty when the text is not a list of
// at least three distinct points or any point is off the globe: such an area is not drawn
// at all rather than drawn wrong.
QList<QPointF> ReadPolygon(const QString& text);

// The text of a ring as ReadPolygon reads it back.
QString PolygonText(const QList<QPointF>& ring);

// What is stored for the feed's text: the bounded ring, or "" when it reads as no area.
QString BoundedPolygonText(const QString& text);

}  // namespace sb::alertpolygon
