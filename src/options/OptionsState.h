#pragma once
#include <QString>
#include <QStringList>

namespace sb {

// State of one Options dialog; the pages share it with the dialog.
struct OptionsState {
    bool stationsChanged = false;
    bool optionsChanged = false;
    bool generalChanged = false;
    bool internetChanged = false;
    bool trayIconChanged = false;
    bool trayAlertsChanged = false;
    bool alertFiltersChanged = false;
    bool iconChanged = false;
    QString newIcon;
    bool alertIconChanged = false;
    QString newAlertIcon;
    bool loaded = false;
    bool storeLocationChanged = false;
    // Messages a save step has for the user; shown once the settings are written.
    QStringList notices;
};

}  // namespace sb
