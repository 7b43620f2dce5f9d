#pragma once
#include "program/Program.h"

class QMenu;

// The program-built parts of the tray popup menu: alert entries at the top, the
// "View Weather" station submenu.
namespace sb::traymenu {

inline const QString kViewWeather =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::traymenu", "View Weather"));
inline constexpr int kWeatherPosition = 4;  // counted with "(No Alerts Available)" present

// trayPopup is the designed menu; program.trayMenu.noAlertsItem must be set.
void SetUpTrayMenu(Program& program, QMenu* trayPopup);
void RebuildStationMenu(Program& program);
void RebuildAlertMenu(Program& program);
void RemoveAlertEntries(Program& program);
// "Add New Station..." or a station's page; other ids are not the station menu's.
void OpenStationEntry(Program& program, int id);

}  // namespace sb::traymenu
