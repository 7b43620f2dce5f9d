// The proxy password while the secret service takes its time (it may be asking the user to
// make or unlock a keyring): the fake answers only when the test says so.
#include <QLabel>
#include <QLineEdit>

#include "OptionsFixture.h"
#include "options/InternetPage.h"
#include "options/ProxySecret.h"
#include "options/Scramble.h"

using namespace sb;
using namespace sb::test;

namespace {

class KeyringWait : public OptionsFixture {
protected:
    KeyringWait() { t.secrets.answerLater = true; }
    // The page open, the keyring's answer to its read given.
    InternetPage& OpenPage() {
        Store("LastOption", "Internet");
        Open();
        t.secrets.AnswerPending();
        return *dialog->internetPage;
    }
    void ApplyPassword(const QString& password) {
        InternetPage& page = *dialog->internetPage;
        page.proxyPasswordEdit->clear();
        TypeInto(page.proxyPasswordEdit, password);
        Click(dialog->applyButton);
    }
    bool NoteShows(const QString& note) {
        QLabel* label = dialog->internetPage->keyringNote;
        return QTest::qWaitFor([&] { return label->isVisible() && label->text() == note; });
    }
    QString LegacyCopy() const { return *scramble::ScrambleText("legacy"); }
};

TEST_F(KeyringWait, ApplyGoesOnWhileTheKeyringWaitsAndReportsItsLateAnswer) {
    Store("ProxyPassword", LegacyCopy());
    OpenPage();
    ApplyPassword("s3cret pw");
    ASSERT_EQ(t.secrets.PendingCount(), 1) << "Apply waited for the keyring";
    EXPECT_TRUE(NoteShows(kWaitingToStoreNote));
    EXPECT_TRUE(t.prompts.shown.isEmpty()) << "an outcome was told before the keyring answered";
    EXPECT_EQ(IniValue("ProxyPassword"), LegacyCopy()) << "the only stored copy went too early";
    EXPECT_EQ(p.proxy.password, "s3cret pw");

    t.secrets.AnswerPending();
    EXPECT_TRUE(NoteShows(kStoredNote));
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "s3cret pw");
    EXPECT_EQ(IniValue("ProxyPassword"), "");
}

struct FailureCase {
    const char* name;
    SecretAnswer answer;
    QString message;
};

class KeyringFails : public KeyringWait, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(KeyringFails, TheFailureIsToldWhenTheKeyringAnswers) {
    Store("ProxyPassword", LegacyCopy());
    OpenPage();
    ApplyPassword("s3cret pw");
    t.secrets.failing = true;
    t.secrets.failure = GetParam().answer;
    t.secrets.AnswerPending();
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, GetParam().message);
    EXPECT_TRUE(dialog->internetPage->keyringNote->isHidden());
    EXPECT_EQ(IniValue("ProxyPassword"), LegacyCopy());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeyringFails,
    ::testing::Values(
        FailureCase{
            "NoService", {SecretOutcome::NoService, {}, {}}, proxysecret::kNoSecretServiceMessage},
        FailureCase{"Refused", {SecretOutcome::Refused, {}, {}}, proxysecret::kRefusedMessage},
        FailureCase{"NoAnswer", {SecretOutcome::NoAnswer, {}, {}}, proxysecret::kNoAnswerMessage},
        FailureCase{"Failed",
                    {SecretOutcome::Failed, {}, "the disk is full"},
                    QString(proxysecret::kFailedMessage).arg("the disk is full")}),
    [](const auto& row) { return std::string(row.param.name); });

// OK closes the dialog at once; the keyring's later answer still finishes the job.
TEST_F(KeyringWait, AnAnswerAfterTheDialogClosedStillCounts) {
    Store("ProxyPassword", LegacyCopy());
    OpenPage().proxyPasswordEdit->clear();
    TypeInto(dialog->internetPage->proxyPasswordEdit, "s3cret pw");
    Click(dialog->okButton);
    Close();
    t.secrets.AnswerPending();
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "s3cret pw");
    EXPECT_EQ(IniValue("ProxyPassword"), "");
    EXPECT_TRUE(t.prompts.shown.isEmpty());
}

// Applied again before the keyring answered: the later password is the one kept, and
// the note stays until the last answer.
TEST_F(KeyringWait, ASecondApplyWhileWaitingKeepsTheLaterPassword) {
    OpenPage();
    ApplyPassword("first");
    ApplyPassword("second");
    ASSERT_EQ(t.secrets.PendingCount(), 2);
    EXPECT_TRUE(NoteShows(kWaitingToStoreNote));
    EXPECT_EQ(p.proxy.password, "second");
    t.secrets.AnswerPending();
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "second");
    EXPECT_TRUE(NoteShows(kStoredNote));
}

// The page opens before the keyring has said what it holds; what the user types in the
// meantime is not overwritten by the late answer, and filling the box is no edit.
struct ReadCase {
    const char* name;
    const char* typed;
    const char* shown;
    bool applyEnabled;
};

class LateRead : public KeyringWait, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(LateRead, FillsTheBoxUnlessTheUserTypedFirst) {
    t.secrets.secrets.insert(proxysecret::kPasswordKey, "old pw");
    Store("LastOption", "Internet");
    Open();
    InternetPage& page = *dialog->internetPage;
    EXPECT_TRUE(NoteShows(kWaitingToReadNote));
    if (*GetParam().typed) TypeInto(page.proxyPasswordEdit, GetParam().typed);
    t.secrets.AnswerPending();
    EXPECT_EQ(page.proxyPasswordEdit->text(), GetParam().shown);
    EXPECT_TRUE(page.keyringNote->isHidden());
    EXPECT_TRUE(page.passwordUnreadNote->isHidden());
    EXPECT_EQ(dialog->applyButton->isEnabled(), GetParam().applyEnabled);
}

INSTANTIATE_TEST_SUITE_P(Reads, LateRead,
                         ::testing::Values(ReadCase{"Untouched", "", "old pw", false},
                                           ReadCase{"TypedMeanwhile", "typed", "typed", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// At start-up the program does not wait for the keyring; a retrieval asked for meanwhile
// waits for the password, so that the downloader gets it.
TEST_F(KeyringWait, StartUpDefersTheRetrievalUntilThePasswordIsKnown) {
    Store("ProxyUsername", "bdf");
    t.secrets.secrets.insert(proxysecret::kPasswordKey, "pw");
    proxysecret::LoadProxyCredentials(p.settings, *p.seams.secrets, p.proxy);
    EXPECT_EQ(p.proxy.userName, "abc");
    QStringList passes;
    proxysecret::WhenPasswordKnown(p.proxy, [&] { passes << "quiet:" + p.proxy.password; });
    proxysecret::WhenPasswordKnown(p.proxy, [&] { passes << "shown:" + p.proxy.password; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(passes.isEmpty()) << "a pass ran before the keyring answered";

    t.secrets.AnswerPending();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !passes.isEmpty(); }));
    EXPECT_EQ(passes, QStringList{"shown:pw"}) << "only the latest pass asked for runs";
    proxysecret::WhenPasswordKnown(p.proxy, [&] { passes << "now"; });
    EXPECT_EQ(passes.size(), 2) << "once the password is known, nothing waits";
}

// The user applied a password before the start-up read answered: theirs stays.
TEST_F(KeyringWait, APasswordAppliedDuringTheStartUpReadWins) {
    t.secrets.secrets.insert(proxysecret::kPasswordKey, "stored");
    proxysecret::LoadProxyCredentials(p.settings, *p.seams.secrets, p.proxy);
    proxysecret::SetProxyPassword(p.proxy, "applied");
    t.secrets.AnswerPending();
    EXPECT_EQ(p.proxy.password, "applied");
    EXPECT_FALSE(p.proxy.passwordPending);
}

}  // namespace
