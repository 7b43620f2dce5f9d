/*
 * Runs the separate startup steps one at a time against a test program and checks what each leaves
 * in the settings, in memory or on the fake prompts. The fixture settles the storage mode first,
 * and the test bodies then write settings, call a step and look at the result. Stored values are
 * read back through the same settings object that the steps receive. Two parameterized suites
 * cover the run counter's limits and the default update interval for each kind of feed.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>

#include "../settings/SettingsTestSupport.h"
#include "core/Startup.h"
#include "support/FakeSeams.h"

using namespace sb;
using namespace sb::test;

class StartupSteps : public ::testing::Test {
protected:
    TestProgram t;
    // A reference into t, so t has to stay declared above it: members are initialized in order of
    // declaration.
    Program& p = t.program;
    void SetUp() override {
        p.arguments = {"-id"};
        startup::SettleStorageMode(p.settings, p.arguments, p.programFolder);
    }
    QString Read(const QString& section, const QString& key) {
        return IniOpenSave::ReadSetting(p.settings, section, key);
    }
};

TEST_F(StartupSteps, FirstStartCountsOneAndAsksOnceThenCounts) {
    int optionsShown = 0;
    p.hooks.showOptions = [&] { ++optionsShown; };
    // The answer is set before the question is asked, because the fake prompt has to have it ready
    // when the step calls it.
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(startup::CountRun(p.settings));
    startup::AskFirstRunQuestion(p.settings, *p.seams.prompts, p.hooks);
    EXPECT_EQ(Read("Misc", "Runs"), "1");
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, startup::kFirstRunQuestion);
    EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_EQ(Read("Options", "LastOption"), "Stations") << "Yes leads to the stations";
    // Only the first count returns true. With nothing stored it writes 1 and reports a first run;
    // the next call finds 1, writes 2 and returns false.
    EXPECT_FALSE(startup::CountRun(p.settings));
    EXPECT_EQ(Read("Misc", "Runs"), "2");
}

struct RunsCase {
    const char* name;
    QString stored;
    QString after;
};

class RunsCounter : public StartupSteps, public ::testing::WithParamInterface<RunsCase> {};

TEST_P(RunsCounter, LeavesValuesItCannotCountAlone) {
    IniOpenSave::WriteSetting(p.settings, "Misc", "Runs", GetParam().stored);
    EXPECT_FALSE(startup::CountRun(p.settings));
    EXPECT_EQ(Read("Misc", "Runs"), GetParam().after);
}

// 41 becomes 42, but 32767, the largest signed 16-bit value, stays as it is instead of becoming
// 32768. Text and numbers already past that limit are kept unchanged too, and none of the four
// counts as a first run.
INSTANTIATE_TEST_SUITE_P(Values, RunsCounter,
                         ::testing::Values(RunsCase{"Ordinary", "41", "42"},
                                           RunsCase{"AtTheTop", "32767", "32767"},
                                           RunsCase{"NotANumber", "many", "many"},
                                           RunsCase{"BeyondShort", "40000", "40000"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IntervalCase {
    const char* name;
    const char* feed;
    const char* stored;  // "": none
    const char* read;
};

class IntervalDefault : public StartupSteps, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalDefault, TheNwsSourceRetrievesEveryFiveMinutesUnlessAnIntervalIsStored) {
    p.addresses.feedBaseUrl = GetParam().feed;
    // An empty string in the table means that the key is not written at all, which is different
    // from storing an empty value.
    if (*GetParam().stored)
        IniOpenSave::WriteSetting(p.settings, "Options", "AutoUpdateInterval", GetParam().stored);
    startup::ReadAutoUpdateInterval(p.trayActions, p.settings, p.addresses);
    EXPECT_EQ(p.trayActions.autoUpdateInterval, GetParam().read);
}

// NwsStored holds the same text that the other feed gets by default, so it shows a stored choice
// winning over the five-minute default.
INSTANTIATE_TEST_SUITE_P(
    Sources, IntervalDefault,
    ::testing::Values(IntervalCase{"NwsNew", "nws:", "", "Every 5 minutes"},
                      IntervalCase{"NwsStored", "NWS:", "Every 15 minutes", "Every 15 minutes"},
                      IntervalCase{"NwsNever", "nws:", "Never", "Never"},
                      IntervalCase{"FeedNew", "http://127.0.0.1:9", "", "Every 15 minutes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSteps, DefaultsAndStoredChoicesAreReadIntoMemory) {
    startup::ReadClickActions(p.trayActions, p.settings);
    EXPECT_EQ(p.trayActions.singleClickAction, "View National Severe Weather Alerts");
    EXPECT_EQ(p.trayActions.doubleClickAction, "No Action");
    IniOpenSave::WriteSetting(p.settings, "Options", "DoubleClickAction", "Visit Brightfold");
    IniOpenSave::WriteSetting(p.settings, "Misc", "OldAlerts", "A1¦B2");
    // Memory does not follow the settings by itself: the newly stored action shows up only after
    // this second read.
    startup::ReadClickActions(p.trayActions, p.settings);
    startup::LoadKnownAlerts(p.alerts, p.settings);
    EXPECT_EQ(p.trayActions.doubleClickAction, "Visit Brightfold");
    EXPECT_EQ(p.alerts.announcedIds, "A1¦B2");
}

TEST_F(StartupSteps, VersionAndDoubleClickTime) {
    startup::WriteVersion(p.settings);
    EXPECT_EQ(Read("Misc", "Version"), "1.0.2");
    QStyleHints* hints = QGuiApplication::styleHints();
    // Style hints belong to the whole application, so the desktop's value is kept here and put
    // back at the end for the tests that follow.
    const int desktopMs = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(500);
    startup::ReadDoubleClickTime(p.trayActions);
    EXPECT_EQ(p.trayActions.singleClickDelayMs, 500);
    hints->setMouseDoubleClickInterval(0);  // no usable setting keeps the time in use
    // 200 differs from the 500 read before, so a step that changed the delay, or kept the earlier
    // one, would be noticed.
    p.trayActions.singleClickDelayMs = 200;
    startup::ReadDoubleClickTime(p.trayActions);
    EXPECT_EQ(p.trayActions.singleClickDelayMs, 200);
    hints->setMouseDoubleClickInterval(desktopMs);
}
