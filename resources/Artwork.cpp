#include "Artwork.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it from the accessors
// keeps the linker from dropping the resources of this static library.
static void InitArtworkResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(sbresources);
        return true;
    }();
    (void)registered;
}

namespace sb::artwork {
namespace {

constexpr std::array kIconSizes{16, 20, 22, 24, 32, 48, 64};
constexpr QSize kCreditSize{25, 25};
constexpr int kPointerSize = 32;
constexpr QPoint kPointerHotspot{12, 2};

QPixmap Render(QSvgRenderer& renderer, QSize size) {
    if (!renderer.isValid()) {
        return {};  // a null pixmap, so a lost resource shows as a null icon
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap Render(const QString& name, QSize size) {
    InitArtworkResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/") + name);
    return Render(renderer, size);
}

QString ReadText(const QString& name) {
    InitArtworkResources();
    QFile file(QStringLiteral(":/licences/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// One parse of the source for all the sizes: the tray icon is drawn before it is shown.
QIcon RenderIcon(const QString& name) {
    InitArtworkResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/") + name);
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addPixmap(Render(renderer, QSize(size, size)));
    }
    return icon;
}

}  // namespace

QIcon TrayNormalIcon() { return RenderIcon(QStringLiteral("tray-normal.svg")); }
QIcon TrayAlertIcon() { return RenderIcon(QStringLiteral("tray-alert.svg")); }
QIcon ProgramIcon() { return RenderIcon(QStringLiteral("program.svg")); }
QIcon StationIcon() { return RenderIcon(QStringLiteral("station.svg")); }
QIcon FeedSourceIcon() { return RenderIcon(QStringLiteral("source-feed.svg")); }
QIcon CustomSourceIcon() { return RenderIcon(QStringLiteral("source-custom.svg")); }
QIcon LocationIcon() { return RenderIcon(QStringLiteral("location.svg")); }

QPixmap CreditPicture() { return Render(QStringLiteral("credit.svg"), kCreditSize); }

QCursor LinkPointer() {
    const QPixmap hand = Render(QStringLiteral("link-pointer.svg"), {kPointerSize, kPointerSize});
    return QCursor(hand, kPointerHotspot.x(), kPointerHotspot.y());
}

QString LicenceText() { return ReadText(QStringLiteral("LICENSE")); }
QString ThirdPartyNotices() { return ReadText(QStringLiteral("THIRD-PARTY.md")); }

}  // namespace sb::artwork
