// The balloon as our own desktop notification, against python-dbusmock's notification
// server on a private session bus: what Notify carries, and which ActionInvoked reach the
// tray window.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <memory>

#include "platform/QtTrayBackend.h"
#include "support/TestEnvironment.h"
#include "support/TestLanguages.h"

using namespace sb;
using namespace sb::test;

namespace {

// Shows balloons through a QtTrayBackend to a mock notification server and checks, from the
// server's side, what it received. One private session bus lasts for the whole run, while the mock
// and the backend are new for each NotificationServer test, which must call StartServer before it
// uses the backend. Outgoing data is read back from the mock's call log, which MethodCalls unpacks
// and ToNotifyCall turns into named fields. In the other direction the mock emits ActionInvoked,
// and the Recorder keeps the alert ids the backend passes on. The BodyOfServer tests need no bus,
// since they call BodyForServer directly.
constexpr int kStartMs = 10000;
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kAlertId = QStringLiteral("KFWD.TO.W.0012.2026");

// Keeps the alert ids in the order they come, repeats included, so a test can tell one opening
// from two. The other callbacks do nothing.
class Recorder final : public platform::TrayBackendListener {
public:
    QIcon NotificationIcon() const override { return {}; }
    QMenu* ContextMenu() const override { return nullptr; }
    void OnTrayClicked() override {}
    void OnTrayDoubleClicked() override {}
    void OnTrayMenuRequested() override {}
    void OnTrayHostAppeared() override {}
    void OnNotificationAction(const QString& alertId) override { opened << alertId; }
    QStringList opened;
};

// One Notify call as the server received it.
struct NotifyCall {
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    // Notify itself uses -1 for the server's own choice and 0 for no expiry, so -2 marks a call
    // whose arguments were not unpacked.
    int expireTimeout = -2;
};

// Notify takes eight arguments in a fixed order: program name, id to replace, icon, summary, body,
// actions, hints and time-out. The text therefore starts at index 3. With any other count the
// result keeps its default values, and the comparisons in the tests fail instead of reading past
// the end.
NotifyCall ToNotifyCall(const QVariantList& args) {
    NotifyCall call;
    if (args.size() != 8) return call;
    call.summary = args[3].toString();
    call.body = args[4].toString();
    call.actions = args[5].toStringList();
    // Qt leaves a map nested in a variant list as a QDBusArgument, so it has to be unpacked by a
    // cast; the string list and the plain values above convert directly.
    call.hints = qdbus_cast<QVariantMap>(args[6].value<QDBusArgument>());
    call.expireTimeout = args[7].toInt();
    return call;
}

// Null when there is no connection to the bus, which StartServer checks before it uses the result.
QDBusConnectionInterface* Bus() { return QDBusConnection::sessionBus().interface(); }

TrayNotification Balloon(const QString& title, const QString& text, int timeoutMs) {
    return {title, text, timeoutMs};
}

// One bus daemon for the whole process, as Qt keeps the first session bus it connects to.
class PrivateSessionBus final : public ::testing::Environment {
public:
    // The address has to be in the environment before anything asks Qt for the session bus,
    // because Qt reads it when it first connects. Google Test runs this ahead of the first test.
    void SetUp() override {
        const QString socket = IsolatedRoot() + "/session_bus_socket";
        guard_ =
            std::make_unique<EnvGuard>("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.toUtf8());
        // With --nofork the daemon stays the direct child of this process, so that terminate() in
        // TearDown reaches it. The address it prints on standard output is the sign that it is
        // listening, and the wait below is for that output.
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile",
                                      "--address=unix:path=" + socket, "--print-address=1"});
        // A daemon that does not start fails nothing here. StartServer asks Running() and reports
        // it, so the tests that need no bus can still pass.
        if (daemon_.waitForStarted()) daemon_.waitForReadyRead(kStartMs);
    }
    void TearDown() override {
        daemon_.terminate();
        daemon_.waitForFinished();
        guard_.reset();
    }
    static bool Running() { return instance->daemon_.state() == QProcess::Running; }
    static inline PrivateSessionBus* instance = nullptr;

private:
    QProcess daemon_;
    std::unique_ptr<EnvGuard> guard_;
};

// Google Test takes ownership of the environment and deletes it, so nothing here does. Registering
// it in a namespace-scope initializer puts it in place before main runs the tests, and the same
// expression sets the pointer that Running() goes through.
const auto* const kBus =
    ::testing::AddGlobalTestEnvironment(PrivateSessionBus::instance = new PrivateSessionBus);

// Each test starts its own server on the bus, with the capabilities it needs.
class NotificationServer : public ::testing::Test {
protected:
    void TearDown() override {
        server.terminate();
        server.waitForFinished();
        // The next test waits for this same name to appear. If the old server still held it, that
        // wait would end at once, before the new server was ready.
        EXPECT_TRUE(QTest::qWaitFor([] { return !Bus()->isServiceRegistered(kService).value(); },
                                    kStartMs));
    }

    // Debian's python3-dbusmock is a module of the system's Python, whatever else PATH has.
    void StartServer(const QString& capabilities) {
        // A failed ASSERT leaves only this function, not the test that called it. That is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE; without it they would go on with a null
        // backend.
        ASSERT_TRUE(PrivateSessionBus::Running()) << "dbus-daemon (Debian package dbus) is missing";
        ASSERT_NE(Bus(), nullptr) << "no connection to the private bus";
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.setStandardOutputFile(QProcess::nullDevice());
        // The capabilities are one string with blanks between the words: "body actions" becomes
        // {"capabilities": "body actions"} as the template's JSON parameters.
        server.start(SB_SYSTEM_PYTHON,
                     {"-m", "dbusmock", "--session", "--template", "notification_daemon", "-p",
                      QStringLiteral(R"({"capabilities": "%1"})").arg(capabilities)});
        ASSERT_TRUE(server.waitForStarted());
        // A started process is not yet a ready server: Python still has to load the mock and claim
        // the name, so the wait is for the name on the bus.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return Bus()->isServiceRegistered(kService).value(); }, kStartMs))
            << "dbusmock (Debian package python3-dbusmock) did not start";
        // Made only once the name is taken, so that the server is there from the backend's first
        // call on.
        backend = std::make_unique<platform::QtTrayBackend>();
        backend->SetListener(&recorder);
    }

    // Blocks until the mock answers or the time limit passes. An error comes back as an ordinary
    // message, so the callers look at the reply's type.
    QDBusMessage CallMock(const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kMockInterface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, kStartMs);
    }

    // The arguments of every call of `method` the server received, oldest first.
    QList<QVariantList> MethodCalls(const QString& method) {
        const QDBusMessage reply = CallMock("GetMethodCalls", {method});
        QList<QVariantList> calls;
        // A failed call gives an empty list, the same as no calls. The tests that expect calls
        // then fail on the size, and those that poll simply ask again.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return calls;
        // The reply is an array of structures, each a time stamp followed by the argument list.
        // The const matters: QDBusArgument has a reading and a writing beginStructure(), and only
        // a const object selects the reading one.
        const QDBusArgument list = reply.arguments()[0].value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            qulonglong stamp = 0;
            QVariantList args;
            list.beginStructure();
            // The fields can only be read in order, so the stamp is taken out and dropped to get
            // at the arguments.
            list >> stamp >> args;
            list.endStructure();
            calls << args;
        }
        list.endArray();
        return calls;
    }

    QList<NotifyCall> NotifyCalls() {
        QList<NotifyCall> calls;
        for (const QVariantList& args : MethodCalls("Notify")) calls << ToNotifyCall(args);
        return calls;
    }

    QList<uint> CloseCalls() {
        QList<uint> ids;
        // A call without arguments counts as id 0, which no notification has, so it shows up as a
        // wrong id instead of being lost.
        for (const QVariantList& args : MethodCalls("CloseNotification"))
            ids << (args.isEmpty() ? 0u : args[0].toUInt());
        return ids;
    }

    // The ids the server gave out, 1 for the first notification.
    void EmitActionInvoked(uint id, const QString& key) {
        // The signature "us" stands for an unsigned 32-bit id and a string, and the list must hold
        // exactly these types in this order. The reply confirms that the mock emitted the signal;
        // the backend may still need the event loop to run before it hears it.
        const QDBusMessage reply =
            CallMock("EmitSignal", {kService, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                    QVariantList{id, key}});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    // Members are destroyed in reverse order: first the backend, then the recorder it was given as
    // listener, then the process. Keep backend last, or it could outlive its listener.
    QProcess server;
    Recorder recorder;
    std::unique_ptr<platform::QtTrayBackend> backend;
};

// The time-out is both the input and the expected value, as it must reach the server unchanged.
// Urgency is the notification hint's byte: 0 low, 1 normal, 2 critical.
struct WeightCase {
    const char* name;
    bool critical;
    int recordTimeoutMs;
    uchar urgency;
};

class NotificationWeight : public NotificationServer,
                           public ::testing::WithParamInterface<WeightCase> {};

TEST_P(NotificationWeight, CarriesUrgencyTimeOutAndTheShowAlertAction) {
    ASSERT_NO_FATAL_FAILURE(StartServer("body actions"));
    backend->ShowBalloon(
        Balloon("Tornado Warning \u2013 Dallas, TX", "text", GetParam().recordTimeoutMs),
        {GetParam().critical, kAlertId});
    const QList<NotifyCall> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, "Tornado Warning \u2013 Dallas, TX");
    EXPECT_EQ(calls[0].hints.value("urgency").value<uchar>(), GetParam().urgency);
    EXPECT_EQ(calls[0].expireTimeout, GetParam().recordTimeoutMs);
    // The list alternates keys and labels, so these two strings are a single action. "default" is
    // the key servers use for a click on the notification itself.
    EXPECT_EQ(calls[0].actions, QStringList({"default", "Show alert"}));
}

// The critical row pairs urgency 2 with time-out 0, which asks the server to keep the notification
// until it is dismissed.
INSTANTIATE_TEST_SUITE_P(Weights, NotificationWeight,
                         ::testing::Values(WeightCase{"Normal", false, 10000, 1},
                                           WeightCase{"Critical", true, 0, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NotificationServer, OnlyTheDefaultActionOfOurOwnNotificationOpensItsAlert) {
    ASSERT_NO_FATAL_FAILURE(StartServer("body actions"));
    backend->ShowBalloon(Balloon("title", "text", 10000), {false, kAlertId});
    // With exactly one notification sent, its id is 1, and the 7 below is an id this backend was
    // never given.
    ASSERT_EQ(NotifyCalls().size(), 1);
    // Signals of one sender arrive in order: the last one shows the others were heard.
    EmitActionInvoked(7, "default");  // another program's notification
    EmitActionInvoked(1, "other");
    EmitActionInvoked(1, "default");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.opened.isEmpty(); }, kStartMs));
    EXPECT_EQ(recorder.opened, QStringList{kAlertId});
}

// The alert id is passed and the balloon is critical, yet no action may go out, because the server
// lists only "body". The signal is emitted all the same, to show that it opens nothing.
TEST_F(NotificationServer, WithoutAnActionCapabilityNothingIsOfferedOrOpened) {
    ASSERT_NO_FATAL_FAILURE(StartServer("body"));
    backend->ShowBalloon(Balloon("title", "text", 10000), {true, kAlertId});
    const QList<NotifyCall> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].actions.isEmpty());
    EXPECT_EQ(calls[0].hints.value("urgency").value<uchar>(), 2);
    EmitActionInvoked(1, "default");
    // There is no event to wait for when nothing should happen, so the event loop gets 200 ms in
    // which a wrongly accepted signal would arrive.
    QTest::qWait(200);
    EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST_F(NotificationServer, AnAlertThatLeftTheListHasItsNotificationClosed) {
    ASSERT_NO_FATAL_FAILURE(StartServer("body actions"));
    // The warning gets id 1 and the advisory id 2, so the expected {1} also shows that the second
    // notification was left alone.
    backend->ShowBalloon(Balloon("Tornado Warning", "text", 0), {true, kAlertId});
    backend->ShowBalloon(Balloon("Flood Advisory", "text", 10000), {false, "KFWD.FA.Y.0034.2026"});
    ASSERT_EQ(NotifyCalls().size(), 2);
    backend->WithdrawBalloon(kAlertId);
    backend->WithdrawBalloon(kAlertId);  // nothing left to close
    QList<uint> closed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            closed = CloseCalls();
            return !closed.isEmpty();
        },
        kStartMs));
    // The poll above ends at the first close. This pause leaves time for a second one, which the
    // fresh query below would then list.
    QTest::qWait(200);
    EXPECT_EQ(CloseCalls(), QList<uint>{1}) << "the warning's own notification, once";
}

TEST_F(NotificationServer, NewsThatCanWaitIsSentWithLowUrgency) {
    ASSERT_NO_FATAL_FAILURE(StartServer("body"));
    BalloonExtras extras;
    extras.low = true;
    backend->ShowBalloon(Balloon("Alerts are not current", "text", 10000), extras);
    const QList<NotifyCall> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].hints.value("urgency").value<uchar>(), 0);
}

// With no tray at all the program says once, in the user's language, that it needs one.
TEST_F(NotificationServer, WithoutATraySaysSoOnceInTheUsersLanguage) {
    // Must be in place before the message is made, since the expected body is the marked form of
    // the text.
    const MarkingTranslator translator("sb::platform");
    ASSERT_NO_FATAL_FAILURE(StartServer("body"));
    // The private bus carries no tray host, so adding the icon starts the backend's wait for one.
    // The message may come only after that wait, hence the sum of both limits below.
    backend->Notify(TrayOperation::Add, TrayIconView{});
    QList<NotifyCall> calls;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            calls = NotifyCalls();
            return !calls.isEmpty();
        },
        platform::QtTrayBackend::kHostWaitMs + kStartMs));
    // Four more poll periods pass without a host, and the count must still be one.
    QTest::qWait(platform::QtTrayBackend::kHostPollMs * 4);
    calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, "Stormbell Alerts");
    EXPECT_EQ(calls[0].body, MarkingTranslator::Marked(
                                 "Stormbell Alerts needs a system tray to show its menu. New "
                                 "alerts are still announced here."));
    EXPECT_FALSE(backend->iconShown());
}

struct BodyCase {
    const char* name;
    QStringList capabilities;
    const char* server;
    const char* body;
};

class BodyOfServer : public ::testing::TestWithParam<BodyCase> {};

// dunst reads markup without listing body-markup; a literal server must get the text as is.
TEST_P(BodyOfServer, ShowsTextInAngleBracketsWhole) {
    const BodyCase& c = GetParam();
    EXPECT_EQ(
        platform::BodyForServer("Flood Advisory <Rain & Runoff> issued", c.capabilities, c.server),
        c.body);
}

// The first and last rows have the same capabilities, so the name "dunst" alone makes the
// difference there; in the middle row it is body-markup. Escaping turns < into &lt;, & into &amp;
// and > into &gt;.
INSTANTIATE_TEST_SUITE_P(
    Servers, BodyOfServer,
    ::testing::Values(BodyCase{"Literal",
                               {"body", "actions"},
                               "notification-daemon",
                               "Flood Advisory <Rain & Runoff> issued"},
                      BodyCase{"SaysMarkup",
                               {"body", "body-markup"},
                               "xfce4-notifyd",
                               "Flood Advisory &lt;Rain &amp; Runoff&gt; issued"},
                      BodyCase{"Dunst",
                               {"body", "actions"},
                               "dunst",
                               "Flood Advisory &lt;Rain &amp; Runoff&gt; issued"}),
    [](const auto& row) { return std::string(row.param.name); });

// The server does offer actions here, so the missing alert id is what leaves the list empty.
// Neither critical nor low gives urgency 1.
TEST_F(NotificationServer, ABalloonWithoutAnAlertHasNoAction) {
    ASSERT_NO_FATAL_FAILURE(StartServer("body actions"));
    backend->ShowBalloon(Balloon("Stormbell Alerts", "text", 10000), {});
    const QList<NotifyCall> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].actions.isEmpty());
    EXPECT_EQ(calls[0].hints.value("urgency").value<uchar>(), 1);
}

struct MarkupCase {
    const char* name;
    const char* capabilities;
    QString body;
};

class NotificationMarkup : public NotificationServer,
                           public ::testing::WithParamInterface<MarkupCase> {};

// The summary is plain text for every server; only the body may be read as markup.
TEST_P(NotificationMarkup, FeedTextIsShownAsText) {
    ASSERT_NO_FATAL_FAILURE(StartServer(GetParam().capabilities));
    backend->ShowBalloon(Balloon("Flood & <b>Flash</b>", "Rivers & <i>creeks</i>", 10000),
                         {false, kAlertId});
    const QList<NotifyCall> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, "Flood & <b>Flash</b>");
    EXPECT_EQ(calls[0].body, GetParam().body);
}

// Both rows send the same text, and the added word body-markup alone changes the expected body.
INSTANTIATE_TEST_SUITE_P(Servers, NotificationMarkup,
                         ::testing::Values(MarkupCase{"PlainBody", "body actions",
                                                      "Rivers & <i>creeks</i>"},
                                           MarkupCase{"MarkupBody", "body body-markup actions",
                                                      "Rivers &amp; &lt;i&gt;creeks&lt;/i&gt;"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
