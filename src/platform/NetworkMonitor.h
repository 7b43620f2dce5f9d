#pragma once

namespace sb {

// Whether the system reports an Internet connection.
class NetworkMonitor {
public:
    virtual ~NetworkMonitor() = default;
    virtual bool Reachable() = 0;
};

// For a run that never holds downloads back.
class AlwaysReachable final : public NetworkMonitor {
public:
    bool Reachable() override { return true; }
};

}  // namespace sb
