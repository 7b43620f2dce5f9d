/*
 * Checks how the program's argument list turns into an action with a text, and how such an outcome
 * becomes an exit code. A table of cases goes through ParseCommandLine, a row giving the words
 * after the program's path, the expected action and a part of the text. The last test hands
 * ready-made outcomes to ReportCommandLine, so it does not depend on the parser.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "config/BuildConfig.h"

namespace sb::app {
namespace {

using Action = CommandLineOutcome::Action;

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    Action action;
    const char* textHolds;  // a part of the printed text; "" for none
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ChoosesTheAction) {
    const CommandLineCase& c = GetParam();
    // A program folder holding "-i" must not lose the program's own path.
    const CommandLineOutcome outcome =
        ParseCommandLine(QStringList{"/opt/my-install/SBAlerts"} + c.arguments);
    EXPECT_EQ(outcome.action, c.action);
    // An empty textHolds is found in any text, so rows with "" check the action alone and would
    // pass whatever was printed.
    EXPECT_TRUE(outcome.text.contains(QString::fromUtf8(c.textHolds)))
        << outcome.text.toStdString();
}

// The name column becomes part of the test's name, so it must be unique in the table and hold
// letters, digits or underscores, or gtest rejects the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, Action::Run, ""},
        CommandLineCase{"IniWord", {"-i"}, Action::Run, ""},
        CommandLineCase{"DefaultIniWord", {"-id"}, Action::Run, ""},
        // The storage mode finds "-i" anywhere, so such words must reach it.
        CommandLineCase{"WordHoldingIni", {"-install"}, Action::Run, ""},
        CommandLineCase{"WordEndingInIni", {"x-i"}, Action::Run, ""},
        CommandLineCase{"QtPlatformOption", {"-platform", "offscreen"}, Action::Run, ""},
        CommandLineCase{"QtStyleAndIni", {"-style", "Fusion", "-i"}, Action::Run, ""},
        CommandLineCase{"PlainWord", {"alerts"}, Action::Run, ""},
        CommandLineCase{"LongHelp", {"--help"}, Action::PrintHelp, "--version"},
        CommandLineCase{"ShortHelp", {"-h"}, Action::PrintHelp, "Default.ini"},
        CommandLineCase{
            "HelpNamesTheProgram", {"--help"}, Action::PrintHelp, "Usage: stormbell-alerts"},
        CommandLineCase{"LongVersion", {"--version"}, Action::PrintVersion, "Stormbell Alerts "},
        CommandLineCase{
            "ShortVersionBesideIni", {"-v", "-i"}, Action::PrintVersion, build::kVersion},
        CommandLineCase{"UnknownLong", {"--bogus"}, Action::Refuse, "Unknown option 'bogus'"},
        CommandLineCase{"UnknownShort", {"-x"}, Action::Refuse, "--help"},
        CommandLineCase{"QtOptionWithoutValue", {"-platform"}, Action::Refuse, "platform"},
        CommandLineCase{"QtValueHoldingIni",
                        {"-qwindowtitle", "my-icon", "--version"},
                        Action::PrintVersion,
                        "Stormbell Alerts "}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CommandLineReportTest, RefusalGivesTheUsageCode) {
    // A refusal yields the usage code, while printing the version counts as success and yields 0.
    EXPECT_EQ(ReportCommandLine({Action::Refuse, "x: bad\n"}), kUsageExitCode);
    EXPECT_EQ(ReportCommandLine({Action::PrintVersion, "Stormbell Alerts 1\n"}), 0);
}

}  // namespace
}  // namespace sb::app
