#pragma once
#include "alerts/AlarmRepeat.h"
#include "alerts/AlertExpiry.h"

namespace sb {

// The intervals of the tray window's timers. Tests shorten them; the program uses these.
struct TimerIntervals {
    int minuteMs = 60000;  // TimerUpdate1, TimerUpdate2; the unit of the stale age
    int staleCheckMs = 0;  // staleCheckTimer; 0: a minute
    int alarmRepeatMs = alarmrepeat::kRepeatSeconds * 1000;  // alarmRepeatTimer
    int retrieverDelayMs = 30000;                            // TimerRetrieverDelay
    int menuClosedMs = 1;                                    // menuClosedTimer
    int unloadMs = 1;                                        // TimerUnload
    // TimerAlertEnds' longest wait: its interval is an int, and a far end is reached in steps.
    int alertEndsMaxWaitMs = alertexpiry::kMaxWaitMs;
};

}  // namespace sb
