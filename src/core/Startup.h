#pragma once
#include "program/Program.h"

namespace sb {
class SingleInstance;
class TrayWindow;
}  // namespace sb

namespace sb::startup {

// The whole start-up: a second start only requests the exit; otherwise every step runs in
// its order, each failure skipped. The message loop follows.
void Main(Program& program, TrayWindow& tray, SingleInstance& instance);

// The running version, major.minor.revision.
QString RunningVersion();

// Start-up steps that need no window; Main runs them in their order.
void SettleStorageMode(Program& program);  // the INI file or the per-user store
void SettleUserFiles(Program& program);    // the user-files folder and its copies
void ReadClickActions(Program& program);
void ReadAutoUpdateInterval(Program& program);  // label only; the tray starts the timer
void LoadKnownAlerts(Program& program);
// The last good pass of an earlier run, as stored, and when this run began watching.
void LoadLastGoodPass(Program& program);
void WriteVersion(Program& program);
void ReadDoubleClickTime(Program& program);
// Icon files named by the settings replace the built-in pictures; "default" names none.
void LoadIconFiles(Program& program);
void LoadStations(Program& program);
// Starts the start-up retrieval at once or through the 30-second delay, as asked.
void StartUpRetrieval(Program& program, TrayWindow& tray);
// Counts the start; true when this is the first start (the first-run question is due).
bool CountRun(Program& program);
// Asks the first-run question; on Yes the Options dialog opens and this waits for it.
void AskFirstRunQuestion(Program& program);

inline const QString kFirstRunQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("sb::startup",
                      "It looks like this is your first time using Stormbell Alerts.\r\n\r\n"
                      "Would you like to set up the Options now?"));

}  // namespace sb::startup
