/*
 * Puts a procedure in front of the message window's own that adds the tray icon again on the
 * registered taskbar message and passes each message on to the procedure saved in the window's
 * properties.
 */
#include "tray/modExplorerMonitor.h"

#include "program/Program.h"
#include "tray/modTrayIcon.h"

namespace sb::modExplorerMonitor {

void StartExplorerMonitor(MessageWindow& window) {
    // A saved procedure means the monitor is already in place; a second installation would store
    // the monitor as its own predecessor and calls would never end.
    if (window.GetProp(kProcProperty) != 0) return;
    window.program().trayMenu.taskbarMessage = window.RegisterMessage(kTaskbarCreated);
    window.SetProp(kProcProperty, ProcToValue(window.GetWindowProc()));
    const WindowProc replaced = window.SetWindowProc(&ExplorerMonitorProc);
    window.SetProp(kPtrProperty, ProcToValue(replaced));
}

qintptr ExplorerMonitorProc(MessageWindow& window, quint32 message, qintptr wParam,
                            qintptr lParam) {
    Program& program = window.program();
    if (message == program.trayMenu.taskbarMessage) modTrayIcon::AddTrayIcon(program);
    return CallWindowProc(ValueToProc(window.GetProp(kProcProperty)), window, message, wParam,
                          lParam);
}

void StopExplorerMonitor(MessageWindow& window) {
    const quintptr previous = window.GetProp(kProcProperty);
    if (previous == 0) return;
    window.SetWindowProc(ValueToProc(previous));
    window.RemoveProp(kProcProperty);
    window.RemoveProp(kPtrProperty);
}

}  // namespace sb::modExplorerMonitor
