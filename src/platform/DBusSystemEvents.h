#pragma once
#include <memory>

#include "platform/SystemEvents.h"

namespace sb::platform {

// logind's wake and NetworkManager's state changes on the system bus (the one
// DBUS_SYSTEM_BUS_ADDRESS names, when set). A service that is not on the bus reports nothing.
class DBusSystemEvents final : public SystemEvents {
public:
    DBusSystemEvents();
    ~DBusSystemEvents() override;
    DBusSystemEvents(const DBusSystemEvents&) = delete;
    DBusSystemEvents& operator=(const DBusSystemEvents&) = delete;

    void SetListener(SystemEventsListener* listener) override;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace sb::platform
