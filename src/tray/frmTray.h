#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/TrayWindow.h"
#include "platform/TrayBackendListener.h"
#include "program/Program.h"
#include "tray/MessageWindow.h"
#include "tray/TrayTimers.h"
#include "tray/WakeRetrieval.h"
#include "tray/frmAlert.h"
#include "tray/frmAlertHistory.h"

class QAction;
class QMenu;

namespace sb {

class SingleInstance;

// The hidden tray window: the icon's mouse events, the designed popup menu, six timers
// and the wait for the next alert end.
// The retrieval and the later windows are reached through the program's hooks; the alert
// windows are its own, one per alert.
class frmTray final : public QWidget, public TrayWindow, public platform::TrayBackendListener {
public:
    explicit frmTray(Program& program, TimerIntervals intervals = {});
    ~frmTray() override;

    MessageWindow& window() { return window_; }
    QMenu* TrayMenu() const { return TrayMenu_; }
    // What the exit sequence needs beyond the window; set by the composition root.
    void SetExitSupport(SingleInstance* instance, std::function<void(int)> endProcess);

    // TrayWindow
    void mnuExit_Click() override;
    void AddTrayIcon() override;
    void ApplyAutoUpdateInterval(const QString& label) override;
    void StartRetrieverDelay() override;
    void InitTrayMenus() override;
    void RebuildStationMenu() override;
    void RebuildAlertMenu() override;
    void ShowAlert(const QString& alertId) override;
    // Opens the alert history, or raises it when it is open.
    frmAlertHistory* mnuAlertHistory_Click();
    void RemoveTrayIcon() override;
    void RestoreTrayMenuProc() override;
    void StopExplorerMonitor() override;

    // TrayBackendListener
    QIcon NotificationIcon() const override;
    QMenu* ContextMenu() const override { return TrayMenu_; }
    void OnTrayMouseEvent(int code) override;
    void OnTrayHostAppeared() override;
    void OnNotificationAction(const QString& alertId) override;

    void StartAutoUpdate();  // AutoUpdateOn, count 0, first minute timer
    // What a pass decided, shown; a grave new alert starts the repeating sound.
    void ShowRetrievalOutcome(const RetrievalOutcome& outcome);
    // The user has looked: the repeating sound stops and the normal picture returns.
    void Acknowledge();
    void RunWakePass();  // the quiet pass after a wake or a reconnect
    void RetrieveAlerts(bool showErrors);
    // The tray callback: code is the mouse message (513 left down, 515 double, 516 right).
    void Form_MouseMove(qintptr code);
    // The platform's tray host came back: the "TaskbarCreated" broadcast.
    void BroadcastTaskbarCreated();

    QTimer TimerRetrieverDelay, TimerUpdate1, TimerUpdate2, TimerFireEvent, TimerUnload, Timer1;
    QString TimerFireEventTag;  // names the command TimerFireEvent runs
    // The one wait for the next end among the stored alerts.
    QTimer TimerAlertEnds;
    QTimer alarmRepeatTimer;  // the next play of a grave alert's sound
    QTimer staleCheckTimer;   // each minute: have the listed alerts grown stale?

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static qintptr WindowProcBase(MessageWindow& window, quint32 message, qintptr wParam,
                                  qintptr lParam);
    void Form_Load();
    void BuildTrayMenu();
    void ShowMakerItems(bool shown);
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int id);
    void SetUpTimers(const TimerIntervals& intervals);
    void OnCommand(int id);
    void Form_QueryUnload();
    void ShowPopupMenu();
    void PrepareMenu();
    void PerformAction(const QString& label);
    void CountUpdateMinute();
    void MinuteTick(QTimer& own, QTimer& next);
    void Timer1_Timer();
    void TimerFireEvent_Timer();
    void TimerRetrieverDelay_Timer();
    void TimerUnload_Timer();
    void TimerAlertEnds_Timer();
    void RepeatAlarm();
    void ShowAlertsInForce(bool rebuildMenu);
    void ShowAlertAt(const QString& alertId, const QString& code);
    void mnuRetrieveSevereAlerts_Click();
    void mnuOptions_Click();
    void mnuCheckForNewVersion_Click();
    void OpenLink(const QString& address);
    void OpenAlertEntry(int id);

    Program& program_;
    MessageWindow window_;
    QMenu* TrayMenu_ = nullptr;
    SingleInstance* instance_ = nullptr;
    std::function<void(int)> endProcess_;
    int alertEndsMaxWaitMs_ = 0;
    qint64 minuteMs_ = 60000;
    WakeRetrieval wakeRetrieval_;
    AlertWindows alertWindows_;
    QPointer<frmAlertHistory> historyWindow_;
};

}  // namespace sb
