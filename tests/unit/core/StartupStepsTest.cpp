/*
 * Runs single start-up steps of modMain on a TestProgram and checks what they leave in the
 * settings, in the program's memory or among the prompts. The fixture settles the storage mode
 * first, because the Read helper and the stored values go through p.settings. Prompt answers and
 * registry values come from the fakes in t, so a test sets them before calling the step that uses
 * them.
 */
#include <gtest/gtest.h>

#include "../settings/SettingsTestSupport.h"
#include "core/modMain.h"
#include "support/FakeSeams.h"

using namespace sb;
using namespace sb::test;

class StartupSteps : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    void SetUp() override {
        // SettleStorageMode receives nothing but p, so the argument has to be in place before the
        // call.
        p.arguments = {"-id"};
        modMain::SettleStorageMode(p);
    }
    QString Read(const QString& section, const QString& key) {
        return IniOpenSave::ReadSetting(p.settings, section, key);
    }
};

TEST_F(StartupSteps, FirstStartCountsOneAndAsksOnceThenCounts) {
    int optionsShown = 0;
    p.hooks.showOptions = [&] { ++optionsShown; };
    // The answer must be waiting before the question is asked; Yes is what leads to the options
    // hook.
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(modMain::CountRun(p));
    modMain::AskFirstRunQuestion(p);
    EXPECT_EQ(Read("Misc", "Runs"), "1");
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, modMain::kFirstRunQuestion);
    EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(optionsShown, 1);
    // CountRun is true for the first run and false for the next, while the stored number goes on
    // from 1 to 2.
    EXPECT_FALSE(modMain::CountRun(p));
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
    // False in all four rows, as a stored value means this is not the first run. 41 becomes 42,
    // but 32767, the top of a signed 16-bit number, stays, and so do "many" and 40000.
    EXPECT_FALSE(modMain::CountRun(p));
    EXPECT_EQ(Read("Misc", "Runs"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Values, RunsCounter,
                         ::testing::Values(RunsCase{"Ordinary", "41", "42"},
                                           RunsCase{"AtTheTop", "32767", "32767"},
                                           RunsCase{"NotANumber", "many", "many"},
                                           RunsCase{"BeyondShort", "40000", "40000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSteps, DefaultsAndStoredChoicesAreReadIntoMemory) {
    modMain::ReadClickActions(p);
    modMain::ReadAutoUpdateInterval(p);
    EXPECT_EQ(p.trayActions.SingleClickAction, "View National Severe Weather Alerts");
    EXPECT_EQ(p.trayActions.DoubleClickAction, "No Action");
    EXPECT_EQ(p.trayActions.AutoUpdateInterval, "Every 15 minutes");
    IniOpenSave::WriteSetting(p.settings, "Options", "DoubleClickAction", "Visit Brightfold");
    IniOpenSave::WriteSetting(p.settings, "Misc", "OldAlerts", "A1¦B2");
    modMain::ReadClickActions(p);
    modMain::LoadKnownAlerts(p);
    EXPECT_EQ(p.trayActions.DoubleClickAction, "Visit Brightfold");
    // The text comes back whole and not split at the bar, which also shows that a non-ASCII
    // character survives writing and reading.
    EXPECT_EQ(p.alerts.OldAlerts, "A1¦B2");
}

TEST_F(StartupSteps, VersionAndDoubleClickTime) {
    modMain::WriteVersion(p);
    EXPECT_EQ(Read("Misc", "Version"), "1.0.2");
    t.registry.values["HKEY_CURRENT_USER\\Control Panel\\Mouse\\DoubleClickSpeed"] = "500";
    modMain::ReadDoubleClickTime(p);
    EXPECT_EQ(p.trayActions.singleClickDelayMs, 500);
    t.registry.values["HKEY_CURRENT_USER\\Control Panel\\Mouse\\DoubleClickSpeed"] = "slow";
    // Differs from the 500 read above, so the last check shows that "slow" leaves the value in
    // memory alone and does not reset it.
    p.trayActions.singleClickDelayMs = 200;
    modMain::ReadDoubleClickTime(p);
    EXPECT_EQ(p.trayActions.singleClickDelayMs, 200);
}
