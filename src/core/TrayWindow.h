#pragma once
#include <QString>

namespace sb {

// What start-up and the exit sequence need of the hidden tray window; the window itself
// lives in the tray layer.
class TrayWindow {
public:
    virtual ~TrayWindow() = default;
    virtual void RequestExit() = 0;  // requests the deferred exit
    virtual void AddTrayIcon() = 0;
    // Takes the label as the interval; starts the minute timers unless it is "Never".
    virtual void ApplyAutoUpdateInterval(const QString& label) = 0;
    virtual void ScheduleStartupRetrieval() = 0;  // the delayed start-up retrieval
    virtual void SetUpTrayMenu() = 0;
    virtual void RebuildStationMenu() = 0;
    virtual void RebuildAlertMenu() = 0;
    // Opens the window of the stored alert with this id, as choosing it in the menu does.
    virtual void ShowAlert(const QString& alertId) = 0;

    // Window-level steps of the exit sequence.
    virtual void RemoveTrayIcon() = 0;
    virtual void DetachTrayMenu() = 0;
    virtual void StopWatchingTrayHost() = 0;
};

}  // namespace sb
