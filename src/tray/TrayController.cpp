/*
 * Joins the tray icon, its popup menu and a set of timers to the rest of the program. Clicks and
 * menu choices end in a program hook, a web link or a window kept here, while retrievals from
 * start-up, the minute count, the menu and a wake all pass through RetrieveAlerts. Work that must
 * not run inside a menu or close event is put on a timer and starts from the event loop. The
 * count, the automatic switch and the alarm state live in the shared Program, which has to outlive
 * this object. SetExitSupport must be called before the exit timer fires, because RunExitSequence
 * hands on what it stored.
 */
#include "tray/TrayController.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "alerts/AlertDetails.h"
#include "alerts/AlertExpiry.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/WaveSound.h"
#include "core/ExitSequence.h"
#include "links/WebLinks.h"
#include "settings/ClickActions.h"
#include "tray/FreshnessDisplay.h"
#include "tray/RetrievalDisplay.h"
#include "tray/TrayIcon.h"
#include "tray/TrayMenu.h"

namespace sb {
namespace {

// Puts the whole interval ahead again, so several requests within one interval lead to a single
// timeout.
void Restart(QTimer& timer) {
    timer.stop();
    timer.start();
}

}  // namespace

// The menu comes before the timers because their handlers use its items. The wake listener is
// registered last, when everything a wake pass touches has been set up.
TrayController::TrayController(Program& program, TimerIntervals intervals)
    : program_(program), wakeRetrieval_(program.trayActions, program.alerts, program.seams, [this] {
          RunWakePass();
      }) {
    setObjectName("TrayController");
    setWindowTitle("Stormbell Alerts");
    BuildTrayMenu();
    SetUpTimers(intervals);
    program_.seams.systemEvents->SetListener(&wakeRetrieval_);
}

// The body runs before the members are destroyed, so the listener is withdrawn while
// wakeRetrieval_ still exists. Without this the event source would keep a dangling pointer.
TrayController::~TrayController() { program_.seams.systemEvents->SetListener(nullptr); }

// The instance is held as a plain pointer and not owned, so it has to stay alive until the exit
// sequence has used it.
void TrayController::SetExitSupport(SingleInstance* instance, std::function<void(int)> endProcess) {
    instance_ = instance;
    endProcess_ = std::move(endProcess);
}

// The captions are marked for translation where the menu is built and translated here.
QAction* TrayController::AddItem(QMenu* menu, const char* name, const QString& caption,
                                 void (TrayController::*handler)()) {
    QAction* action =
        menu->addAction(QCoreApplication::translate("sb::TrayController", qUtf8Printable(caption)));
    // ShowMakerItems finds items by this name, so a name changed in BuildTrayMenu must be changed
    // there as well.
    action->setObjectName(QString::fromLatin1(name));
    // A null handler connects nothing, as for noAlertsItem, which is there to be read.
    if (handler) connect(action, &QAction::triggered, this, handler);
    return action;
}

// Builds the fixed items once. Handles go into menu_ for the items that are later disabled or made
// the default; the maker's items are looked up by object name instead.
void TrayController::BuildTrayMenu() {
    popupMenu_ = new QMenu("TrayMenu", this);
    popupMenu_->setObjectName("popupMenu");
    QMenu* m = popupMenu_;
    menu_.noAlertsItem =
        AddItem(m, "noAlertsItem", QT_TRANSLATE_NOOP("sb::TrayController", "(No Alerts Available)"),
                nullptr);
    m->addSeparator()->setObjectName("alertsSeparator");
    menu_.retrieveItem = AddItem(m, "retrieveItem",
                                 QT_TRANSLATE_NOOP("sb::TrayController", "Retrieve Severe Alerts"),
                                 &TrayController::OnRetrieveChosen);
    AddItem(m, "nationalAlertsItem",
            QT_TRANSLATE_NOOP("sb::TrayController", "View National Severe Alerts"),
            &TrayController::OpenNationalAlerts);
    // "View Weather" goes in above it, at traymenu::kWeatherPosition.
    AddItem(m, "alertHistoryItem", QT_TRANSLATE_NOOP("sb::TrayController", "Alert History..."),
            &TrayController::OnAlertHistoryChosen);
    m->addSeparator()->setObjectName("historySeparator");
    AddItem(m, "optionsItem", QT_TRANSLATE_NOOP("sb::TrayController", "Options"),
            &TrayController::ShowOptions);
    m->addSeparator()->setObjectName("optionsSeparator");
    AddItem(m, "aboutItem", QT_TRANSLATE_NOOP("sb::TrayController", "About"),
            &TrayController::ShowAbout);
    // A child, so that the menu owns it.
    QMenu* help = new QMenu(QCoreApplication::translate("sb::TrayController", "Help"), m);
    help->setObjectName("helpMenu");
    m->addMenu(help);
    AddItem(help, "supportForumsItem", QT_TRANSLATE_NOOP("sb::TrayController", "Support Forums"),
            &TrayController::OpenSupportForums);
    AddItem(help, "bugReportItem", QT_TRANSLATE_NOOP("sb::TrayController", "Send Bug Report"),
            &TrayController::OpenBugReport);
    menu_.checkForNewVersionItem =
        AddItem(m, "checkForNewVersionItem",
                QT_TRANSLATE_NOOP("sb::TrayController", "Check for New Version"),
                &TrayController::CheckForNewVersion);
    m->addSeparator()->setObjectName("makerSeparator");
    AddItem(m, "makerHomeItem", QT_TRANSLATE_NOOP("sb::TrayController", "Visit Brightfold"),
            &TrayController::OpenMakerHome);
    AddItem(m, "supportMakerItem", QT_TRANSLATE_NOOP("sb::TrayController", "Support Brightfold"),
            &TrayController::OpenSupportMaker);
    m->addSeparator()->setObjectName("exitSeparator");
    AddItem(m, "exitItem", QT_TRANSLATE_NOOP("sb::TrayController", "Exit"),
            &TrayController::RequestExit);
    // Comes after all the items exist, since a name that is not found is passed over silently.
    ShowMakerItems(!program_.addresses.makerSiteUrl.isEmpty());
    // A menu drawn by the tray host never goes through ShowPopupMenu, so this signal is what
    // prepares it. A menu opened at the pointer is prepared twice, there and here.
    connect(m, &QMenu::aboutToShow, this, &TrayController::PrepareMenu);
    // The fixed items call their handlers; the program-built entries carry their id.
    connect(m, &QMenu::triggered, this, [this](QAction* action) {
        // An action without data gives an invalid QVariant, for which toInt() sets ok to false.
        // Testing ok and not the number keeps 0 usable as an id.
        bool ok = false;
        const int id = action->data().toInt(&ok);
        if (ok) OpenMenuEntry(id);
    });
}

// Every item below About leads to the maker's site; without one they go, with the separator
// that would stand alone. The tray host draws what is visible, so they are hidden, not
// disabled.
void TrayController::ShowMakerItems(bool shown) {
    // findChild searches all levels below the menu, so it also reaches the two items inside the
    // help menu.
    for (const char* name : {"supportForumsItem", "bugReportItem", "checkForNewVersionItem",
                             "makerSeparator", "makerHomeItem", "supportMakerItem"})
        if (auto* item = popupMenu_->findChild<QAction*>(QString::fromLatin1(name)))
            item->setVisible(shown);
    // The "Help" line is the submenu's own menuAction; hiding only the items inside would leave an
    // empty submenu behind.
    if (auto* help = popupMenu_->findChild<QMenu*>(QStringLiteral("helpMenu")))
        help->menuAction()->setVisible(shown);
}

// Names, sets and connects the timers but starts none. They are all repeating timers, so each
// handler meant to run once per start has to stop its timer itself; only the alarm and stale
// checks are left to repeat.
void TrayController::SetUpTimers(const TimerIntervals& intervals) {
    const struct {
        QTimer* timer;
        const char* name;
        int ms;
        void (TrayController::*handler)();
    } timers[] = {
        {&startupRetrievalTimer, "startupRetrievalTimer", intervals.startupRetrievalMs,
         &TrayController::OnStartupRetrievalDue},
        {&oddMinuteTimer, "oddMinuteTimer", intervals.minuteMs, nullptr},
        {&evenMinuteTimer, "evenMinuteTimer", intervals.minuteMs, nullptr},
        {&menuClosedTimer, "menuClosedTimer", intervals.menuClosedMs,
         &TrayController::RetrieveChosenInMenu},
        {&exitTimer, "exitTimer", intervals.exitMs, &TrayController::RunExitSequence},
        {&singleClickTimer, "singleClickTimer", 200, &TrayController::SingleClickTimeOver},
    };
    for (const auto& t : timers) {
        t.timer->setObjectName(t.name);
        t.timer->setInterval(t.ms);
        // The two minute timers have no handler in the table because MinuteTick needs both of them
        // as arguments; they are connected at the end.
        if (t.handler) connect(t.timer, &QTimer::timeout, this, t.handler);
    }
    alarmRepeatTimer.setObjectName("alarmRepeatTimer");
    alarmRepeatTimer.setInterval(intervals.alarmRepeatMs);
    connect(&alarmRepeatTimer, &QTimer::timeout, this, &TrayController::RepeatAlarm);
    minuteMs_ = intervals.minuteMs;
    staleCheckTimer.setObjectName("staleCheckTimer");
    // Zero or a negative value means no interval of its own, and the check then runs once per
    // minuteMs.
    staleCheckTimer.setInterval(intervals.staleCheckMs > 0 ? intervals.staleCheckMs
                                                           : intervals.minuteMs);
    connect(&staleCheckTimer, &QTimer::timeout, this,
            [this] { freshnessdisplay::CheckStale(program_, minuteMs_); });
    alertEndsTimer.setObjectName("alertEndsTimer");
    // The default coarse timer may be 5 percent off, which on a wait of 10 minutes is 30 seconds.
    alertEndsTimer.setTimerType(Qt::PreciseTimer);  // an alert leaves when it ends
    alertEndsMaxWaitMs_ = intervals.alertEndsMaxWaitMs;
    connect(&alertEndsTimer, &QTimer::timeout, this, &TrayController::OnAlertEndDue);
    connect(&oddMinuteTimer, &QTimer::timeout, this,
            [this] { MinuteTick(oddMinuteTimer, evenMinuteTimer); });
    connect(&evenMinuteTimer, &QTimer::timeout, this,
            [this] { MinuteTick(evenMinuteTimer, oddMinuteTimer); });
}

// Offers the id to the station entries and then to the alert entries; the first gives no answer
// that would stop the second. Once DetachTrayMenu has run, only the alert part is left.
void TrayController::OpenMenuEntry(int id) {
    if (menu_.commandsRouted) traymenu::OpenStationEntry(program_, id);
    OpenAlertEntry(id);
}

void TrayController::OpenNationalAlerts() {
    OpenLink(weblinks::NationalAlertMapUrl(program_.addresses, program_.stations));
}

void TrayController::ShowAbout() { Call(program_.hooks.showAbout); }

void TrayController::OpenSupportForums() {
    OpenLink(weblinks::SupportForumsUrl(program_.addresses));
}

void TrayController::OpenBugReport() { OpenLink(weblinks::BugReportUrl(program_.addresses)); }

void TrayController::OpenMakerHome() { OpenLink(weblinks::MakerHomeUrl(program_.addresses)); }

void TrayController::OpenSupportMaker() { OpenLink(weblinks::SupportMakerUrl(program_.addresses)); }

void TrayController::OpenLink(const QString& address) {
    weblinks::OpenUrl(program_.seams, address);
}

// Closing this window ends the whole program. Station entries are cut off at once, while the exit
// itself waits for exitTimer and so runs after this event has been handled.
void TrayController::closeEvent(QCloseEvent* event) {
    DetachTrayMenu();
    RequestExit();
    event->accept();
}

// With a delay of 400 ms, clicks at 0 and 250 ms give one double-click action, because the second
// finds the timer running. Clicks at 0 and 500 ms give two single-click actions, each at the end
// of its own wait.
void TrayController::OnTrayClicked() {
    if (singleClickTimer.isActive()) return PerformDoubleClickAction();
    // Read at every click, so a changed delay counts from the next click on; the 200 ms from
    // SetUpTimers is only a starting value.
    singleClickTimer.setInterval(program_.trayActions.singleClickDelayMs);
    singleClickTimer.start();
}

// A double click after the single-click time is over has nothing left to cancel.
void TrayController::OnTrayDoubleClicked() {
    if (singleClickTimer.isActive()) PerformDoubleClickAction();
}

void TrayController::OnTrayMenuRequested() { ShowPopupMenu(); }

// Stopping the timer first cancels the pending single-click action. It also means that a host
// reporting the same gesture as a second click and then a double click gets the action once, since
// OnTrayDoubleClicked finds the timer idle.
void TrayController::PerformDoubleClickAction() {
    singleClickTimer.stop();
    PerformAction(program_.trayActions.doubleClickAction);
}

// Handling pending events can itself open the menu, so visibility is tested after that. exec()
// runs its own event loop and returns when the menu has closed; the timers go on firing meanwhile.
void TrayController::ShowPopupMenu() {
    QCoreApplication::processEvents();
    PrepareMenu();
    if (popupMenu_->isVisible()) return;
    popupMenu_->exec(QCursor::pos());
}

// However the menu opens (at the pointer, or drawn by a StatusNotifierItem host), the user
// has looked.
void TrayController::PrepareMenu() {
    Acknowledge();
    // With no alert entries the "(No Alerts Available)" line becomes the default action; null
    // removes that mark again once there are some.
    popupMenu_->setDefaultAction(program_.alerts.alertEntryCount == 0 ? menu_.noAlertsItem
                                                                      : nullptr);
}

// Compares the stored label with the known actions. Any other label does nothing, and neither does
// the visit to the maker when no site address is set.
void TrayController::PerformAction(const QString& label) {
    if (label == clickactions::kViewNationalAlerts)
        OpenLink(weblinks::NationalAlertMapUrl(program_.addresses, program_.stations));
    else if (label == clickactions::kOpenOptions)
        ShowOptions();
    else if (label == clickactions::kVisitMaker && !program_.addresses.makerSiteUrl.isEmpty())
        OpenLink(weblinks::MakerHomeUrl(program_.addresses));
}

void TrayController::SingleClickTimeOver() {
    singleClickTimer.stop();
    PerformAction(program_.trayActions.singleClickAction);
}

void TrayController::OnRetrieveChosen() { Restart(menuClosedTimer); }

void TrayController::ShowOptions() { Call(program_.hooks.showOptions); }

// The check waits for its download with the menu live; a second check must not start
// inside it, since both would use the same transfer files.
void TrayController::CheckForNewVersion() {
    QAction* item = menu_.checkForNewVersionItem;
    item->setEnabled(false);
    Call(program_.hooks.checkForNewVersion);
    item->setEnabled(true);
}

void TrayController::RequestExit() { Restart(exitTimer); }

// The item stays disabled for the whole pass, so the menu cannot ask for a second one inside it.
// Events are processed once so that the disabled state can take effect before the pass begins.
// Passing true asks for errors to be shown, since the user started this pass; the automatic ones
// pass false.
void TrayController::RetrieveChosenInMenu() {
    menuClosedTimer.stop();
    QAction* item = menu_.retrieveItem;
    item->setEnabled(false);
    QCoreApplication::processEvents();
    RetrieveAlerts(true);
    item->setEnabled(true);
}

void TrayController::OnStartupRetrievalDue() {
    startupRetrievalTimer.stop();
    RetrieveAlerts(false);
}

// Its own timer stops before the count, so it cannot fire again during a pass that handles events.
// The switch is read afterwards, so turning automatic retrieval off during the pass ends the
// chain.
void TrayController::MinuteTick(QTimer& own, QTimer& next) {
    own.stop();
    CountUpdateMinute();
    if (program_.trayActions.autoUpdateOn) next.start();
}

void TrayController::CountUpdateMinute() {
    TrayActionState& state = program_.trayActions;
    ++state.updateMinuteCount;
    const int minutes = clickactions::IntervalMinutes(state.autoUpdateInterval);
    // For an interval of 15 minutes the fifteenth tick brings the count to 15, which is above 14,
    // and the pass runs.
    if (state.updateMinuteCount > minutes - 1) {
        RetrieveAlerts(false);
        // Cleared after the pass, so that the next interval is counted from its end.
        state.updateMinuteCount = 0;
    }
}

// OnTrayHostAppeared calls the trayicon function directly instead, so a returning host does not
// set the stale check back to the start of its interval.
void TrayController::AddTrayIcon() {
    trayicon::AddTrayIcon(program_);
    staleCheckTimer.start();
}

// The outcome is shown first, which includes the first play of the sound; the alarm timer then
// handles only the repeats. The stale check at the end brings the freshness display up to date at
// once and not at the next timeout.
void TrayController::ShowRetrievalOutcome(const RetrievalOutcome& outcome) {
    retrievaldisplay::ShowOutcome(program_, outcome);
    if (outcome.repeatSound &&
        alarmrepeat::Start(program_.alarm, outcome.soundPath, program_.seams.clock->Now()))
        alarmRepeatTimer.start();
    freshnessdisplay::CheckStale(program_, minuteMs_);
}

// A sound that cannot be played is not tried again and again.
void TrayController::RepeatAlarm() {
    // An empty path means that no further play is due. State and timer are then ended together, as
    // in Acknowledge.
    const QString path = alarmrepeat::DueAgain(program_.alarm, program_.seams.clock->Now());
    if (path.isEmpty() || program_.seams.sound->Failed()) {
        alarmrepeat::Stop(program_.alarm);
        alarmRepeatTimer.stop();
        return;
    }
    wavesound::Play(*program_.seams.sound, path);
}

// Runs whenever the menu is prepared and whenever ShowAlertAt opens an alert, so either one
// silences the alarm.
void TrayController::Acknowledge() {
    alarmrepeat::Stop(program_.alarm);
    alarmRepeatTimer.stop();
    trayicon::RestoreNormalIcon(program_);
}

// Starts only one of the pair. The even timer must be standing still, or two chains would run and
// the count would rise twice a minute.
void TrayController::StartAutoUpdate() {
    program_.trayActions.autoUpdateOn = true;
    program_.trayActions.updateMinuteCount = 0;
    oddMinuteTimer.start();
}

// The minute timers stand still during the pass, so no tick inside it queues a second
// one; the next automatic pass comes a whole interval after it.
void TrayController::RunWakePass() {
    oddMinuteTimer.stop();
    evenMinuteTimer.stop();
    RetrieveAlerts(false);
    // Read after the pass, so a change to "never" made while it ran is kept.
    if (program_.trayActions.autoUpdateOn) StartAutoUpdate();
}

// Going from one interval to another only stores the label; the count and the running timer are
// kept. With 10 minutes counted, a change from 30 to 5 starts a pass at the next tick, as 11 is
// above 4.
void TrayController::ApplyAutoUpdateInterval(const QString& label) {
    TrayActionState& state = program_.trayActions;
    state.autoUpdateInterval = label;
    const bool never = label == clickactions::kNever;
    if (!never && !state.autoUpdateOn) {
        StartAutoUpdate();
    } else if (never && state.autoUpdateOn) {
        state.autoUpdateOn = false;
        oddMinuteTimer.stop();
        evenMinuteTimer.stop();
    }
}

void TrayController::ScheduleStartupRetrieval() { startupRetrievalTimer.start(); }

void TrayController::RetrieveAlerts(bool showErrors) {
    Call(program_.hooks.retrieveAlerts, showErrors);
}

void TrayController::SetUpTrayMenu() { traymenu::SetUpTrayMenu(menu_, popupMenu_); }

void TrayController::RebuildStationMenu() { traymenu::RebuildStationMenu(program_, menu_); }

// Start-up and every finished pass come here: an alert that ended meanwhile is not shown.
void TrayController::RebuildAlertMenu() { ShowAlertsInForce(true); }

// The clock is asked again on every firing, so a clock set back removes nothing early.
void TrayController::OnAlertEndDue() { ShowAlertsInForce(false); }

// Drops ended alerts, brings menu, notices and icon into line, then sets the timer for the next
// end. The timer is stopped first, so one wait at most is pending.
void TrayController::ShowAlertsInForce(bool rebuildMenu) {
    alertEndsTimer.stop();
    // One reading of the clock serves both the sweep and the wait, so no alert can end unnoticed
    // between the two.
    const QDateTime now = program_.seams.clock->Now();
    const alertexpiry::Sweep sweep = alertexpiry::RemoveEndedAlerts(program_.settings, now);
    // A firing that removed nothing leaves the menu as it is; a finished pass needs the rebuild
    // even then, since its alerts may be new.
    if (rebuildMenu || sweep.removed > 0) traymenu::RebuildAlertMenu(program_, menu_);
    trayicon::WithdrawEndedNotices(program_);
    // The tip keeps the last pass's time, as after a pass that found no alerts.
    if (sweep.removed > 0 && sweep.remaining == 0) trayicon::RestoreNormalIcon(program_);
    // Without a value the timer stays stopped until the next RebuildAlertMenu.
    if (const auto wait = alertexpiry::WaitBeforeCheck(now, sweep.nextEnd, alertEndsMaxWaitMs_))
        alertEndsTimer.start(*wait);
}

void TrayController::RemoveTrayIcon() { trayicon::RemoveTrayIcon(program_); }

void TrayController::DetachTrayMenu() { menu_.commandsRouted = false; }

void TrayController::StopWatchingTrayHost() { watchingTrayHost_ = false; }

QIcon TrayController::NotificationIcon() const { return program_.trayIcon.alertPicture; }

// An icon made anew keeps the alert picture while the alert has not been seen.
void TrayController::OnTrayHostAppeared() {
    if (watchingTrayHost_) trayicon::AddTrayIcon(program_);
}

void TrayController::OnNotificationAction(const QString& alertId) { ShowAlert(alertId); }

void TrayController::ShowAlert(const QString& alertId) { ShowAlertAt(alertId, {}); }

// The code is empty when the call comes through ShowAlert, which has only the id; a menu entry
// supplies both.
void TrayController::ShowAlertAt(const QString& alertId, const QString& code) {
    Acknowledge();
    alertWindows_.Show(program_, alertId, this, code);
}

AlertHistoryWindow* TrayController::ShowAlertHistory() {
    // The QPointer becomes null when the window is destroyed, and a new one is then made. A window
    // that was merely hidden is used again.
    if (!historyWindow_) {
        historyWindow_ = new AlertHistoryWindow(
            program_,
            [this](const alerthistory::HistoryEntry& entry) {
                // Goes round ShowAlertAt, so reading an old alert from the history neither stops
                // the alarm nor changes the tray picture.
                alertWindows_.Show(program_, entry.alert, entry.place, this);
            },
            this);
    }
    historyWindow_->show();
    // show() does nothing for a window that is already visible, so raising and activating it bring
    // it out from behind others.
    historyWindow_->raise();
    historyWindow_->activateWindow();
    return historyWindow_;
}

// An alert with something to read opens its own window; one with only a title has nothing
// more to show, so it keeps opening the weather site's page.
void TrayController::OpenAlertEntry(int id) {
    if (program_.alerts.alertEntryCount <= 0) return;
    // Station ids arrive here too, because OpenMenuEntry offers every id to both sides. When no
    // stored alert is found and the code is empty, nothing opens.
    const QString alertId = AlertIdForEntry(program_, id);
    const QString code = AlertCodeForEntry(program_, id);
    const auto alert = alertdetails::FindStoredAlert(program_.settings, alertId, code);
    if (alert && alertdetails::HasAlertText(*alert)) return ShowAlertAt(alertId, code);
    if (!code.isEmpty()) OpenLink(AlertPageUrl(program_.addresses, code));
}

void TrayController::RunExitSequence() {
    // The timer would otherwise fire again and could enter the sequence a second time if it lets
    // events through.
    exitTimer.stop();
    exitsequence::Run(program_.hooks, program_.trayIcon, *program_.seams.speech, instance_, *this,
                      endProcess_);
}

}  // namespace sb
