#pragma once

namespace sb {

// What the system reports about sleep and the network, handed to the one who listens.
class SystemEventsListener {
public:
    virtual ~SystemEventsListener() = default;
    virtual void OnWokeFromSleep() = 0;
    // The Internet connection is there again after it was not.
    virtual void OnNetworkUp() = 0;
};

// The interval timer does not count the time asleep, so the tray hears of a wake or a
// reconnect through this.
class SystemEvents {
public:
    virtual ~SystemEvents() = default;
    // Replaces the listener; null stops the reports.
    virtual void SetListener(SystemEventsListener* listener) = 0;
};

}  // namespace sb
