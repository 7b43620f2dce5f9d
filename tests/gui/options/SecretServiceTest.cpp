/*
 * Drives the proxy password from the options dialog into a real keychain-backed store and back.
 * The fixture puts that store behind the secrets seam, types a password, applies, then reads the
 * store directly to compare it with the settings file. An environment variable splits the tests
 * into two groups: one needs a running secret service, the others need it absent, so a single run
 * skips one group.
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
    // Members are constructed before this body runs, so the seam receives a pointer to a finished
    // store.
    SecretService() { p.seams.secrets = &keyring; }
    void TypePasswordAndApply(const QString& password) {
        Store("LastOption", "Internet");
        Open();
        TypeInto(dialog->internetPage->proxyPasswordEdit, password);
        Click(dialog->applyButton);
    }
    // Three outcomes matter: nullopt means the store could not be read, an empty string means no
    // password, and text is the password.
    std::optional<QString> Saved() { return SavedProxyPassword(keyring); }
    platform::KeychainSecretStore keyring{proxysecret::kService};
};

TEST_F(SecretService, PasswordIsKeptInTheKeyringAndNeverInTheSettings) {
    if (!SecretServiceExpected()) GTEST_SKIP() << "needs run-with-keyring.sh";
    ASSERT_EQ(Saved(), QString()) << "the keyring holds no password yet";
    TypePasswordAndApply("s3cret pw");
    EXPECT_EQ(p.proxy.password, "s3cret pw");
    EXPECT_EQ(Saved(), QString("s3cret pw"));
    // Waiting for the key first shows that the empty value checked next was really written.
    EXPECT_TRUE(QTest::qWaitFor([&] { return IniOptions().contains("PROXYPASSWORD"); }))
        << "the older scrambled copy was not emptied";
    EXPECT_EQ(IniValue("ProxyPassword"), "");
    EXPECT_FALSE(IniBytes().contains("s3cret")) << "the password reached the settings file";
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    Open();
    QLineEdit* box = dialog->internetPage->proxyPasswordEdit;
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "s3cret pw"; }));
    EXPECT_TRUE(dialog->internetPage->passwordUnreadNote->isHidden());

    // Clearing the box must remove the entry; this also leaves the keyring empty, as the first
    // assertion requires on a rerun.
    box->clear();
    Click(dialog->applyButton);
    EXPECT_EQ(Saved(), QString());
}

TEST_F(SecretService, WithoutASecretServiceTheUserIsToldAndNothingIsStored) {
    if (SecretServiceExpected()) GTEST_SKIP() << "a secret service is running";
    TypePasswordAndApply("s3cret pw");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.prompts.shown.isEmpty(); }));
    EXPECT_EQ(t.prompts.shown[0].text, proxysecret::kNoSecretServiceMessage);
    EXPECT_EQ(IniValue("ProxyPassword"), "");
    EXPECT_FALSE(IniBytes().contains("s3cret"));
    EXPECT_EQ(Saved(), std::nullopt);
}

TEST_F(SecretService, WithoutASecretServiceTheSavedPasswordIsUnreadNotEmpty) {
    if (SecretServiceExpected()) GTEST_SKIP() << "a secret service is running";
    EXPECT_EQ(Saved(), std::nullopt);
    Store("LastOption", "Internet");
    Open();
    QLabel* unread = dialog->internetPage->passwordUnreadNote;
    EXPECT_TRUE(QTest::qWaitFor([&] { return unread->isVisible(); }));
    // An unrelated edit saves the page without touching the password, so no prompt may appear.
    Click(dialog->internetPage->onlyWhenConnectedCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("OnlyDownloadWhenConnected"), "True");
    EXPECT_TRUE(t.prompts.shown.isEmpty());
}

}  // namespace
