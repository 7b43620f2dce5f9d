#pragma once
#include <QString>

#include "program/Program.h"

// The notification-area icon: its view, handed whole to the tray backend each time.
namespace sb::trayicon {

inline const QString kProgramTip = QStringLiteral("Stormbell Alerts");

void AddTrayIcon(Program& program);
// A critical balloon has no time-out: it stays until it is closed.
void ShowTrayBalloon(Program& program, const QString& text, const QString& title = kProgramTip,
                     const BalloonExtras& extras = {});
void RemoveTrayIcon(Program& program);
void RefreshTrayIcon(Program& program);
void ShowAlertIcon(Program& program);
void RestoreNormalIcon(Program& program);
void SetTrayTip(Program& program, const QString& text);
// The picture of the alert flag, with or without the badge as the alerts' age now asks.
void RedrawStaleMark(Program& program);
// The tip: the last pass's time, or why the alerts are not current, then the stations the
// source does not know.
void ShowLastUpdatedTip(Program& program, const QString& dateTime);
// Closes the notifications of alerts that have left the stored list.
void WithdrawEndedNotices(Program& program);

}  // namespace sb::trayicon
