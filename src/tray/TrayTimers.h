#pragma once

namespace sb {

// The intervals of the tray window's timers. Tests shorten them; the program uses these.
struct TimerIntervals {
    int minuteMs = 60000;          // TimerUpdate1, TimerUpdate2
    int retrieverDelayMs = 30000;  // TimerRetrieverDelay
    int fireEventMs = 1;           // TimerFireEvent
    int unloadMs = 1;              // TimerUnload
};

}  // namespace sb
