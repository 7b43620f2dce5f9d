#pragma once
#include "program/Program.h"
#include "tray/MessageWindow.h"

class QMenu;

// The program-built parts of the tray popup menu and the procedure that routes their
// commands: alert entries at the top, the "View Weather" station submenu.
namespace sb::modTrayMenu {

inline const QString kViewWeather =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::modTrayMenu", "View Weather"));
inline constexpr int kWeatherPosition = 4;  // counted with "(No Alerts Available)" present

// trayPopup is the designed menu; program.trayMenu.mnuAlertsAvailable must be set.
void InitTrayMenus(MessageWindow& window, QMenu* trayPopup);
void RebuildStationMenu(Program& program);
void RebuildAlertMenu(Program& program);
void RemoveAlertEntries(Program& program);
qintptr TrayMenuWindowProc(MessageWindow& window, quint32 message, qintptr wParam, qintptr lParam);
// Puts the procedure back that InitTrayMenus replaced; nothing when it was never installed.
void RestoreWindowProc(MessageWindow& window);

}  // namespace sb::modTrayMenu
