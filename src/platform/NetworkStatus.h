#pragma once
#include <QtGlobal>

#include "platform/NetworkMonitor.h"

namespace sb::platform {

// Reachability the system reports, as far as the program cares.
enum class NetworkState { Unknown, Offline, LocalOnly, Online };

// True unless the system says there is no Internet connection. When no backend can tell
// (no network manager on the bus), downloads are not held back.
bool NetworkReachable();
bool CountsAsReachable(NetworkState state);
NetworkState CurrentNetworkState();
// The meaning of one of NetworkManager's NMState values.
NetworkState StateFromNm(uint nmState);

class SystemNetworkMonitor final : public NetworkMonitor {
public:
    bool Reachable() override { return NetworkReachable(); }
};

}  // namespace sb::platform
