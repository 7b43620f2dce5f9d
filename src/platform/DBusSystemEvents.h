#pragma once
#include <QTimer>
#include <memory>

#include "platform/SystemEvents.h"

namespace sb::platform {

// logind's wake and NetworkManager's state changes on the system bus (the one
// DBUS_SYSTEM_BUS_ADDRESS names, when set). A service that is not on the bus reports nothing.
// The bus is asked from the first turn of the event loop on: connecting to it and asking
// the services is start-up time that the tray icon does not need.
class DBusSystemEvents final : public SystemEvents {
public:
    DBusSystemEvents();
    ~DBusSystemEvents() override;
    DBusSystemEvents(const DBusSystemEvents&) = delete;
    DBusSystemEvents& operator=(const DBusSystemEvents&) = delete;

    void SetListener(SystemEventsListener* listener) override;

private:
    struct Watch;
    void StartWatching();

    std::unique_ptr<Watch> watch_;
    SystemEventsListener* listener_ = nullptr;
    QTimer start_;
};

}  // namespace sb::platform
