#pragma once
#include <QDateTime>
#include <QString>

#include "program/AlertState.h"

// The sound of a grave new alert, repeated until the user looks (opens the menu, the
// notification or the alert) or for a bounded time.
namespace sb::alarmrepeat {

inline constexpr int kRepeatSeconds = 20;
inline constexpr int kLimitMinutes = 10;

// Starts repeating `soundPath` from `now`; a repeat already running goes on as it was.
// False when nothing started.
bool Start(AlarmState& alarm, const QString& soundPath, const QDateTime& now);
// The sound to play again at `now`; empty, and the repeat over, once its time is up.
QString DueAgain(AlarmState& alarm, const QDateTime& now);
void Stop(AlarmState& alarm);
bool Running(const AlarmState& alarm);

}  // namespace sb::alarmrepeat
