#pragma once
#include <functional>
#include <optional>

#include "program/Program.h"

namespace sb {
class SingleInstance;
class TrayWindow;
}  // namespace sb

namespace sb::startup {

// What the start-up asks of the disk before anything else: whether another copy runs (else
// the instance lock is taken) and, for a first copy whose arguments do not choose the INI
// file, the per-user store with the storage probe's write made. Both wait for the disk,
// so the program makes them on a thread of its own while it connects to the display.
struct StartChecks {
    bool anotherInstance = false;
    std::optional<SettingsState> probedStore;
};
StartChecks CheckStart(SingleInstance& instance, const QStringList& arguments,
                       const QString& userStorePath);

// The whole start-up: a second start only requests the exit; otherwise every step runs in
// its order, each failure skipped. The message loop follows.
void Main(Program& program, TrayWindow& tray, SingleInstance& instance);
// The same, with the checks made elsewhere: awaitChecks gives them when Main needs them.
void Main(Program& program, TrayWindow& tray, SingleInstance& instance,
          const std::function<StartChecks()>& awaitChecks);

// The running version, major.minor.revision.
QString RunningVersion();

// Start-up steps that need no window; Main runs them in their order.
// The INI file or the per-user store.
void SettleStorageMode(SettingsState& settings, const QStringList& arguments,
                       const QString& programFolder);
// The user-files folder and its copies.
void SettleUserFiles(UserFilesState& files, SettingsState& settings, const QString& programFolder);
void ReadClickActions(TrayActionState& actions, SettingsState& settings);
// Label only; the tray starts the timer.
void ReadAutoUpdateInterval(TrayActionState& actions, SettingsState& settings,
                            const AddressSettings& addresses);
void LoadKnownAlerts(AlertState& alerts, SettingsState& settings);
// The last good pass of an earlier run, as stored, and `now` as when this run began watching.
void LoadLastGoodPass(FreshnessState& freshness, SettingsState& settings, const QDateTime& now);
void WriteVersion(SettingsState& settings);
void ReadDoubleClickTime(TrayActionState& actions);
// Icon files named by the settings replace the built-in pictures; "default" names none.
void LoadIconFiles(TrayIconState& icons, SettingsState& settings);
void LoadStations(StationListState& stations, const UserFilesState& files);
// Starts the start-up retrieval at once or through the 30-second delay, as asked.
void StartUpRetrieval(Program& program, TrayWindow& tray);
// Counts the start; true when this is the first start (the first-run question is due).
bool CountRun(SettingsState& settings);
// Asks the first-run question; on Yes the Options dialog opens and this waits for it.
void AskFirstRunQuestion(SettingsState& settings, UserPrompts& prompts, const ProgramHooks& hooks);

inline const QString kFirstRunQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("sb::startup",
                      "It looks like this is your first time using Stormbell Alerts.\r\n\r\n"
                      "Would you like to set up the Options now?"));

}  // namespace sb::startup
