#pragma once

namespace sb {

// Whether the system reports an Internet connection.
class NetworkMonitor {
public:
    virtual ~NetworkMonitor() = default;
    virtual bool Reachable() = 0;
};

}  // namespace sb
