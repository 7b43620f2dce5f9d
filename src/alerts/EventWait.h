#pragma once

namespace sb::eventwait {

// Processes pending events until at least `seconds` have passed since the call, on a
// monotonic clock (midnight and clock changes do not matter). Sleeps in an event loop
// between events rather than spinning; 0.000001 is a single pass of event processing.
void WaitSeconds(double seconds);

// n x 10 times: sleep 1 ms, then process pending events. n is a 16-bit count; nothing
// happens for n below 1.
void PumpingSleep(int n);

}  // namespace sb::eventwait
