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

// Placed in the show event, when the window has its final size: moving it there also
// marks it as placed, so QDialog does not centre it over its hidden owner afterwards.
class PointerScreenPlacer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || HasVisibleOwner(*window)) return false;
        if (QScreen* screen = PointerScreen()) {
            const QRect place =
                CentredWithin(screen->availableGeometry(), window->frameGeometry().size());
            window->move(place.topLeft());
        }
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

void PlaceOnPointerScreen(QWidget& window) {
    window.installEventFilter(new PointerScreenPlacer(&window));
}

}  // namespace sb::platform
