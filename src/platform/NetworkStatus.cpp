#include "platform/NetworkStatus.h"

#include <QNetworkInformation>

namespace sb::platform {

NetworkState CurrentNetworkState() {
    // Loading is cheap after the first call: Qt keeps the backend for the process.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return NetworkState::Unknown;
    switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Disconnected:
            return NetworkState::Offline;
        case QNetworkInformation::Reachability::Local:
        case QNetworkInformation::Reachability::Site:
            return NetworkState::LocalOnly;
        case QNetworkInformation::Reachability::Online:
            return NetworkState::Online;
        case QNetworkInformation::Reachability::Unknown:
            break;
    }
    return NetworkState::Unknown;
}

bool CountsAsReachable(NetworkState state) {
    return state == NetworkState::Online || state == NetworkState::Unknown;
}

bool NetworkReachable() { return CountsAsReachable(CurrentNetworkState()); }

}  // namespace sb::platform
