/*
 * Runs the Internet page against the real keychain store in place of the fixture's fake. The
 * environment decides what runs: one test needs a running secret service and two need its absence,
 * so each run skips part of them. A password goes from the Text2 box through Apply into the
 * keyring and is read back with ReadProxyPassword, while the settings file is checked for any
 * trace of it.
 */
#include <QLabel>
#include <QLineEdit>

#include "OptionsFixture.h"
#include "options/InternetPage.h"
#include "options/ProxySecret.h"
#include "platform/KeychainSecretStore.h"

using namespace sb;
using namespace sb::test;

namespace {

// run-with-keyring.sh sets SB_SECRET_SERVICE=running; the plain run has no session bus.
bool SecretServiceExpected() { return qEnvironmentVariable("SB_SECRET_SERVICE") == "running"; }

// The one path through the real secret service; every other test uses the fake.
class SecretService : public OptionsFixture {
protected:
    // Set in the constructor, so the real store is in place before a test body opens the dialog.
    SecretService() { p.seams.secrets = &keyring; }
    void TypePasswordAndApply(const QString& password) {
        Store("LastOption", "Internet");
        Open();
        TypeInto(dialog->InternetFrame->Text2, password);
        Click(dialog->ApplyButton);
    }
    // The optional keeps two results apart: an empty string after the password was cleared, and
    // nullopt when the keyring could not be read.
    std::optional<QString> Saved() { return proxysecret::ReadProxyPassword(keyring); }
    platform::KeychainSecretStore keyring{proxysecret::kService};
};

TEST_F(SecretService, PasswordIsKeptInTheKeyringAndNeverInTheSettings) {
    if (!SecretServiceExpected()) GTEST_SKIP() << "needs run-with-keyring.sh";
    // A password left over from an earlier run would make the later checks meaningless, so the
    // test stops here unless the keyring starts without one.
    ASSERT_EQ(keyring.Read(proxysecret::kPasswordKey).outcome, SecretOutcome::NotFound);
    TypePasswordAndApply("s3cret pw");
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_TRUE(IniOptions().contains("PROXYPASSWORD"));
    EXPECT_EQ(IniValue("ProxyPassword"), "");
    EXPECT_FALSE(IniBytes().contains("s3cret")) << "the password reached the settings file";
    EXPECT_EQ(p.proxy.password, "s3cret pw");
    EXPECT_EQ(Saved(), QString("s3cret pw"));
    Open();
    EXPECT_EQ(dialog->InternetFrame->Text2->text(), "s3cret pw");
    EXPECT_TRUE(dialog->InternetFrame->lblPasswordUnread->isHidden());

    dialog->InternetFrame->Text2->clear();
    Click(dialog->ApplyButton);
    EXPECT_EQ(Saved(), QString());
}

TEST_F(SecretService, WithoutASecretServiceTheUserIsToldAndNothingIsStored) {
    if (SecretServiceExpected()) GTEST_SKIP() << "a secret service is running";
    TypePasswordAndApply("s3cret pw");
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, proxysecret::kNoSecretServiceMessage);
    EXPECT_EQ(IniValue("ProxyPassword"), "");
    EXPECT_FALSE(IniBytes().contains("s3cret"));
    EXPECT_EQ(Saved(), std::nullopt);
}

TEST_F(SecretService, WithoutASecretServiceTheSavedPasswordIsUnreadNotEmpty) {
    if (SecretServiceExpected()) GTEST_SKIP() << "a secret service is running";
    EXPECT_EQ(keyring.Read(proxysecret::kPasswordKey).outcome, SecretOutcome::Failed);
    Store("LastOption", "Internet");
    Open();
    EXPECT_TRUE(dialog->InternetFrame->lblPasswordUnread->isVisible());
    // Another setting is changed so that Apply has something to save. The password that could not
    // be read must not get in the way: the new setting is stored and no message comes up.
    Click(dialog->InternetFrame->Check17);
    Click(dialog->ApplyButton);
    EXPECT_EQ(IniValue("OnlyDownloadWhenConnected"), "True");
    EXPECT_TRUE(t.prompts.shown.isEmpty());
}

}  // namespace
