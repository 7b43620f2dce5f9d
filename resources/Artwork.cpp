#include "Artwork.h"

#include <QFile>
#include <array>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it from the accessors
// keeps the linker from dropping the resources of this static library.
static void InitArtworkResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(sbresources);
        Q_INIT_RESOURCE(sbartwork);
        return true;
    }();
    (void)registered;
}

namespace sb::artwork {
namespace {

constexpr std::array kIconSizes{16, 20, 22, 24, 32, 48, 64};
constexpr int kCreditWidth = 25;
constexpr int kPointerSize = 32;
// In pixels of the kPointerSize picture, so the two change together.
constexpr QPoint kPointerHotspot{12, 2};

// A picture rendered from icons/<name>.svg at build time; null when the resource is lost.
QPixmap Picture(const QString& name, int width) {
    InitArtworkResources();
    return QPixmap(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(width));
}

QString ReadText(const QString& name) {
    InitArtworkResources();
    QFile file(QStringLiteral(":/licences/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QIcon RenderIcon(const QString& name) {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addPixmap(Picture(name, size));
    }
    return icon;
}

}  // namespace

QIcon TrayNormalIcon() { return RenderIcon(QStringLiteral("tray-normal")); }
QIcon TrayAlertIcon() { return RenderIcon(QStringLiteral("tray-alert")); }
QIcon ProgramIcon() { return RenderIcon(QStringLiteral("program")); }
QIcon StationIcon() { return RenderIcon(QStringLiteral("station")); }
QIcon FeedSourceIcon() { return RenderIcon(QStringLiteral("source-feed")); }
QIcon CustomSourceIcon() { return RenderIcon(QStringLiteral("source-custom")); }
QIcon LocationIcon() { return RenderIcon(QStringLiteral("location")); }

QPixmap CreditPicture() { return Picture(QStringLiteral("credit"), kCreditWidth); }

QCursor LinkPointer() {
    const QPixmap hand = Picture(QStringLiteral("link-pointer"), kPointerSize);
    return QCursor(hand, kPointerHotspot.x(), kPointerHotspot.y());
}

QString LicenceText() { return ReadText(QStringLiteral("LICENSE")); }
QString ThirdPartyNotices() { return ReadText(QStringLiteral("THIRD-PARTY.md")); }

}  // namespace sb::artwork
