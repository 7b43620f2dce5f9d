/*
 * Paints a grey disc with a white rim over the lower right quarter of an icon, once per listed
 * size, and collects the pictures in a new QIcon.
 */
#include "tray/StaleBadge.h"

#include <QPainter>
#include <QPixmap>

namespace sb::stalebadge {
namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64};
const QColor kBadgeFill(0x80, 0x80, 0x80);
const QColor kBadgeRim(0xff, 0xff, 0xff);

QPixmap Badged(const QIcon& icon, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.paint(&painter, 0, 0, size, size);
    // At 32 pixels the disc is 16 wide, starts at (16, 16) and has a 2 pixel rim.
    const qreal diameter = size * 0.5;
    const QRectF badge(size - diameter, size - diameter, diameter, diameter);
    painter.setPen(QPen(kBadgeRim, std::max(1.0, size / 16.0)));
    painter.setBrush(kBadgeFill);
    painter.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
    return pixmap;
}

}  // namespace

QIcon WithStaleBadge(const QIcon& icon) {
    QIcon badged;
    for (const int size : kSizes) badged.addPixmap(Badged(icon, size));
    return badged;
}

}  // namespace sb::stalebadge
