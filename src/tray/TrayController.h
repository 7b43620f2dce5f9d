#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/TrayWindow.h"
#include "platform/TrayBackendListener.h"
#include "program/Program.h"
#include "tray/AlertHistoryWindow.h"
#include "tray/AlertWindow.h"
#include "tray/TrayMenu.h"
#include "tray/TrayTimers.h"
#include "tray/WakeRetrieval.h"

class QAction;
class QMenu;

namespace sb {

class SingleInstance;

// The hidden tray window: the icon's clicks, the popup menu, its timers and the
// wait for the next alert end.
// The retrieval and the later windows are reached through the program's hooks; the alert
// windows are its own, one per alert.
class TrayController final : public QWidget,
                             public TrayWindow,
                             public platform::TrayBackendListener {
public:
    explicit TrayController(Program& program, TimerIntervals intervals = {});
    ~TrayController() override;

    QMenu* PopupMenu() const { return popupMenu_; }
    const TrayMenu& Menu() const { return menu_; }
    // What the exit sequence needs beyond the window; set by the composition root.
    void SetExitSupport(SingleInstance* instance, std::function<void(int)> endProcess);

    // TrayWindow
    void RequestExit() override;
    void AddTrayIcon() override;
    void ApplyAutoUpdateInterval(const QString& label) override;
    void ScheduleStartupRetrieval() override;
    void SetUpTrayMenu() override;
    void RebuildStationMenu() override;
    void RebuildAlertMenu() override;
    void ShowAlert(const QString& alertId) override;
    // Opens the alert history, or raises it when it is open.
    AlertHistoryWindow* ShowAlertHistory();
    void RemoveTrayIcon() override;
    void DetachTrayMenu() override;
    void StopWatchingTrayHost() override;

    // TrayBackendListener
    QIcon NotificationIcon() const override;
    QMenu* ContextMenu() const override { return popupMenu_; }
    // A second click while the single-click wait runs is a double click: StatusNotifierItem
    // hosts send a double click as two activations.
    void OnTrayClicked() override;
    void OnTrayDoubleClicked() override;
    void OnTrayMenuRequested() override;
    void OnTrayHostAppeared() override;
    void OnNotificationAction(const QString& alertId) override;

    void StartAutoUpdate();  // automatic retrieval on, count 0, first minute timer
    // What a pass decided, shown; a grave new alert starts the repeating sound.
    void ShowRetrievalOutcome(const RetrievalOutcome& outcome);
    // The user has looked: the repeating sound stops and the normal picture returns.
    void Acknowledge();
    void RunWakePass();  // the quiet pass after a wake or a reconnect
    void RetrieveAlerts(bool showErrors);
    // A program-built entry of the menu chosen: a station, "Add New Station..." or an alert.
    void OpenMenuEntry(int id);

    QTimer startupRetrievalTimer;  // the delay before the start-up retrieval
    // The minutes of automatic retrieval: the two take turns, each starting the other.
    QTimer oddMinuteTimer, evenMinuteTimer;
    QTimer exitTimer;         // the exit runs once the event that asked for it is over
    QTimer singleClickTimer;  // the double-click time after a click
    // The retrieval chosen in the menu runs once the menu has closed.
    QTimer menuClosedTimer;
    // The one wait for the next end among the stored alerts.
    QTimer alertEndsTimer;
    QTimer alarmRepeatTimer;  // the next play of a grave alert's sound
    QTimer staleCheckTimer;   // each minute: have the listed alerts grown stale?

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTrayMenu();
    void ShowMakerItems(bool shown);
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     void (TrayController::*handler)());
    void SetUpTimers(const TimerIntervals& intervals);
    void ShowPopupMenu();
    void PrepareMenu();
    void PerformAction(const QString& label);
    void PerformDoubleClickAction();
    void CountUpdateMinute();
    void MinuteTick(QTimer& own, QTimer& next);
    void SingleClickTimeOver();
    void RetrieveChosenInMenu();
    void OnStartupRetrievalDue();
    void RunExitSequence();
    void OnAlertEndDue();
    void RepeatAlarm();
    void ShowAlertsInForce(bool rebuildMenu);
    void ShowAlertAt(const QString& alertId, const QString& code);
    void OnRetrieveChosen();
    void ShowOptions();
    void CheckForNewVersion();
    void OpenNationalAlerts();
    void OnAlertHistoryChosen() { ShowAlertHistory(); }
    void ShowAbout();
    void OpenSupportForums();
    void OpenBugReport();
    void OpenMakerHome();
    void OpenSupportMaker();
    void OpenLink(const QString& address);
    void OpenAlertEntry(int id);

    Program& program_;
    bool watchingTrayHost_ = true;  // a returning tray host gets the icon anew until exit
    QMenu* popupMenu_ = nullptr;
    TrayMenu menu_;  // the handles of popupMenu_'s items
    SingleInstance* instance_ = nullptr;
    std::function<void(int)> endProcess_;
    int alertEndsMaxWaitMs_ = 0;
    qint64 minuteMs_ = 60000;
    WakeRetrieval wakeRetrieval_;
    AlertWindows alertWindows_;
    QPointer<AlertHistoryWindow> historyWindow_;
};

}  // namespace sb
