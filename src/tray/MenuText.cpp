#include "tray/MenuText.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <array>

namespace sb::menutext {
namespace {

struct Mark {
    QLatin1String severity;
    QRgb colour;
};

constexpr std::array<Mark, 4> kMarks = {{
    {QLatin1String("Extreme"), qRgb(0x8e, 0x24, 0xaa)},
    {QLatin1String("Severe"), qRgb(0xd3, 0x2f, 0x2f)},
    {QLatin1String("Moderate"), qRgb(0xf5, 0x7c, 0x00)},
    {QLatin1String("Minor"), qRgb(0xfb, 0xc0, 0x2d)},
}};

// A dot with a darker rim, so that it stands out on light and dark menus alike; drawn at two
// sizes for ordinary and high-density screens.
QIcon DrawDot(QRgb colour) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(colour).darker(150), size / 16.0));
        painter.setBrush(QColor(colour));
        const qreal margin = size * 0.2;
        painter.drawEllipse(QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

std::array<QIcon, kMarks.size()> DrawMarks() {
    std::array<QIcon, kMarks.size()> icons;
    for (size_t i = 0; i < kMarks.size(); ++i) icons[i] = DrawDot(kMarks[i].colour);
    return icons;
}

}  // namespace

QString Caption(const QString& plain) {
    QString caption = plain;
    caption.replace(u'&', QStringLiteral("&&"));
    caption.replace(u'\t', u' ');
    return caption;
}

QString ToolTip(const QString& plain) {
    return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal)
                                      : plain;
}

QIcon SeverityMark(const QString& severity) {
    const QString word = severity.trimmed();
    for (size_t i = 0; i < kMarks.size(); ++i) {
        if (word.compare(kMarks[i].severity, Qt::CaseInsensitive) != 0) continue;
        // Drawn once, on first use; every entry of a severity then shares its pixmaps.
        static const std::array<QIcon, kMarks.size()> icons = DrawMarks();
        return icons[i];
    }
    return {};
}

}  // namespace sb::menutext
