#include "platform/WindowPlacement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sb::platform {
namespace {

QScreen* PointerScreen() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

bool HasVisibleOwner(const QWidget& window) {
    const QWidget* owner = window.parentWidget();
    return owner && owner->window()->isVisible();
}

// The size whose frame fits the area.
QSize SizeWithin(const QRect& area, const QSize& size, const QSize& frameExtra) {
    return size.boundedTo((area.size() - frameExtra).expandedTo({1, 1}));
}

// The nearest top-left corner that keeps the frame inside the area (its top-left corner
// when the frame is larger).
QPoint KeptInside(const QRect& area, const QPoint& topLeft, const QSize& frame) {
    const int right = std::max(area.left(), area.left() + area.width() - frame.width());
    const int bottom = std::max(area.top(), area.top() + area.height() - frame.height());
    return {std::clamp(topLeft.x(), area.left(), right),
            std::clamp(topLeft.y(), area.top(), bottom)};
}

// Placed in the show event, when the window has its final size: moving it there also
// marks it as placed, so QDialog does not centre it over its hidden owner afterwards.
class PointerScreenPlacer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        if (auto* window = qobject_cast<QWidget*>(watched)) PlaceNow(*window);
        return false;
    }
};

}  // namespace

QRect CentredWithin(const QRect& area, const QSize& frame) {
    const int width = std::min(frame.width(), area.width());
    const int height = std::min(frame.height(), area.height());
    const QPoint topLeft(area.x() + (area.width() - width) / 2,
                         area.y() + (area.height() - height) / 2);
    return {topLeft, frame};
}

void PlaceNow(QWidget& window) {
    const bool overOwner = HasVisibleOwner(window);
    QScreen* screen = overOwner ? window.screen() : PointerScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // A window nobody sized yet has Qt's guess, at most 2/3 of the screen: it may take all
    // it asks for.
    const QSize wanted = window.testAttribute(Qt::WA_Resized)
                             ? window.size()
                             : window.size().expandedTo(window.sizeHint());
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    const QSize fitting = SizeWithin(area, wanted, frameExtra);
    if (fitting != window.size()) window.resize(fitting);
    const QSize frame = window.frameGeometry().size();
    if (!overOwner) {
        window.move(CentredWithin(area, frame).topLeft());
        return;
    }
    // Centred over the owner as Qt does it, but Qt's guess of the frame could push a window
    // as large as the screen over its edge.
    const QPoint ownerCentre = window.parentWidget()->window()->frameGeometry().center();
    window.move(
        KeptInside(area, ownerCentre - QPoint(frame.width() / 2, frame.height() / 2), frame));
}

void PlaceOnPointerScreen(QWidget& window) {
    window.installEventFilter(new PointerScreenPlacer(&window));
}

}  // namespace sb::platform
