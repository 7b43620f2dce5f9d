// The retrieval pass over fakes: the no-station question, the failure path (no downloader in
// the program folder) and requests that arrive while a pass runs.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "alerts/Retrieval.h"
#include "alerts/WaveSound.h"
#include "settings/GeneralDate.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "tray/RetrievalDisplay.h"

namespace sb {
namespace {

const QString kQuestion =
    "Before attempting to retrieve the alert information, you must\r\n"
    "select a station to watch in the \"Stations\" section of the Stormbell Alerts Options.\r\n"
    "\r\nWould you like to select a station now?";

QString FailureMessage(const QString& site) {
    return "Stormbell Alerts was not able to retrieve the severe alerts.\r\n\r\n"
           "Please verify the following:\r\n\r\n"
           "1) You're connected to the Internet.\r\n\r\n"
           "2) Your software (e.g. firewall software, security software) is not\r\n"
           "     blocking Internet access to Stormbell Alerts.\r\n\r\n"
           "3) Your computer and/or network is not preventing you from\r\n"
           "     viewing " +
           site + ".";
}

class RetrievalUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        program().settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
        program().addresses.weatherSiteUrl = "https://weather.example";
        program().addresses.feedBaseUrl = "http://127.0.0.1:9";
        program().hooks.rebuildAlertMenu = [this] { ++rebuilds; };
        retrievaldisplay::Install(program());
        program().trayActions.updateMinuteCount = 7;
    }
    Program& program() { return fixture.program; }
    QString Read(const char* section, const char* key) {
        return IniOpenSave::ReadSetting(program().settings, section, key);
    }
    void AddStation(const QString& code) {
        program().stations.entries.append(
            stationlist::JoinStationEntry("Place " + code, {"ID", code, "1", "2"}));
        program().stations.count = int(program().stations.entries.size());
    }

    QTemporaryDir dir;
    test::TestProgram fixture;
    int rebuilds = 0;
};

TEST_F(RetrievalUnitTest, NoStationAnsweredNoStillStampsTipAndMenu) {
    RetrieveAlerts(program(), false);
    ASSERT_EQ(fixture.prompts.shown.size(), 1);
    EXPECT_EQ(fixture.prompts.shown[0].text, kQuestion);
    EXPECT_EQ(fixture.prompts.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(fixture.prompts.shown[0].icon, PromptIcon::Information);
    EXPECT_EQ(Read("Misc", "LastUpdated"), generaldate::Format(fixture.clock.now));
    EXPECT_EQ(Read("Options", "LastOption"), "");
    ASSERT_FALSE(fixture.tray.calls.isEmpty());
    EXPECT_TRUE(
        fixture.tray.calls.back().view.toolTip.startsWith("Stormbell Alerts (Last Updated: "));
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(program().trayActions.updateMinuteCount, 0);
    EXPECT_FALSE(program().alerts.passRunning);
}

TEST_F(RetrievalUnitTest, NoStationAnsweredYesOpensTheStationsPage) {
    int optionsShown = 0;
    program().hooks.showOptions = [&] { ++optionsShown; };
    fixture.prompts.SetNextAnswer(PromptAnswer::Yes);
    RetrieveAlerts(program(), false);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_EQ(Read("Options", "LastOption"), "Stations");
}

class RetrievalFailureTest : public RetrievalUnitTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(RetrievalFailureTest, FailedDownloadEndsThePassKeepingTheOldState) {
    const bool showErrors = GetParam();
    IniOpenSave::WriteSetting(program().settings, "Misc", "LastUpdated", "old stamp");
    IniOpenSave::WriteSetting(program().settings, "Misc", "OldAlerts", "saved");
    IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", "4");
    program().alerts.announcedIds = "saved\xa6in-memory";
    AddStation("75201");
    RetrieveAlerts(program(), showErrors);
    if (showErrors) {
        ASSERT_EQ(fixture.prompts.shown.size(), 1);
        EXPECT_EQ(fixture.prompts.shown[0].text, FailureMessage("https://weather.example"));
        EXPECT_EQ(fixture.prompts.shown[0].buttons, PromptButtons::Ok);
        EXPECT_EQ(fixture.prompts.shown[0].icon, PromptIcon::Information);
    } else {
        EXPECT_TRUE(fixture.prompts.shown.isEmpty());
    }
    EXPECT_EQ(Read("Misc", "LastUpdated"), "old stamp");
    EXPECT_EQ(Read("Misc", "OldAlerts"), "saved");
    EXPECT_EQ(program().alerts.announcedIds, "saved\xa6in-memory");
    EXPECT_EQ(Read("Alerts", "Count"), "4");  // a failed pass keeps the stored list
    EXPECT_EQ(rebuilds, 0);
    // The tip alone changes: it says the alerts are not current, and why.
    ASSERT_EQ(fixture.tray.calls.size(), 1);
    EXPECT_EQ(fixture.tray.calls[0].view.toolTip,
              "Stormbell Alerts\nAlerts not retrieved yet (127.0.0.1 did not answer)");
    EXPECT_EQ(program().trayActions.updateMinuteCount, 0);
}

INSTANTIATE_TEST_SUITE_P(ShowErrors, RetrievalFailureTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "User" : "Timer"; });

TEST_F(RetrievalUnitTest, WithTheNwsSourceTheFailureNamesTheServiceAndItsSite) {
    program().addresses.feedBaseUrl = "nws:";
    AddStation("75201");
    RetrieveAlerts(program(), true);
    ASSERT_EQ(fixture.prompts.shown.size(), 1);
    const QString text = fixture.prompts.shown[0].text;
    EXPECT_TRUE(
        text.startsWith("Stormbell Alerts was not able to retrieve the severe alerts from "
                        "the\r\nNational Weather Service.\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("viewing weather.gov.")) << text.toStdString();
    EXPECT_FALSE(text.contains("weather.example")) << "not the weather site setting";
    EXPECT_TRUE(fixture.tray.calls.last().view.toolTip.endsWith(
        "(National Weather Service did not answer)"));
}

// Requests made while a pass waits (here: inside the Options dialog it opened) never start a
// pass inside it; they become one pass right after it, showing errors if any asked to.
TEST_F(RetrievalUnitTest, RequestsDuringAPassBecomeOneFollowUpPass) {
    int optionsShown = 0;
    program().hooks.showOptions = [&] {
        ++optionsShown;
        EXPECT_TRUE(program().alerts.passRunning);
        RetrieveAlerts(program(), false);
        RetrieveAlerts(program(), true);
        RetrieveAlerts(program(), false);
        EXPECT_TRUE(fixture.prompts.shown.size() == 1);  // nothing ran inside the pass
        AddStation("75201");
    };
    fixture.prompts.SetNextAnswer(PromptAnswer::Yes);
    RetrieveAlerts(program(), false);
    EXPECT_EQ(optionsShown, 1);
    // The first pass fails quietly (a timer's pass); the one follow-up shows the failure.
    ASSERT_EQ(fixture.prompts.shown.size(), 2);
    EXPECT_EQ(fixture.prompts.shown[1].text, FailureMessage("https://weather.example"));
    EXPECT_FALSE(program().alerts.passRunning);
    EXPECT_FALSE(program().alerts.passPending);

    RetrieveAlerts(program(), false);  // a later request is an ordinary pass again
    EXPECT_EQ(fixture.prompts.shown.size(), 2);
}

// "Only attempt to download data when an Internet connection is found": while the system
// reports no connection an automatic pass is skipped quietly, a requested one says why, and
// the stored alerts stay as they were.
TEST_F(RetrievalUnitTest, OfflineWithTheConnectionOptionHoldsThePassBack) {
    AddStation("75201");
    IniOpenSave::WriteSetting(program().settings, "Options", "OnlyDownloadWhenConnected", "True");
    IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", "2");
    fixture.network.reachable = false;
    RetrieveAlerts(program(), false);
    EXPECT_TRUE(fixture.prompts.shown.isEmpty());
    RetrieveAlerts(program(), true);
    ASSERT_EQ(fixture.prompts.shown.size(), 1);
    EXPECT_EQ(fixture.prompts.shown[0].text, FailureMessage("https://weather.example"));
    EXPECT_EQ(Read("Alerts", "Count"), "2");
    EXPECT_EQ(Read("Misc", "LastUpdated"), "");
    EXPECT_EQ(program().trayActions.updateMinuteCount, 0);

    // Without the option, or once online, the pass goes to the downloader (none here: fails,
    // so the stored list stays).
    fixture.network.reachable = true;
    RetrieveAlerts(program(), false);
    EXPECT_EQ(Read("Alerts", "Count"), "2");
    EXPECT_EQ(Read("Misc", "LastUpdated"), "");
}

TEST(WaveSound, StopsThenPlaysEveryTime) {
    test::TestProgram fixture;
    wavesound::Play(fixture.sound, "/sounds/a.wav");
    wavesound::Play(fixture.sound, "/sounds/a.wav");
    EXPECT_EQ(fixture.sound.stops, 2);
    EXPECT_EQ(fixture.sound.played, (QStringList{"/sounds/a.wav", "/sounds/a.wav"}));
}

}  // namespace
}  // namespace sb
