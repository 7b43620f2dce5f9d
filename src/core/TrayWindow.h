#pragma once

namespace sb {

// What start-up needs of the hidden tray window; the window itself lives in the tray layer.
class TrayWindow {
public:
    virtual ~TrayWindow() = default;
    virtual void mnuExit_Click() = 0;  // requests the deferred exit
    virtual void AddTrayIcon() = 0;
    virtual void StartAutoUpdate() = 0;      // AutoUpdateOn, count 0, first minute timer
    virtual void StartRetrieverDelay() = 0;  // the delayed start-up retrieval
    virtual void RetrieveAlerts(bool showErrors) = 0;
    virtual void InitTrayMenus() = 0;
    virtual void RebuildStationMenu() = 0;
    virtual void RebuildAlertMenu() = 0;
};

}  // namespace sb
