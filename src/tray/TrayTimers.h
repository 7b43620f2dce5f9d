#pragma once
#include "alerts/AlarmRepeat.h"
#include "alerts/AlertExpiry.h"

namespace sb {

// The intervals of the tray window's timers. Tests shorten them; the program uses these.
struct TimerIntervals {
    int minuteMs = 60000;  // oddMinuteTimer, evenMinuteTimer; the unit of the stale age
    int staleCheckMs = 0;  // staleCheckTimer; 0: a minute
    int alarmRepeatMs = alarmrepeat::kRepeatSeconds * 1000;  // alarmRepeatTimer
    int startupRetrievalMs = 30000;                          // startupRetrievalTimer
    int menuClosedMs = 1;                                    // menuClosedTimer
    int exitMs = 1;                                          // exitTimer
    // alertEndsTimer' longest wait: its interval is an int, and a far end is reached in steps.
    int alertEndsMaxWaitMs = alertexpiry::kMaxWaitMs;
};

}  // namespace sb
