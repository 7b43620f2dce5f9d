#pragma once
#include <QProcess>
#include <memory>

#include "support/TestEnvironment.h"

namespace sb::test {

// A session bus daemon of the test's own, in the isolated root, for as long as it lives;
// DBUS_SESSION_BUS_ADDRESS points at it meanwhile. Qt keeps the first session bus it
// connects to, so a test process makes one before anything talks to D-Bus.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    bool Running() const { return daemon_.state() == QProcess::Running; }

private:
    QProcess daemon_;
    std::unique_ptr<EnvGuard> address_;
};

}  // namespace sb::test
