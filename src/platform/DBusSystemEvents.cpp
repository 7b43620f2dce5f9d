#include "platform/DBusSystemEvents.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>

#include "platform/NetworkStatus.h"

namespace sb::platform {
namespace dbus {

// Qt connects a declared signal of an interface to the bus signal of the same name and
// arguments, so the watch connects to member functions, not to slot names.
class LogindManager final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    explicit LogindManager(const QDBusConnection& bus)
        : QDBusAbstractInterface("org.freedesktop.login1", "/org/freedesktop/login1",
                                 "org.freedesktop.login1.Manager", bus, nullptr) {}
Q_SIGNALS:
    void PrepareForSleep(bool start);  // false: the system has woken
};

class NetworkManagerRoot final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    explicit NetworkManagerRoot(const QDBusConnection& bus)
        : QDBusAbstractInterface("org.freedesktop.NetworkManager",
                                 "/org/freedesktop/NetworkManager",
                                 "org.freedesktop.NetworkManager", bus, nullptr) {}
Q_SIGNALS:
    void StateChanged(uint state);
};

}  // namespace dbus

// Only the global state counts as connected; local and site connectivity do not reach the
// feed, as for the reachability check.
struct DBusSystemEvents::Watch {
    QDBusConnection bus = QDBusConnection::systemBus();
    dbus::LogindManager logind{bus};
    dbus::NetworkManagerRoot networkManager{bus};
    SystemEventsListener* listener = nullptr;
    bool connected = CurrentNetworkState() == NetworkState::Online;

    void OnSleepChange(bool start) {
        if (!start && listener) listener->OnWokeFromSleep();
    }
    void OnNetworkState(uint state) {
        const bool wasConnected = connected;
        connected = StateFromNm(state) == NetworkState::Online;
        if (connected && !wasConnected && listener) listener->OnNetworkUp();
    }
};

DBusSystemEvents::DBusSystemEvents() {
    start_.setSingleShot(true);
    QObject::connect(&start_, &QTimer::timeout, &start_, [this] { StartWatching(); });
    start_.start(0);
}

void DBusSystemEvents::StartWatching() {
    watch_ = std::make_unique<Watch>();
    Watch* watch = watch_.get();
    watch->listener = listener_;
    QObject::connect(&watch->logind, &dbus::LogindManager::PrepareForSleep, &watch->logind,
                     [watch](bool start) { watch->OnSleepChange(start); });
    QObject::connect(&watch->networkManager, &dbus::NetworkManagerRoot::StateChanged,
                     &watch->networkManager, [watch](uint state) { watch->OnNetworkState(state); });
}

DBusSystemEvents::~DBusSystemEvents() = default;

void DBusSystemEvents::SetListener(SystemEventsListener* listener) {
    listener_ = listener;
    if (watch_) watch_->listener = listener;
}

}  // namespace sb::platform

#include "DBusSystemEvents.moc"
