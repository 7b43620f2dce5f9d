/*
 * Starts a dbus-daemon on a socket in the isolated root and stops it again on destruction.
 */
#include "support/PrivateSessionBus.h"

namespace sb::test {

namespace {
constexpr int kStartMs = 10000;
}

PrivateSessionBus::PrivateSessionBus() {
    const QString socket = IsolatedRoot() + "/session_bus_socket";
    address_ =
        std::make_unique<EnvGuard>("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.toUtf8());
    daemon_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile",
                                  "--address=unix:path=" + socket, "--print-address=1"});
    // The daemon prints its address once it listens, so the first output means clients can
    // connect.
    if (daemon_.waitForStarted()) daemon_.waitForReadyRead(kStartMs);
}

PrivateSessionBus::~PrivateSessionBus() {
    daemon_.terminate();
    daemon_.waitForFinished();
}

}  // namespace sb::test
