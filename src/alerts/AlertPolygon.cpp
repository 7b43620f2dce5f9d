#include "alerts/AlertPolygon.h"

#include <QSet>
#include <cmath>
#include <optional>

namespace sb::alertpolygon {
namespace {

std::optional<QPointF> ReadPoint(QStringView pair) {
    const qsizetype comma = pair.indexOf(u',');
    if (comma < 0) return std::nullopt;
    bool latOk = false;
    bool lonOk = false;
    const double lat = pair.left(comma).toDouble(&latOk);
    const double lon = pair.mid(comma + 1).toDouble(&lonOk);
    // toDouble reads "nan", which no range check would catch.
    if (!latOk || !lonOk || !std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 ||
        std::abs(lon) > 180)
        return std::nullopt;
    return QPointF(lon, lat);
}

// Every step-th point of the open ring, so the shape keeps its spread along the outline.
QList<QPointF> Thinned(const QList<QPointF>& open) {
    const qsizetype room = kMaxPoints - 1;  // one is left for the closing point
    if (open.size() <= room) return open;
    const qsizetype step = (open.size() + room - 1) / room;
    QList<QPointF> kept;
    kept.reserve(room);
    for (qsizetype i = 0; i < open.size(); i += step) kept.append(open[i]);
    return kept;
}

bool HasThreeDistinctPoints(const QList<QPointF>& points) {
    QSet<QPair<double, double>> distinct;
    for (const QPointF& p : points) {
        distinct.insert({p.x(), p.y()});
        if (distinct.size() >= 3) return true;
    }
    return false;
}

}  // namespace

QList<QPointF> ReadPolygon(const QString& text) {
    QList<QPointF> open;
    for (const QStringView pair : QStringView(text).split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<QPointF> point = ReadPoint(pair);
        if (!point) return {};
        open.append(*point);
    }
    // A closed ring repeats its first point; one that is not closed is closed here.
    if (open.size() > 1 && open.first() == open.last()) open.removeLast();
    if (!HasThreeDistinctPoints(open)) return {};
    QList<QPointF> ring = Thinned(open);
    ring.append(ring.first());
    return ring;
}

QString PolygonText(const QList<QPointF>& ring) {
    QStringList pairs;
    pairs.reserve(ring.size());
    for (const QPointF& p : ring)
        pairs.append(QString::number(p.y(), 'g', 10) + u',' + QString::number(p.x(), 'g', 10));
    return pairs.join(u' ');
}

QString BoundedPolygonText(const QString& text) {
    if (text.isEmpty()) return {};
    return PolygonText(ReadPolygon(text));
}

}  // namespace sb::alertpolygon
