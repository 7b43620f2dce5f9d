#pragma once
#include <QList>

#include "program/Program.h"

class QAction;
class QMenu;

namespace sb {

// The popup menu's handles, kept by the tray controller that builds the menu.
struct TrayMenu {
    QMenu* popup = nullptr;
    QMenu* weatherSubmenu = nullptr;
    QAction* noAlertsItem = nullptr;  // "(No Alerts Available)"
    QAction* retrieveItem = nullptr;
    QAction* checkForNewVersionItem = nullptr;
    QList<QAction*> alertEntries;  // in menu order, below the placeholder
    bool commandsRouted = false;   // station entries answer from set-up until the exit
};

}  // namespace sb

// The program-built parts of the tray popup menu: alert entries at the top, the
// "View Weather" station submenu.
namespace sb::traymenu {

inline const QString kViewWeather =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::traymenu", "View Weather"));
inline constexpr int kWeatherPosition = 4;  // counted with "(No Alerts Available)" present

// trayPopup is the menu with its fixed items; menu.noAlertsItem must be set.
void SetUpTrayMenu(TrayMenu& menu, QMenu* trayPopup);
void RebuildStationMenu(Program& program, TrayMenu& menu);
void RebuildAlertMenu(Program& program, TrayMenu& menu);
void RemoveAlertEntries(Program& program, TrayMenu& menu);
// "Add New Station..." or a station's page; other ids are not the station menu's.
void OpenStationEntry(Program& program, int id);

}  // namespace sb::traymenu
