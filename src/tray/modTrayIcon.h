#pragma once
#include <QString>

#include "program/Program.h"

// The notification-area icon: one record, handed whole to the tray backend each time.
namespace sb::modTrayIcon {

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
void ShowLastUpdatedTip(Program& program, const QString& dateTime);

}  // namespace sb::modTrayIcon
