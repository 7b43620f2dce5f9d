#pragma once
#include <QIcon>
#include <QString>

class QMenu;

namespace sb::platform {

// What the Qt tray backend hands up to the tray window that listens to it.
class TrayBackendListener {
public:
    virtual ~TrayBackendListener() = default;
    // The picture that goes with notifications: the alert icon in use.
    virtual QIcon NotificationIcon() const = 0;
    // The menu a StatusNotifierItem host shows for the icon; kept current by its owner.
    virtual QMenu* ContextMenu() const = 0;
    // The icon was activated; a host that knows double clicks may follow with one.
    virtual void OnTrayClicked() = 0;
    virtual void OnTrayDoubleClicked() = 0;
    // The host wants the menu shown by the program, not drawn by itself.
    virtual void OnTrayMenuRequested() = 0;
    // A tray host appeared again after the icon was added: the icon must be added anew.
    virtual void OnTrayHostAppeared() = 0;
    // The default action of a notification of ours that named an alert.
    virtual void OnNotificationAction(const QString& alertId) = 0;
};

}  // namespace sb::platform
