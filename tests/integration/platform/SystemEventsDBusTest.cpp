// The D-Bus system events against a private bus named by DBUS_SYSTEM_BUS_ADDRESS, with
// python-dbusmock's logind and NetworkManager on it in place of the system's services.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/DBusSystemEvents.h"
#include "support/TestEnvironment.h"

using namespace sb;
using namespace sb::test;

namespace {

constexpr int kStartMs = 10000;
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kNetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

class Recorder final : public SystemEventsListener {
public:
    void OnWokeFromSleep() override { ++wakes; }
    void OnNetworkUp() override { ++networkUps; }
    int wakes = 0;
    int networkUps = 0;
};

// A bus daemon of the test's own and the two mocks on it; the processes end with it.
class PrivateSystemBus : public ::testing::Test {
protected:
    const QString socket = IsolatedRoot() + "/system_bus_socket";
    const QByteArray address = "unix:path=" + socket.toUtf8();
    EnvGuard systemBus{"DBUS_SYSTEM_BUS_ADDRESS", address};
    QProcess daemon;
    std::vector<std::unique_ptr<QProcess>> mocks;

    void SetUp() override {
        daemon.start("dbus-daemon",
                     {"--session", "--nofork", "--nopidfile",
                      "--address=" + QString::fromUtf8(address), "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon (Debian package dbus) is missing";
        ASSERT_TRUE(daemon.waitForReadyRead(kStartMs)) << daemon.readAllStandardError().data();
        StartMock("logind", kLogind);
        StartMock("networkmanager", kNetworkManager);
    }
    void TearDown() override {
        for (auto& mock : mocks) {
            mock->terminate();
            mock->waitForFinished();
        }
        daemon.terminate();
        daemon.waitForFinished();
    }
    // Debian's python3-dbusmock is a module of the system's Python, whatever else PATH has.
    void StartMock(const QString& templateName, const QString& service) {
        auto& mock = mocks.emplace_back(std::make_unique<QProcess>());
        mock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mock->setStandardOutputFile(QProcess::nullDevice());
        mock->start(SB_SYSTEM_PYTHON, {"-m", "dbusmock", "--system", "--template", templateName});
        ASSERT_TRUE(mock->waitForStarted());
        QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
        ASSERT_NE(bus, nullptr) << "no connection to the private bus";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bus->isServiceRegistered(service).value(); }, kStartMs))
            << "dbusmock (Debian package python3-dbusmock) did not start "
            << qPrintable(templateName);
    }
    // Waits for the answer, and so for the signals the mock sent before it.
    void CallMock(const QString& service, const QString& path, const QString& method,
                  const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, kMockInterface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, kStartMs);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    void EmitPrepareForSleep(bool start) {
        CallMock(kLogind, "/org/freedesktop/login1", "EmitSignal",
                 {"org.freedesktop.login1.Manager", "PrepareForSleep", "b",
                  QVariantList{QVariant::fromValue(QDBusVariant(start))}});
    }
    void SetNetworkState(uint nmState) {
        CallMock(kNetworkManager, "/org/freedesktop/NetworkManager", "SetGlobalConnectionState",
                 {nmState});
    }
};

}  // namespace

TEST_F(PrivateSystemBus, ReportsTheWakeAndEachReturnOfTheGlobalConnection) {
    platform::DBusSystemEvents events;  // the mock starts connected (70)
    Recorder recorder;
    events.SetListener(&recorder);
    QCoreApplication::processEvents();  // the watch starts at the event loop's first turn

    EmitPrepareForSleep(true);
    EmitPrepareForSleep(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.wakes >= 1; }, kStartMs));

    // Already connected: nothing. Connecting, site and local connectivity are still down.
    for (uint state : {70u, 20u, 40u, 60u, 70u, 50u, 70u}) SetNetworkState(state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.networkUps >= 2; }, kStartMs));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(recorder.networkUps, 2);
    EXPECT_EQ(recorder.wakes, 1) << "going to sleep is not a wake";
}
