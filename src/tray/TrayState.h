#pragma once
#include <QIcon>
#include <QString>

#include "platform/TrayBackend.h"

namespace sb {

// The tray icon record and its pictures.
struct TrayIconState {
    TrayRecord TrayIconData;
    bool AlertIconShown = false;
    bool added = false;
    QIcon ImageIcon;       // normal picture in use
    QIcon ImageIcon2;      // alert picture in use
    QIcon ImageOriginal2;  // built-in alert picture, never changed
    QIcon WindowIcon;      // built-in normal picture, never changed
};

// Click actions and automatic retrieval, held in memory.
struct TrayActionState {
    QString SingleClickAction;
    QString DoubleClickAction;
    QString AutoUpdateInterval;
    bool AutoUpdateOn = false;
    qint16 UpdateMinuteCount = 0;
    int singleClickDelayMs = 200;
};

}  // namespace sb
