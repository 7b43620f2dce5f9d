/*
 * Checks how two version texts are compared and what the user sees when the check for a new
 * version cannot work. The table feeds pairs to IsNewerVersion, where equal, older and malformed
 * versions all count as not newer. The last test runs CheckForNewVersion on a TestProgram and
 * looks at the prompts, the opened addresses and the files left behind.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "links/VersionCheck.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

struct CompareCase {
    const char* name;
    const char* offered;
    const char* running;
    bool newer;
};

class VersionCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(VersionCompare, ComparesDotSeparatedNumbersOneByOne) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(IsNewerVersion(QString::fromLatin1(c.offered), QString::fromLatin1(c.running)),
              c.newer);
}

// From NotANumber on, one side is malformed, with an empty part, a sign or a blank in it. The
// answer is then false, even for 9.9.9 against "unknown".
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCompare,
    ::testing::Values(
        CompareCase{"RevisionAhead", "1.0.3", "1.0.2", true},
        CompareCase{"Equal", "1.0.2", "1.0.2", false},
        CompareCase{"Older", "1.0.1", "1.0.2", false},
        // Read as one number each, 11 would lose to 102.
        CompareCase{"ShorterButNewerMinor", "1.1", "1.0.2", true},
        CompareCase{"ShorterAndOlder", "1.0", "1.0.2", false},
        CompareCase{"MissingPartCountsAsZero", "1.0.2.0", "1.0.2", false},
        CompareCase{"ExtraNonZeroPart", "1.0.2.1", "1.0.2", true},
        CompareCase{"TwoDigitPartIsNotAString", "1.10.0", "1.9.9", true},
        CompareCase{"LeadingZeros", "01.00.03", "1.0.2", true},
        CompareCase{"MajorAhead", "2", "1.9.9", true},
        // Beyond any integer type: still compared by value, not wrapped.
        CompareCase{"HugePart", "1.99999999999999999999", "1.0.2", true},
        CompareCase{"HugeEqual", "99999999999999999999", "99999999999999999999", false},
        CompareCase{"NotANumber", "abc", "1.0.2", false}, CompareCase{"Empty", "", "1.0.2", false},
        CompareCase{"TrailingDot", "2.", "1.0.2", false},
        CompareCase{"DoubleDot", "2..0", "1.0.2", false},
        CompareCase{"Signed", "-2", "1.0.2", false}, CompareCase{"Blank", "2 .0", "1.0.2", false},
        CompareCase{"RunningNotANumber", "9.9.9", "unknown", false}),
    [](const auto& row) { return std::string(row.param.name); });

// Without a downloader the check cannot learn anything: it says so and leaves no file.
TEST(VersionCheckWithoutDownloader, ShowsTheFailureMessageAndLeavesNoTransferFile) {
    test::TestProgram t;
    // A loopback address, so the check cannot reach a real server.
    t.program.addresses.makerSiteUrl = QStringLiteral("http://127.0.0.1:9");
    CheckForNewVersion(t.program);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_TRUE(t.prompts.shown[0].text.startsWith(
        "The attempt to check for an updated version of Stormbell Alerts failed!\r\n\r\n"));
    EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(t.urls.opened.isEmpty());
    EXPECT_EQ(QDir(t.program.programFolder).entryList(QDir::Files), QStringList());
}

}  // namespace
}  // namespace sb
