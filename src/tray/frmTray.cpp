/*
 * Turns tray clicks, menu choices and timer timeouts into alert passes, windows and web links,
 * with the shared state kept in program_. The constructor builds the menu, connects the timers and
 * registers for system events, but starts no timer. None of the timers is made single-shot, so a
 * handler meant to run once stops its timer first. Passes go through RetrieveAlerts and the
 * program's hook; what they stored is shown by RebuildAlertMenu, which also sets the wait for the
 * next alert end. Slow or final work, such as a chosen retrieval or the exit, is put off by a
 * timer so that the menu or close handler returns first.
 */
#include "tray/frmTray.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "alerts/AlertDetails.h"
#include "alerts/AlertExpiry.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/modPlaySound.h"
#include "core/ExitSequence.h"
#include "links/WebLinks.h"
#include "settings/ClickActions.h"
#include "tray/FreshnessDisplay.h"
#include "tray/RetrievalDisplay.h"
#include "tray/modTrayIcon.h"
#include "tray/modTrayMenu.h"

namespace sb {
namespace {

// Begins the whole interval again, so several requests within one wait end in a single timeout,
// counted from the last request.
void Restart(QTimer& timer) {
    timer.stop();
    timer.start();
}

}  // namespace

frmTray::frmTray(Program& program, TimerIntervals intervals)
    : program_(program), wakeRetrieval_(program, [this] { RunWakePass(); }) {
    setObjectName("frmTray");
    setWindowTitle("Stormbell Alerts");
    BuildTrayMenu();
    SetUpTimers(intervals);
    // Registered last, because a wake pass stops the minute timers and may rebuild the menu, and
    // both must be set up by then.
    program_.seams.systemEvents->SetListener(&wakeRetrieval_);
}

// wakeRetrieval_ is a member and dies with this window, so the listener pointer is taken back
// before the members are destroyed.
frmTray::~frmTray() { program_.seams.systemEvents->SetListener(nullptr); }

// Both values are used only when TimerUnload fires, so they must be set before an exit is asked
// for. The instance is held as a plain pointer and is not deleted here, so it has to live until
// then.
void frmTray::SetExitSupport(SingleInstance* instance, std::function<void(int)> endProcess) {
    instance_ = instance;
    endProcess_ = std::move(endProcess);
}

// The captions are marked for translation where the menu is built and translated here.
QAction* frmTray::AddItem(QMenu* menu, const char* name, const QString& caption,
                          void (frmTray::*handler)()) {
    QAction* action =
        menu->addAction(QCoreApplication::translate("sb::frmTray", qUtf8Printable(caption)));
    // ShowMakerItems finds items by this name, so a renamed item must be renamed there too.
    action->setObjectName(QString::fromLatin1(name));
    // An item with a null handler, such as the placeholder for no alerts, does nothing of its own
    // when chosen.
    if (handler) connect(action, &QAction::triggered, this, handler);
    return action;
}

void frmTray::BuildTrayMenu() {
    // The window is the menu's parent and deletes it; the pointers to items put in
    // program_.trayMenu do not own them.
    TrayMenu_ = new QMenu("TrayMenu", this);
    TrayMenu_->setObjectName("TrayMenu");
    QMenu* m = TrayMenu_;
    // This item has to stay first, at index 0: alert entries are inserted from index 1 on,
    // directly below it, and it is hidden while there are any.
    program_.trayMenu.mnuAlertsAvailable =
        AddItem(m, "mnuAlertsAvailable", QT_TRANSLATE_NOOP("sb::frmTray", "(No Alerts Available)"),
                nullptr);
    m->addSeparator()->setObjectName("Sep1");
    program_.trayMenu.mnuRetrieveSevereAlerts = AddItem(
        m, "mnuRetrieveSevereAlerts", QT_TRANSLATE_NOOP("sb::frmTray", "Retrieve Severe Alerts"),
        &frmTray::mnuRetrieveSevereAlerts_Click);
    AddItem(m, "mnuViewNationalSevereAlerts",
            QT_TRANSLATE_NOOP("sb::frmTray", "View National Severe Alerts"),
            &frmTray::mnuViewNationalSevereAlerts_Click);
    // "View Weather" goes in above it, at modTrayMenu::kWeatherPosition.
    AddItem(m, "mnuAlertHistory", QT_TRANSLATE_NOOP("sb::frmTray", "Alert History..."),
            &frmTray::mnuAlertHistory_Chosen);
    m->addSeparator()->setObjectName("sep6");
    AddItem(m, "mnuOptions", QT_TRANSLATE_NOOP("sb::frmTray", "Options"),
            &frmTray::mnuOptions_Click);
    m->addSeparator()->setObjectName("sep2");
    AddItem(m, "mnuAbout", QT_TRANSLATE_NOOP("sb::frmTray", "About"), &frmTray::mnuAbout_Click);
    // A child, so that the menu owns it.
    QMenu* help = new QMenu(QCoreApplication::translate("sb::frmTray", "Help"), m);
    help->setObjectName("mnuHelp");
    m->addMenu(help);
    AddItem(help, "mnuSupportForums", QT_TRANSLATE_NOOP("sb::frmTray", "Support Forums"),
            &frmTray::mnuSupportForums_Click);
    AddItem(help, "mnuSendBugReport", QT_TRANSLATE_NOOP("sb::frmTray", "Send Bug Report"),
            &frmTray::mnuSendBugReport_Click);
    program_.trayMenu.mnuCheckForNewVersion = AddItem(
        m, "mnuCheckForNewVersion", QT_TRANSLATE_NOOP("sb::frmTray", "Check for New Version"),
        &frmTray::mnuCheckForNewVersion_Click);
    m->addSeparator()->setObjectName("Sep3");
    AddItem(m, "mnuVisitBrightfold", QT_TRANSLATE_NOOP("sb::frmTray", "Visit Brightfold"),
            &frmTray::mnuVisitBrightfold_Click);
    AddItem(m, "mnuSupportBrightfold", QT_TRANSLATE_NOOP("sb::frmTray", "Support Brightfold"),
            &frmTray::mnuSupportBrightfold_Click);
    m->addSeparator()->setObjectName("Sep4");
    AddItem(m, "mnuExit", QT_TRANSLATE_NOOP("sb::frmTray", "Exit"), &frmTray::mnuExit_Click);
    ShowMakerItems(!program_.addresses.makerSiteUrl.isEmpty());
    connect(m, &QMenu::aboutToShow, this, &frmTray::PrepareMenu);
    // The designed items call their handlers; the program-built entries carry their id.
    connect(m, &QMenu::triggered, this, [this](QAction* action) {
        // Designed items carry no data, so the conversion fails and they are passed over here.
        // Without the check they would all count as id 0.
        bool ok = false;
        const int id = action->data().toInt(&ok);
        if (ok) OpenMenuEntry(id);
    });
}

// Every item below About leads to the maker's site; without one they go, with the separator
// that would stand alone. The tray host draws what is visible, so they are hidden, not
// disabled.
void frmTray::ShowMakerItems(bool shown) {
    for (const char* name : {"mnuSupportForums", "mnuSendBugReport", "mnuCheckForNewVersion",
                             "Sep3", "mnuVisitBrightfold", "mnuSupportBrightfold"})
        if (auto* item = TrayMenu_->findChild<QAction*>(QString::fromLatin1(name)))
            item->setVisible(shown);
    // The entry seen in the parent menu is the submenu's menuAction; hiding the QMenu itself would
    // leave that entry in place.
    if (auto* help = TrayMenu_->findChild<QMenu*>(QStringLiteral("mnuHelp")))
        help->menuAction()->setVisible(shown);
}

// Gives the timers their names, intervals and handlers without starting them. The two update
// timers have no handler in the table because MinuteTick needs to be told which timer fired and
// which comes next; they are connected at the end. The 200 ms for singleClickTimer is only a first
// value, as OnTrayClicked sets the interval before each start.
void frmTray::SetUpTimers(const TimerIntervals& intervals) {
    const struct {
        QTimer* timer;
        const char* name;
        int ms;
        void (frmTray::*handler)();
    } timers[] = {
        {&TimerRetrieverDelay, "TimerRetrieverDelay", intervals.retrieverDelayMs,
         &frmTray::TimerRetrieverDelay_Timer},
        {&TimerUpdate1, "TimerUpdate1", intervals.minuteMs, nullptr},
        {&TimerUpdate2, "TimerUpdate2", intervals.minuteMs, nullptr},
        {&menuClosedTimer, "menuClosedTimer", intervals.menuClosedMs,
         &frmTray::RetrieveChosenInMenu},
        {&TimerUnload, "TimerUnload", intervals.unloadMs, &frmTray::TimerUnload_Timer},
        {&singleClickTimer, "singleClickTimer", 200, &frmTray::SingleClickTimeOver},
    };
    for (const auto& t : timers) {
        t.timer->setObjectName(t.name);
        t.timer->setInterval(t.ms);
        if (t.handler) connect(t.timer, &QTimer::timeout, this, t.handler);
    }
    alarmRepeatTimer.setObjectName("alarmRepeatTimer");
    alarmRepeatTimer.setInterval(intervals.alarmRepeatMs);
    connect(&alarmRepeatTimer, &QTimer::timeout, this, &frmTray::RepeatAlarm);
    minuteMs_ = intervals.minuteMs;
    staleCheckTimer.setObjectName("staleCheckTimer");
    // Zero or a negative value means no interval of its own: with staleCheckMs 0 and minuteMs
    // 60000 the check runs every 60000 ms.
    staleCheckTimer.setInterval(intervals.staleCheckMs > 0 ? intervals.staleCheckMs
                                                           : intervals.minuteMs);
    connect(&staleCheckTimer, &QTimer::timeout, this,
            [this] { freshnessdisplay::CheckStale(program_, minuteMs_); });
    TimerAlertEnds.setObjectName("TimerAlertEnds");
    TimerAlertEnds.setTimerType(Qt::PreciseTimer);  // an alert leaves when it ends
    // Only the upper limit is kept here; ShowAlertsInForce works out a new wait for each start.
    alertEndsMaxWaitMs_ = intervals.alertEndsMaxWaitMs;
    connect(&TimerAlertEnds, &QTimer::timeout, this, &frmTray::TimerAlertEnds_Timer);
    // The two timers take turns: each tick stops its own timer and, while automatic updating is
    // on, starts the other.
    connect(&TimerUpdate1, &QTimer::timeout, this,
            [this] { MinuteTick(TimerUpdate1, TimerUpdate2); });
    connect(&TimerUpdate2, &QTimer::timeout, this,
            [this] { MinuteTick(TimerUpdate2, TimerUpdate1); });
}

// The id is offered to both lookups. Once DetachTrayMenu has cleared commandsRouted, the station
// lookup is left out, while the alert lookup does not depend on that flag.
void frmTray::OpenMenuEntry(int id) {
    if (program_.trayMenu.commandsRouted) modTrayMenu::OpenStationEntry(program_, id);
    OpenAlertEntry(id);
}

void frmTray::mnuViewNationalSevereAlerts_Click() {
    OpenLink(weblinks::NationalAlertMapUrl(program_.addresses, program_.stations));
}

void frmTray::mnuAbout_Click() { Call(program_.hooks.showAbout); }

void frmTray::mnuSupportForums_Click() { OpenLink(weblinks::SupportForumsUrl(program_.addresses)); }

void frmTray::mnuSendBugReport_Click() { OpenLink(weblinks::BugReportUrl(program_.addresses)); }

void frmTray::mnuVisitBrightfold_Click() { OpenLink(weblinks::MakerHomeUrl(program_.addresses)); }

void frmTray::mnuSupportBrightfold_Click() {
    OpenLink(weblinks::SupportMakerUrl(program_.addresses));
}

void frmTray::OpenLink(const QString& address) { weblinks::OpenUrl(program_.seams, address); }

void frmTray::closeEvent(QCloseEvent* event) {
    // The window closes now but the process runs on until TimerUnload fires, so station entries
    // are cut off for that time.
    DetachTrayMenu();
    mnuExit_Click();
    event->accept();
}

// The first click only starts a wait, since it may be half of a double click. With a delay of 200
// ms, a second click after 150 ms runs the double-click action alone; one after 250 ms comes when
// the single-click action has already run and starts a new wait. The delay is read at each first
// click, so a changed setting holds from the next one.
void frmTray::OnTrayClicked() {
    if (singleClickTimer.isActive()) return PerformDoubleClickAction();
    singleClickTimer.setInterval(program_.trayActions.singleClickDelayMs);
    singleClickTimer.start();
}

// A double click after the single-click time is over has nothing left to cancel.
void frmTray::OnTrayDoubleClicked() {
    if (singleClickTimer.isActive()) PerformDoubleClickAction();
}

void frmTray::OnTrayMenuRequested() { ShowPopupMenu(); }

void frmTray::PerformDoubleClickAction() {
    // Stopping the timer cancels the pending single-click action. It also keeps a host that
    // reports a second click and then a double click from running the action twice, because
    // OnTrayDoubleClicked then finds the timer idle.
    singleClickTimer.stop();
    PerformAction(program_.trayActions.DoubleClickAction);
}

void frmTray::ShowPopupMenu() {
    QCoreApplication::processEvents();
    PrepareMenu();
    // A request that comes while the menu is open still counts as a look at the alerts, but must
    // not run exec on the same menu again.
    if (TrayMenu_->isVisible()) return;
    // exec returns only when the menu closes; its own event loop keeps timers firing meanwhile, so
    // the alert entries can change under an open menu.
    TrayMenu_->exec(QCursor::pos());
}

// However the menu opens (at the pointer, or drawn by a StatusNotifierItem host), the user
// has looked.
void frmTray::PrepareMenu() {
    Acknowledge();
    // The placeholder is the default item only while it is visible; a null action clears the
    // default once alerts are listed.
    TrayMenu_->setDefaultAction(
        program_.alerts.AlertEntryCount == 0 ? program_.trayMenu.mnuAlertsAvailable : nullptr);
}

// The label is compared with the known action texts, and one that matches none does nothing.
// Visiting the maker also does nothing when no site address is set, in line with the hidden menu
// items.
void frmTray::PerformAction(const QString& label) {
    if (label == clickactions::kViewNationalAlerts)
        OpenLink(weblinks::NationalAlertMapUrl(program_.addresses, program_.stations));
    else if (label == clickactions::kOpenOptions)
        mnuOptions_Click();
    else if (label == clickactions::kVisitMaker && !program_.addresses.makerSiteUrl.isEmpty())
        OpenLink(weblinks::MakerHomeUrl(program_.addresses));
}

void frmTray::SingleClickTimeOver() {
    // Needed for more than ending the repeats: OnTrayClicked takes a running timer as a sign of a
    // first click, so the next single click would count as a double one.
    singleClickTimer.stop();
    PerformAction(program_.trayActions.SingleClickAction);
}

// The pass does not start inside the menu's handler but in RetrieveChosenInMenu, once
// menuClosedTimer runs out.
void frmTray::mnuRetrieveSevereAlerts_Click() { Restart(menuClosedTimer); }

void frmTray::mnuOptions_Click() { Call(program_.hooks.showOptions); }

// The check waits for its download with the menu live; a second check must not start
// inside it, since both would use the same transfer files.
void frmTray::mnuCheckForNewVersion_Click() {
    QAction* item = program_.trayMenu.mnuCheckForNewVersion;
    item->setEnabled(false);
    Call(program_.hooks.checkForNewVersion);
    item->setEnabled(true);
}

// The menu item and closeEvent both come here. The exit sequence runs from TimerUnload_Timer,
// after the calling handler has returned.
void frmTray::mnuExit_Click() { Restart(TimerUnload); }

void frmTray::RetrieveChosenInMenu() {
    menuClosedTimer.stop();
    QAction* item = program_.trayMenu.mnuRetrieveSevereAlerts;
    // Disabled for the whole pass, so that the user cannot ask for a second one while the first is
    // handling events.
    item->setEnabled(false);
    // Lets the closed menu and the disabled item be drawn before the pass takes over.
    QCoreApplication::processEvents();
    // The user asked for this pass, so errors are shown; the delayed, minute and wake passes hand
    // over false.
    RetrieveAlerts(true);
    item->setEnabled(true);
}

void frmTray::TimerRetrieverDelay_Timer() {
    TimerRetrieverDelay.stop();
    RetrieveAlerts(false);
}

void frmTray::MinuteTick(QTimer& own, QTimer& next) {
    // Stopped before counting, because the count may run a whole pass and no tick should arrive
    // during it.
    own.stop();
    CountUpdateMinute();
    // The flag is read after the pass, so updating switched off meanwhile stays off. The next
    // minute starts only now, which means that the time a pass takes is added to the interval.
    if (program_.trayActions.AutoUpdateOn) next.start();
}

void frmTray::CountUpdateMinute() {
    TrayActionState& state = program_.trayActions;
    ++state.UpdateMinuteCount;
    const int minutes = clickactions::IntervalMinutes(state.AutoUpdateInterval);
    // With an interval of 15 minutes the limit is 14, so the fifteenth tick starts the pass.
    // Comparing with "greater than" also copes with an interval shortened midway: at a count of
    // 20, a change from 30 to 15 minutes brings the pass on the next tick, as 21 is above 14.
    if (state.UpdateMinuteCount > minutes - 1) {
        RetrieveAlerts(false);
        state.UpdateMinuteCount = 0;
    }
}

void frmTray::AddTrayIcon() {
    modTrayIcon::AddTrayIcon(program_);
    // The stale mark is drawn on the icon, so the check begins with it. An icon put back by
    // OnTrayHostAppeared does not pass through here and leaves the running timer alone.
    staleCheckTimer.start();
}

void frmTray::ShowRetrievalOutcome(const RetrievalOutcome& outcome) {
    retrievaldisplay::ShowOutcome(program_, outcome);
    // Start is asked only for an outcome that wants repeating, and the timer runs only if it
    // agrees.
    if (outcome.repeatSound &&
        alarmrepeat::Start(program_.alarm, outcome.soundPath, program_.seams.clock->Now()))
        alarmRepeatTimer.start();
    // Checked at once, so that the stale mark follows the pass without waiting for the next
    // staleCheckTimer timeout.
    freshnessdisplay::CheckStale(program_, minuteMs_);
}

// A sound that cannot be played is not tried again and again.
void frmTray::RepeatAlarm() {
    const QString path = alarmrepeat::DueAgain(program_.alarm, program_.seams.clock->Now());
    // An empty path means that no play is due any more. Failed() is read before the next play and
    // so tells of an earlier one.
    if (path.isEmpty() || program_.seams.sound->Failed()) {
        alarmrepeat::Stop(program_.alarm);
        alarmRepeatTimer.stop();
        return;
    }
    modPlaySound::PlayWaveFile(program_, path);
}

// Stops the alarm's state and its timer together. ShowPopupMenu can lead here twice, directly and
// through aboutToShow; the second call redraws nothing, because RestoreNormalIcon returns once the
// alert picture is gone.
void frmTray::Acknowledge() {
    alarmrepeat::Stop(program_.alarm);
    alarmRepeatTimer.stop();
    modTrayIcon::RestoreNormalIcon(program_);
}

// TimerUpdate2 is not stopped here: RunWakePass stops it beforehand, and ApplyAutoUpdateInterval
// calls this only while updating is off. If it were still running, the rest of its minute would be
// counted as a whole one.
void frmTray::StartAutoUpdate() {
    program_.trayActions.AutoUpdateOn = true;
    program_.trayActions.UpdateMinuteCount = 0;
    TimerUpdate1.start();
}

// The minute timers stand still during the pass, so no tick inside it queues a second
// one; the next automatic pass comes a whole interval after it.
void frmTray::RunWakePass() {
    TimerUpdate1.stop();
    TimerUpdate2.stop();
    RetrieveAlerts(false);
    if (program_.trayActions.AutoUpdateOn) StartAutoUpdate();
}

// Acts on the timers only when updating goes from off to on or back. A change from one interval to
// another keeps the running minute and the count, and CountUpdateMinute uses the new length at its
// next tick.
void frmTray::ApplyAutoUpdateInterval(const QString& label) {
    TrayActionState& state = program_.trayActions;
    state.AutoUpdateInterval = label;
    const bool never = label == clickactions::kNever;
    if (!never && !state.AutoUpdateOn) {
        StartAutoUpdate();
    } else if (never && state.AutoUpdateOn) {
        // Stopping the timers is not enough when this comes during a pass started by MinuteTick,
        // which would start the next timer afterwards; the cleared flag prevents that.
        state.AutoUpdateOn = false;
        TimerUpdate1.stop();
        TimerUpdate2.stop();
    }
}

void frmTray::StartRetrieverDelay() { TimerRetrieverDelay.start(); }

void frmTray::RetrieveAlerts(bool showErrors) { Call(program_.hooks.retrieveAlerts, showErrors); }

// Has to come before the two rebuilds, which return without adding entries while the popup or the
// weather submenu is not set.
void frmTray::InitTrayMenus() { modTrayMenu::InitTrayMenus(program_, TrayMenu_); }

void frmTray::RebuildStationMenu() { modTrayMenu::RebuildStationMenu(program_); }

// Start-up and every finished pass come here: an alert that ended meanwhile is not shown.
void frmTray::RebuildAlertMenu() { ShowAlertsInForce(true); }

// The clock is asked again on every firing, so a clock set back removes nothing early.
void frmTray::TimerAlertEnds_Timer() { ShowAlertsInForce(false); }

// Removes ended alerts from the settings first, since the notices are then compared with what is
// still stored. The menu is rebuilt on request or when an alert went, so a timeout that removes
// nothing leaves an open menu as it is.
void frmTray::ShowAlertsInForce(bool rebuildMenu) {
    TimerAlertEnds.stop();
    const QDateTime now = program_.seams.clock->Now();
    const alertexpiry::Sweep sweep = alertexpiry::RemoveEndedAlerts(program_.settings, now);
    if (rebuildMenu || sweep.removed > 0) modTrayMenu::RebuildAlertMenu(program_);
    modTrayIcon::WithdrawEndedNotices(program_);
    // The tip keeps the last pass's time, as after a pass that found no alerts.
    if (sweep.removed > 0 && sweep.remaining == 0) modTrayIcon::RestoreNormalIcon(program_);
    // Without a wait the timer stays stopped. A long wait may be cut to the maximum; that timeout
    // then finds nothing ended and sets the next wait.
    if (const auto wait = alertexpiry::WaitBeforeCheck(now, sweep.nextEnd, alertEndsMaxWaitMs_))
        TimerAlertEnds.start(*wait);
}

void frmTray::RemoveTrayIcon() { modTrayIcon::RemoveTrayIcon(program_); }

void frmTray::DetachTrayMenu() { program_.trayMenu.commandsRouted = false; }

// From here on a tray host that comes back gets no new icon.
void frmTray::StopWatchingTrayHost() { watchingTrayHost_ = false; }

// The plain alert picture, without the stale badge that the tray icon may carry.
QIcon frmTray::NotificationIcon() const { return program_.trayIcon.ImageIcon2; }

// An icon made anew keeps the alert picture while the alert has not been seen.
void frmTray::OnTrayHostAppeared() {
    if (watchingTrayHost_) modTrayIcon::AddTrayIcon(program_);
}

void frmTray::OnNotificationAction(const QString& alertId) { ShowAlert(alertId); }

void frmTray::ShowAlert(const QString& alertId) { ShowAlertAt(alertId, {}); }

// Opening an alert counts as having seen it, so the sound and the alert picture stop before the
// window appears. ShowAlert, which knows only the id, passes an empty code.
void frmTray::ShowAlertAt(const QString& alertId, const QString& code) {
    Acknowledge();
    alertWindows_.Show(program_, alertId, this, code);
}

frmAlertHistory* frmTray::mnuAlertHistory_Click() {
    // The QPointer turns null when the window is deleted, so a new one is made then; a window that
    // is only hidden is used again.
    if (!historyWindow_) {
        historyWindow_ = new frmAlertHistory(
            program_,
            [this](const alerthistory::HistoryEntry& entry) {
                // The entry hands over the alert itself and not an id, so the window does not
                // depend on the alert still being stored.
                alertWindows_.Show(program_, entry.alert, entry.place, this);
            },
            this);
    }
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
    return historyWindow_;
}

// An alert with something to read opens its own window; one with only a title has nothing
// more to show, so it keeps opening the weather site's page.
void frmTray::OpenAlertEntry(int id) {
    // Ids of station entries arrive here too; with no alerts listed there is nothing to look up.
    if (program_.alerts.AlertEntryCount <= 0) return;
    const QString alertId = AlertIdForEntry(program_, id);
    const QString code = AlertCodeForId(program_, QString::number(id));
    const auto alert = alertdetails::FindStoredAlert(program_.settings, alertId, code);
    if (alert && alertdetails::HasAlertText(*alert)) return ShowAlertAt(alertId, code);
    // Reached when the alert is no longer stored or has no text. Without a code there is no page
    // to open, and the choice does nothing.
    if (!code.isEmpty()) OpenLink(AlertPageUrl(program_.addresses, code));
}

void frmTray::TimerUnload_Timer() {
    // Stopped first, so that the exit sequence is not started again if it lets events run.
    TimerUnload.stop();
    exitsequence::Run(program_, instance_, *this, endProcess_);
}

}  // namespace sb
