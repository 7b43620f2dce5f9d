#pragma once
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/TrayBackend.h"

namespace sb {

// The tray icon's view and its pictures.
struct TrayIconState {
    TrayIconView shown;  // as last handed to the tray
    bool alertPictureShown = false;
    bool added = false;
    QIcon normalPicture;         // normal picture in use
    QIcon alertPicture;          // alert picture in use
    QIcon builtInAlertPicture;   // built-in alert picture, never changed
    QIcon builtInNormalPicture;  // built-in normal picture, never changed
    // The pictures in use with the stale badge, drawn once for each picture they come from.
    QIcon staleNormal, staleAlert;
    qint64 staleNormalOf = 0, staleAlertOf = 0;  // cache keys of those pictures
    QStringList noticedAlerts;                   // alerts whose notification may still be on screen
};

// Click actions and automatic retrieval, held in memory.
struct TrayActionState {
    QString singleClickAction;
    QString doubleClickAction;
    QString autoUpdateInterval;
    bool autoUpdateOn = false;
    qint16 updateMinuteCount = 0;
    int singleClickDelayMs = 200;
};

}  // namespace sb
