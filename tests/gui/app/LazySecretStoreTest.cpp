// The secret store loaded from the program's module at its first use.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/LazySecretStore.h"
#include "support/TestEnvironment.h"

using namespace sb;
using namespace sb::test;

namespace {

// The answer to one call, waited for: the real service answers from the event loop.
template <typename Call>
std::optional<SecretAnswer> Answer(Call call) {
    std::optional<SecretAnswer> answer;
    call([&answer](const SecretAnswer& a) { answer = a; });
    QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000);
    return answer;
}

}  // namespace

TEST(LazySecretStore, WithoutTheModuleAnswersAsADesktopWithoutASecretService) {
    QTemporaryDir programFolder;
    app::LazySecretStore store(programFolder.path(), "sb-lazy-test");
    for (const auto& answer : {Answer([&](auto done) { store.Read("k", done); }),
                               Answer([&](auto done) { store.Write("k", "pw", done); }),
                               Answer([&](auto done) { store.Delete("k", done); })}) {
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->outcome, SecretOutcome::NoService);
    }
}

// run-with-keyring.sh sets SB_SECRET_SERVICE=running; the plain run has no session bus.
TEST(LazySecretStore, LoadsTheModuleThatKeepsSecretsInTheKeyring) {
    if (qEnvironmentVariable("SB_SECRET_SERVICE") != "running")
        GTEST_SKIP() << "needs run-with-keyring.sh";
    app::LazySecretStore store(ProgramDir(), "sb-lazy-test");
    const auto written = Answer([&](auto done) { store.Write("k", "s3cret", done); });
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->outcome, SecretOutcome::Found) << written->reason.toStdString();
    const auto read = Answer([&](auto done) { store.Read("k", done); });
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->outcome, SecretOutcome::Found);
    EXPECT_EQ(read->secret, "s3cret");
    const auto deleted = Answer([&](auto done) { store.Delete("k", done); });
    ASSERT_TRUE(deleted.has_value());
    EXPECT_EQ(deleted->outcome, SecretOutcome::Found);
}
