/*
 * Asks NetworkManager over D-Bus for its state and maps the number to a NetworkState.
 * CountsAsReachable then reduces that to yes or no, letting Unknown pass, so a system without
 * NetworkManager still downloads.
 */
#include "platform/NetworkStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace sb::platform {
namespace {

// NetworkManager's NMState values.
constexpr uint kAsleep = 10;
constexpr uint kDisconnected = 20;
constexpr uint kConnectedLocal = 50;
constexpr uint kConnectedSite = 60;
constexpr uint kConnectedGlobal = 70;
// The call blocks its thread, so this is the longest a caller can be held up by a silent service.
constexpr int kAnswerWithinMs = 500;

}  // namespace

// Asked of NetworkManager on the system bus, as Qt's own network information does, without
// linking Qt Network into the tray program for one question.
NetworkState CurrentNetworkState() {
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.NetworkManager",
                                                       "/org/freedesktop/NetworkManager",
                                                       "org.freedesktop.DBus.Properties", "Get");
    call << QStringLiteral("org.freedesktop.NetworkManager") << QStringLiteral("State");
    const QDBusMessage reply =
        QDBusConnection::systemBus().call(call, QDBus::Block, kAnswerWithinMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return NetworkState::Unknown;
    // The property arrives wrapped in a D-Bus variant. A value that is not a number converts to 0,
    // which StateFromNm maps to Unknown.
    return StateFromNm(reply.arguments().first().value<QDBusVariant>().variant().toUInt());
}

NetworkState StateFromNm(uint nmState) {
    switch (nmState) {
        case kAsleep:
        case kDisconnected:
            return NetworkState::Offline;
        case kConnectedLocal:
        case kConnectedSite:
            return NetworkState::LocalOnly;
        case kConnectedGlobal:
            return NetworkState::Online;
        // Values between those named, such as 40, end here too and therefore count as reachable.
        default:
            return NetworkState::Unknown;
    }
}

bool CountsAsReachable(NetworkState state) {
    return state == NetworkState::Online || state == NetworkState::Unknown;
}

bool NetworkReachable() { return CountsAsReachable(CurrentNetworkState()); }

}  // namespace sb::platform
