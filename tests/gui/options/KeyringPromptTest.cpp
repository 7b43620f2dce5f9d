// Apply of the proxy password through the real secret store against a stand-in secret
// service on a private session bus that, like a locked keyring, first
// asks the user: the dialog stays usable, says that the keyring waits, and reports what
// the keyring finally answered.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <chrono>
#include <memory>

#include "OptionsFixture.h"
#include "options/InternetPage.h"
#include "options/ProxySecret.h"
#include "platform/KeychainSecretStore.h"
#include "support/PrivateSessionBus.h"

using namespace sb;
using namespace sb::test;
using namespace std::chrono_literals;

namespace {

constexpr int kAnswerMs = 15000;

// One stand-in for the whole process: the secret service client keeps its connection
// to the first one it meets.
class StandInService final : public ::testing::Environment {
public:
    void SetUp() override {
        bus_ = std::make_unique<PrivateSessionBus>();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(SB_SYSTEM_PYTHON, {SB_SECRET_SERVICE_SCRIPT});
        if (process_.waitForStarted() && process_.waitForReadyRead(kAnswerMs))
            ready_ = process_.readAll().startsWith("ready");
    }
    void TearDown() override {
        process_.terminate();
        process_.waitForFinished();
        bus_.reset();
    }
    static bool Ready() { return instance->ready_; }
    static inline StandInService* instance = nullptr;

private:
    std::unique_ptr<PrivateSessionBus> bus_;
    QProcess process_;
    bool ready_ = false;
};

const auto* const kStandIn =
    ::testing::AddGlobalTestEnvironment(StandInService::instance = new StandInService);

QDBusMessage CallTesting(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                       "org.freedesktop.Secret.Testing", method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerMs);
}

uint WaitingPrompts() {
    const QDBusMessage reply = CallTesting("WaitingPrompts");
    return reply.arguments().isEmpty() ? 0 : reply.arguments()[0].toUInt();
}

class KeyringPrompt : public OptionsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StandInService::Ready()) << "the stand-in secret service did not start";
        UseStore(platform::KeychainSecretStore::kNoAnswerLimit);
    }
    void TearDown() override { CallTesting("SetPromptMode", {"none"}); }

    void UseStore(std::chrono::milliseconds noAnswerLimit) {
        keyring =
            std::make_unique<platform::KeychainSecretStore>(proxysecret::kService, noAnswerLimit);
        p.seams.secrets = keyring.get();
    }
    void ApplyPassword(const char* promptMode, const QString& password) {
        CallTesting("SetPromptMode", {QString::fromLatin1(promptMode)});
        Store("LastOption", "Internet");
        Open();
        TypeInto(dialog->internetPage->proxyPasswordEdit, password);
        Click(dialog->applyButton);
    }
    static bool WaitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, kAnswerMs);
    }
    InternetPage& Page() { return *dialog->internetPage; }

    std::unique_ptr<platform::KeychainSecretStore> keyring;
};

// Apply returns while the keyring waits for its user (no loop inside it holds back the
// user's input), and the password it stores then is reported as stored, not as lost
// after a few seconds.
TEST_F(KeyringPrompt, AnAnswerAfterThePromptIsReportedAsStored) {
    ApplyPassword("wait", "s3cret pw");
    ASSERT_TRUE(WaitFor([] { return WaitingPrompts() == 1; })) << "the keyring never prompted";
    ASSERT_TRUE(WaitFor([&] { return Page().keyringNote->isVisible(); }));
    EXPECT_EQ(Page().keyringNote->text(), kWaitingToStoreNote);
    // Past the few seconds an answer used to be given up on.
    QTest::qWait(6000);
    EXPECT_TRUE(t.prompts.shown.isEmpty()) << t.prompts.shown[0].text.toStdString();
    EXPECT_EQ(p.proxy.password, "s3cret pw") << "the downloader waits for nothing";

    CallTesting("CompletePrompts");
    EXPECT_TRUE(WaitFor([&] { return Page().keyringNote->text() == kStoredNote; }));
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_EQ(SavedProxyPassword(*keyring), QString("s3cret pw"));
}

struct FailureCase {
    const char* name;
    const char* promptMode;
    std::chrono::milliseconds noAnswerLimit;
    const QString& message;
};

class KeyringFailure : public KeyringPrompt, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(KeyringFailure, IsReportedOnceTheKeyringHasAnswered) {
    UseStore(GetParam().noAnswerLimit);
    ApplyPassword(GetParam().promptMode, "s3cret pw");
    ASSERT_TRUE(WaitFor([&] { return !t.prompts.shown.isEmpty(); }));
    EXPECT_EQ(t.prompts.shown[0].text, GetParam().message);
    EXPECT_TRUE(Page().keyringNote->isHidden());
    EXPECT_FALSE(IniBytes().contains("s3cret"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeyringFailure,
    ::testing::Values(FailureCase{"PromptDismissed", "dismiss",
                                  platform::KeychainSecretStore::kNoAnswerLimit,
                                  proxysecret::kRefusedMessage},
                      FailureCase{"NoAnswerAtAll", "wait", 1500ms, proxysecret::kNoAnswerMessage}),
    [](const auto& row) { return std::string(row.param.name); });

// OK closes the dialog at once; what the keyring answers later still reaches the user.
TEST_F(KeyringPrompt, AnAnswerAfterTheDialogClosedIsStillReported) {
    ApplyPassword("wait", "s3cret pw");
    ASSERT_TRUE(WaitFor([] { return WaitingPrompts() == 1; }));
    Click(dialog->okButton);
    Close();
    CallTesting("SetPromptMode", {"dismiss"});  // the waiting prompt is dismissed
    ASSERT_TRUE(WaitFor([&] { return !t.prompts.shown.isEmpty(); }));
    EXPECT_EQ(t.prompts.shown[0].text, proxysecret::kRefusedMessage);
}

// Options opened again while the keyring still waits to store the password: the page
// waits for it too, rather than take "nothing saved" for the answer and let the next
// Apply clear the password the downloader uses.
TEST_F(KeyringPrompt, OptionsOpenedAgainWaitsForTheStoredPassword) {
    ApplyPassword("wait", "s3cret pw");
    ASSERT_TRUE(WaitFor([] { return WaitingPrompts() == 1; }));
    Click(dialog->okButton);
    Open();
    ASSERT_TRUE(WaitFor([&] { return Page().keyringNote->isVisible(); }));
    EXPECT_EQ(Page().keyringNote->text(), kWaitingToReadNote);
    Click(Page().onlyWhenConnectedCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(p.proxy.password, "s3cret pw");

    CallTesting("CompletePrompts");
    EXPECT_TRUE(WaitFor([&] { return Page().proxyPasswordEdit->text() == "s3cret pw"; }));
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_EQ(SavedProxyPassword(*keyring), QString("s3cret pw"));
}

}  // namespace
