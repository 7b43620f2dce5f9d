/*
 * Asks the X server whether a client owns the tray selection, and flushes pending requests on
 * demand. Both work on Qt's own connection, fetched by one helper. Its null, without an X11
 * application, becomes false or no action.
 */
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>

#include "platform/XEmbedTray.h"

namespace sb::platform {
namespace {

// xcb replies come from malloc, so unique_ptr must release them with free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

// The tray's selection is _NET_SYSTEM_TRAY_S<screen> (the freedesktop system tray protocol).
bool XEmbedTrayPresent() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S0";
    // The 1 asks for existing atoms only: a name no client has interned yields none, so nobody can
    // own that selection.
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

void FlushWindowSystemRequests() {
    if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

}  // namespace sb::platform
