#pragma once
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QTimer>
#include <memory>

#include "platform/TrayBackend.h"
#include "platform/TrayBackendListener.h"

class QSystemTrayIcon;
class QDBusServiceWatcher;

namespace sb::platform {
namespace dbus {
class NotificationServer;
class StatusNotifierWatcher;
}  // namespace dbus

// The notification body as a server shows it whole: escaped for one that reads markup (it
// says so, or is known to do so anyway), as it stands for one that shows text literally.
QString BodyForServer(const QString& text, const QStringList& capabilities,
                      const QString& serverName);

// The icon and its tooltip shown with QSystemTrayIcon; the balloon as a desktop notification of our
// own over D-Bus (Qt's showMessage only where the session has no notification service),
// whose default action, where the server has actions, hands its alert to the listener.
// With no tray at all the program keeps running, announces by notification and says once
// that it needs a tray for its menu.
class QtTrayBackend final : public QObject, public TrayBackend {
public:
    QtTrayBackend();
    ~QtTrayBackend() override;

    bool Notify(TrayOperation operation, const TrayIconView& view) override;
    void ShowBalloon(const TrayNotification& notification, const BalloonExtras& extras) override;
    void WithdrawBalloon(const QString& alertId) override;

    // Not owned; none: mouse events and returning hosts go unheard, notifications carry
    // no picture.
    void SetListener(TrayBackendListener* listener) { listener_ = listener; }

    bool iconShown() const;
    // How long Add waits for a tray host to come up before telling the user there is none.
    static constexpr int kHostWaitMs = 3000;
    static constexpr int kHostPollMs = 250;

private:
    void WatchBus();
    bool AddWhenHostIsThere();
    void OfferIcon(bool statusNotifierHost);
    void CreateIcon(bool statusNotifierHost);
    void ApplyView();
    void PollForHost();
    void TellNoTray();
    bool SendNotification(const QString& title, const QString& text, int timeoutMs,
                          const BalloonExtras& extras);
    struct Notice {
        QString alertId;
        bool withAction = false;  // the server was asked to offer its default action
    };
    void RememberNotice(uint id, const Notice& notice);
    void OnActionInvoked(uint id, const QString& actionKey);
    void OnActivated(int reason);

    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    std::unique_ptr<dbus::StatusNotifierWatcher> hostSignals_;
    std::unique_ptr<dbus::NotificationServer> server_;
    // The notifications sent for an alert, by id: the alert their action opens and whose
    // end withdraws them.
    QHash<uint, Notice> notices_;
    static constexpr qsizetype kMaxNotices = 64;
    TrayBackendListener* listener_ = nullptr;
    TrayIconView view_;
    bool wanted_ = false;       // added and not deleted
    bool exportsMenu_ = false;  // the icon is a StatusNotifierItem with its menu exported
    QString fallbackAlertId_;   // the alert of the last balloon shown by Qt itself
    bool toldNoTray_ = false;
    int waitedMs_ = 0;
    QTimer hostPoll_;
};

}  // namespace sb::platform
