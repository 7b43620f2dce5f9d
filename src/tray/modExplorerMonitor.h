#pragma once
#include "tray/MessageWindow.h"

// Puts the tray icon back when a tray host appears again ("TaskbarCreated").
namespace sb::modExplorerMonitor {

inline const QString kProcProperty = QStringLiteral("ExSubClassProc");
inline const QString kPtrProperty = QStringLiteral("ExSubClassPtr");
inline const QString kTaskbarCreated = QStringLiteral("TaskbarCreated");

void StartExplorerMonitor(MessageWindow& window);
qintptr ExplorerMonitorProc(MessageWindow& window, quint32 message, qintptr wParam, qintptr lParam);
void StopExplorerMonitor(MessageWindow& window);

}  // namespace sb::modExplorerMonitor
