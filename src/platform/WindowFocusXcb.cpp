#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

#include "platform/WindowFocus.h"

namespace sb::platform {

void TakeFocusBack(QWidget& window) {
    window.raise();
    window.activateWindow();
    // Only xcb's windows are X windows: the offscreen platform answers with a connection of
    // its own too.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isVisible()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    // The server's present time, which no earlier focus change can be newer than.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}  // namespace sb::platform
