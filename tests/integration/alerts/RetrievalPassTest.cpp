// RetrieveAlerts end to end: the real dl, a real feedsim, real settings files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "FeedSim.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/Retrieval.h"
#include "settings/GeneralDate.h"
#include "settings/StationList.h"
#include "support/AlertMenuEntries.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "tray/RetrievalDisplay.h"

using sb::test::ReadAll;
using sb::test::WriteAll;

namespace sb {
namespace {

using test::FeedItem;
using test::StoreKind;

constexpr const char* kPartnerId = "5b3c9e1a";
// Stands between two ids in the known list. The ids used here do not contain it, so joining with
// it gives the exact stored text.
const QChar kBar(0x00A6);
// The closing text of a balloon. It stands alone when the alert brings no details and follows them
// otherwise.
const QString kBalloon =
    "New severe weather alerts have been discovered.\r\n\r\n"
    "Note: Right-click the Stormbell Alerts system tray icon for more information.";

// The whole line is compared, so a parameter that was added, dropped or reordered fails the test.
// Only the code differs between stations.
QString RequestLine(const QString& code) {
    return QString("GET /GetXml.aspx?partnerid=%1&requesttype=6&ZipCode=%2 HTTP/1.1")
        .arg(kPartnerId, code);
}

// Numbers are padded to three digits, so with a prefix of two letters each id has 21 characters;
// the sums about the length of the known list rest on that.
QList<FeedItem> NumberedAlerts(const QString& prefix, int count) {
    QList<FeedItem> items;
    for (int i = 1; i <= count; ++i)
        items.append({prefix + "-20260412-ALERT-" + QString::number(i).rightJustified(3, u'0'),
                      "Warning " + QString::number(i), "Body of alert " + QString::number(i)});
    return items;
}

QStringList Ids(const QList<FeedItem>& items) {
    QStringList ids;
    for (const FeedItem& item : items) ids << item.id;
    return ids;
}

class RetrievalPass : public ::testing::Test {
protected:
    // Called from SetUp of the derived fixtures, each with its store. The simulator is started
    // before the addresses are filled, because its URL is known only then.
    void StartWith(StoreKind kind) {
        store = kind;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(FixtureFolder()));
        sim = std::make_unique<test::FeedSim>(dir.path(), QStringList{}, FixtureFolder());
        ASSERT_TRUE(sim->started());
        Program& p = program();
        p.programFolder = test::ProgramDir();  // dl and Sounds/
        // The settings are opened directly and no known list is loaded. A test that wants earlier
        // ids has to put them into announcedIds itself.
        p.settings = test::MakeSettings(dir.path(), kind);
        p.addresses.feedBaseUrl = sim->baseUrl();
        p.addresses.feedPartnerId = kPartnerId;
        p.addresses.weatherSiteUrl = "https://weather.example";
        p.addresses.downloadTimeoutSeconds = 20;
        p.hooks.rebuildAlertMenu = [this] {
            ++rebuilds;
            entries = BuildAlertEntries(program());
        };
        retrievaldisplay::Install(p);
        // Any value but 0 would do: it makes the reset at the end of a pass visible.
        p.trayActions.updateMinuteCount = 9;
    }
    QString FixtureFolder() const { return dir.filePath("fixtures"); }
    // No "alerts-none.xml": a code without a fixture gets 404, a failed download.
    void Serve(const QString& code, const QList<FeedItem>& items) {
        // Writing the same code again replaces the answer for later requests, which is how a test
        // changes the feed between two passes.
        test::WriteAll(FixtureFolder() + "/alerts-" + code + ".xml", test::FeedDocument(items));
    }
    void AddStation(const QString& display, const QString& code) {
        program().stations.entries.append(
            stationlist::JoinStationEntry(display, {"KXYZ", code, "32.9", "-97.0"}));
        // The count is a field of its own and has to follow the list, or the new station would not
        // be counted.
        program().stations.count = int(program().stations.entries.size());
    }
    void SetOption(const QString& key, const QString& value) {
        // Options go through the store, from which the pass takes them, so a change here holds
        // from the next pass on.
        IniOpenSave::WriteSetting(program().settings, "Options", key, value);
    }
    QString Read(const QString& section, const QString& key) {
        // A fresh reader over the same folder sees what has reached the store, not what the
        // program holds in memory.
        SettingsState reader = test::MakeSettings(dir.path(), store);
        return IniOpenSave::ReadSetting(reader, section, key);
    }
    QString IniText() {
        return QString::fromUtf8(test::ReadAll(test::StoreFilePath(dir.path(), StoreKind::Ini)));
    }
    // Makes the next pass's effects countable from zero. The known list stays, since it decides
    // what is new. The balloon extras, the prompts and the spoken texts stay too, so a test that
    // indexes them after a second pass has to clear them itself.
    void ForgetAnnouncements() {
        fixture.tray.calls.clear();
        fixture.tray.balloons.clear();
        fixture.sound.played.clear();
        program().trayIcon.alertPictureShown = false;
        rebuilds = 0;
    }
    Program& program() { return fixture.program; }

    test::NoProxyEnvironment noProxy;
    // Declared before the simulator, so the folder is still there when the simulator is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<test::FeedSim> sim;
    test::TestProgram fixture;
    StoreKind store = StoreKind::Ini;
    QList<AlertMenuEntry> entries;
    int rebuilds = 0;
};

class RetrievalPassInStore : public RetrievalPass, public ::testing::WithParamInterface<StoreKind> {
protected:
    void SetUp() override { StartWith(GetParam()); }
};

TEST_P(RetrievalPassInStore, OneRequestPerCodeStoresAnnouncesAndStamps) {
    // The two blanks inside the first body are deliberate: they are stored as one.
    Serve("11111", {{"A-1", "Tornado Warning", "Take  cover"}, {"A-2", "Flood Watch", "Water"}});
    Serve("22222", {{"B-1", "Heat Advisory", "Hot"}});
    AddStation("Dallas (Love Field), TX", "11111");
    // Shares its code with the station above, so three stations make two requests and the alerts
    // of 11111 are stored once.
    AddStation("Dallas (Downtown), TX", "11111");
    AddStation("Plano, TX", "22222");
    SetOption("DisplayTrayAlert", "True");
    SetOption("TrayAlertSound", "Chime.wav");

    RetrieveAlerts(program(), false);

    EXPECT_EQ(sim->requestLines(), (QStringList{RequestLine("11111"), RequestLine("22222")}));
    EXPECT_EQ(Read("Alerts", "Count"), "3");
    EXPECT_EQ(Read("Alerts", "Body1"), "Take cover");
    // Numbering runs on across the codes: A-1 and A-2 take 1 and 2, and B-1 of the second code
    // takes 3.
    EXPECT_EQ(Read("Alerts", "ZipCode3"), "22222");
    const QString known = QString("A-1") + kBar + "A-2" + kBar + "B-1";
    EXPECT_EQ(program().alerts.announcedIds, known);
    EXPECT_EQ(Read("Misc", "OldAlerts"), known);
    // The fake clock stands still during the pass, so the expected stamp can be computed
    // afterwards.
    const QString stamp = generaldate::Format(fixture.clock.now);
    EXPECT_EQ(Read("Misc", "LastUpdated"), stamp);
    // For the ini file the layout is fixed as well as the values: keys in capitals, CRLF line
    // ends, and COUNT between the second alert and the third.
    if (GetParam() == StoreKind::Ini) {
        const QString ini = IniText();
        EXPECT_TRUE(
            ini.contains("[Alerts]\r\nBODY1=Take cover\r\nTITLE1=Tornado Warning\r\n"
                         "ZIPCODE1=11111\r\nID1=A-1\r\nBODY2=Water\r\n"))
            << ini.toStdString();
        EXPECT_TRUE(
            ini.contains("\r\nID2=A-2\r\nCOUNT=3\r\nBODY3=Hot\r\n"
                         "TITLE3=Heat Advisory\r\nZIPCODE3=22222\r\nID3=B-1\r\n"))
            << ini.toStdString();
        EXPECT_TRUE(ini.contains("\r\nOLDALERTS=" + known + "\r\n")) << ini.toStdString();
        EXPECT_TRUE(ini.contains("\r\nLASTUPDATED=" + stamp + "\r\n")) << ini.toStdString();
    }
    // One rebuild for the whole pass, not one for each code.
    EXPECT_EQ(rebuilds, 1);
    ASSERT_EQ(entries.size(), 3);
    // The two stations behind 11111 are captioned with the plain city, without the bracketed part
    // and the state; Plano, alone on its code, keeps its state.
    EXPECT_EQ(entries[0].caption, "Dallas (Tornado Warning)");
    EXPECT_EQ(entries[2].caption, "Plano, TX (Heat Advisory)");
    EXPECT_TRUE(program().trayIcon.alertPictureShown);
    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    // These alerts bring no severity or headline, so the balloon has the closing text alone.
    EXPECT_EQ(fixture.tray.balloons[0].text, kBalloon);
    EXPECT_EQ(fixture.sound.played, QStringList{test::ProgramDir() + "/Sounds/Chime.wav"});
    EXPECT_EQ(program().trayActions.updateMinuteCount, 0);
}

// The known list keeps every id the feed still reports, however long that makes it; stale
// ids go oldest first. An alert is announced once for as long as it stays active.
TEST_P(RetrievalPassInStore, ActiveAlertsPastTheBoundAreAnnouncedOnce) {
    const QList<FeedItem> active = NumberedAlerts("TX", 15);  // 15 x 23 characters + bars
    Serve("11111", active);
    AddStation("Dallas", "11111");
    QStringList stale;
    // Twelve ids of 21 characters and 11 bars: 252 + 11 = 263, so the list is past the bound of
    // 250 before the pass begins.
    for (int i = 0; i < 12; ++i)
        stale << "STALE-ALERT-ID-" + QString::number(i).rightJustified(6, u'0');
    program().alerts.announcedIds = stale.join(kBar);  // 263 characters
    // Memory and store start with the same list, as they would after an earlier pass.
    IniOpenSave::WriteSetting(program().settings, "Misc", "OldAlerts",
                              program().alerts.announcedIds);

    RetrieveAlerts(program(), false);
    EXPECT_TRUE(program().trayIcon.alertPictureShown);
    EXPECT_EQ(program().alerts.announcedIds, Ids(active).join(kBar));  // every stale id had to go
    // Fifteen ids of 21 characters and 14 bars make 329. The bound limits only what the feed no
    // longer reports, so the list may be longer than that.
    EXPECT_GT(program().alerts.announcedIds.size(), 250);

    // The feed does not change in these passes. Had the bound cut an active id off, that alert
    // would count as new here and light the alert picture again.
    for (int pass = 0; pass < 3; ++pass) {
        ForgetAnnouncements();
        RetrieveAlerts(program(), false);
        EXPECT_FALSE(program().trayIcon.alertPictureShown) << "pass " << pass;
        EXPECT_EQ(Read("Misc", "OldAlerts"), Ids(active).join(kBar));
    }

    // Five alerts end and two begin: the two are new; ended ids go only as the bound asks.
    QList<FeedItem> next = active.mid(5);
    // Same id length as before, so the sums stay simple: 10 alerts that go on and 2 new ones.
    next += NumberedAlerts("OK", 2);
    Serve("11111", next);
    ForgetAnnouncements();
    RetrieveAlerts(program(), false);
    EXPECT_TRUE(program().trayIcon.alertPictureShown);
    // Twelve ids and 11 bars are 263 characters, still past the bound, so all five ended ids have
    // to go.
    EXPECT_EQ(Read("Misc", "OldAlerts"), Ids(next).join(kBar));
    EXPECT_EQ(Read("Alerts", "Count"), "12");
}

INSTANTIATE_TEST_SUITE_P(Stores, RetrievalPassInStore,
                         ::testing::Values(StoreKind::Ini, StoreKind::UserStore),
                         [](const auto& row) { return std::string(test::StoreName(row.param)); });

// The parameter is showErrors: true for a pass the user asked for, false for one the timer
// started.
class RetrievalPassFailure : public RetrievalPass, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { StartWith(StoreKind::Ini); }
};

TEST_P(RetrievalPassFailure, AFailingStationKeepsItsAlertsAndSilencesNoOther) {
    const bool showErrors = GetParam();
    Serve("11111", {{"A-1", "Tornado Warning", "Take cover"}});
    Serve("22222", {{"B-1", "Flood Warning", "Move up"}});
    Serve("33333", {{"C-1", "Heat Advisory", "Hot"}});
    AddStation("First", "11111");
    AddStation("Second", "22222");
    AddStation("Third", "33333");
    RetrieveAlerts(program(), false);
    ASSERT_EQ(Read("Alerts", "Count"), "3");
    // Kept to show later that the stamp was not renewed.
    const QString stamped = Read("Misc", "LastUpdated");
    ForgetAnnouncements();

    // The second station's feed is gone (404); the others have news.
    QFile::remove(FixtureFolder() + "/alerts-22222.xml");
    Serve("11111", {{"A-1", "Tornado Warning", "Take cover"}, {"A-2", "Hail", "Hide"}});
    Serve("33333", {});
    // Moved on so that a stamp written by the second pass would differ from the first one.
    fixture.clock.now = fixture.clock.now.addSecs(5);
    RetrieveAlerts(program(), showErrors);

    // The first three lines belong to the good pass. The third station is still asked after the
    // second has failed.
    EXPECT_EQ(sim->requestLines().mid(3),
              (QStringList{RequestLine("11111"), RequestLine("22222"), RequestLine("33333")}));
    // Still three, but not the same three: A-2 has come, and C-1 is gone because its station
    // answered with an empty list. B-1 stays because its station did not answer at all.
    EXPECT_EQ(Read("Alerts", "Count"), "3");
    EXPECT_EQ(Read("Alerts", "Id1"), "A-1");
    EXPECT_EQ(Read("Alerts", "Id2"), "A-2");
    EXPECT_EQ(Read("Alerts", "Id3"), "B-1") << "the failed station's alert is kept";
    EXPECT_EQ(Read("Misc", "LastUpdated"), stamped) << "not every station is current";
    // Known ids keep their order and new ones go to the end. C-1 has ended but stays, since 15
    // characters are far below the bound that drives old ids out.
    EXPECT_EQ(Read("Misc", "OldAlerts"), QStringList({"A-1", "B-1", "C-1", "A-2"}).join(kBar))
        << "the kept alert stays known";
    // The same failure gives a message box only when the user asked for the pass; the tip below
    // tells of it either way.
    EXPECT_EQ(fixture.prompts.shown.size(), showErrors ? 1 : 0);
    if (showErrors) {
        EXPECT_TRUE(fixture.prompts.shown[0].text.endsWith("viewing https://weather.example."));
    }
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(program().trayIcon.alertPictureShown) << "A-2 is new";
    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    EXPECT_EQ(program().trayActions.updateMinuteCount, 0);
    EXPECT_TRUE(fixture.tray.calls.back().view.toolTip.contains("did not answer)"));
}

INSTANTIATE_TEST_SUITE_P(ShowErrors, RetrievalPassFailure, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "User" : "Timer"; });

class RetrievalPassUserStore : public RetrievalPass {
protected:
    void SetUp() override { StartWith(StoreKind::UserStore); }
};

// The second pass brings nothing new but has to refresh all that shows the alerts are current: the
// stamp, the tip and the menu.
TEST_F(RetrievalPassUserStore, NothingNewAnnouncesNothingButRenewsStampTipAndMenu) {
    Serve("11111", {{"A-1", "Tornado Warning", "Take cover"}});
    AddStation("Dallas", "11111");
    SetOption("DisplayTrayAlert", "True");
    SetOption("TrayAlertSound", "Chime.wav");
    RetrieveAlerts(program(), false);
    ASSERT_TRUE(program().trayIcon.alertPictureShown);

    ForgetAnnouncements();
    // A known id, twice and with two bodies. Both are stored, so the count is 2, but neither is
    // new, and the menu shows one entry for the pair.
    Serve("11111", {{"A-1", "Tornado Warning", "Take cover"}, {"A-1", "Tornado Warning", "x"}});
    fixture.clock.now = QDateTime(QDate(2026, 12, 19), QTime(0, 0));  // midnight: date only
    // A left-over entry that the rebuild has to replace. The new one takes the number 1000 again,
    // so numbering starts over with each build.
    program().alerts.alertMenuEntries = {{1000, {"stale", "stale"}}};
    RetrieveAlerts(program(), true);

    EXPECT_FALSE(program().trayIcon.alertPictureShown);
    EXPECT_TRUE(fixture.tray.balloons.isEmpty());
    EXPECT_TRUE(fixture.sound.played.isEmpty());
    EXPECT_TRUE(fixture.prompts.shown.isEmpty());
    EXPECT_EQ(Read("Alerts", "Count"), "2");
    EXPECT_EQ(Read("Misc", "LastUpdated"), generaldate::Format(fixture.clock.now));
    // The general date leaves the time out at midnight, and with it the only blank.
    EXPECT_FALSE(Read("Misc", "LastUpdated").contains(u' '));
    ASSERT_FALSE(fixture.tray.calls.isEmpty());
    EXPECT_EQ(fixture.tray.calls.back().view.toolTip,
              "Stormbell Alerts (Last Updated: " + generaldate::Format(fixture.clock.now) + ")");
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(entries.size(), 1);
    EXPECT_EQ(test::MenuEntryCodes(program().alerts), "1000(11111)");
}

TEST_F(RetrievalPassUserStore, AMissingSoundFileIsSilentAndTheBalloonStillComes) {
    Serve("11111", {{"A-1", "Tornado Warning", "Take cover"}});
    AddStation("Dallas", "11111");
    SetOption("TrayAlertSound", "NoSuchSound.wav");
    RetrieveAlerts(program(), true);
    EXPECT_TRUE(program().trayIcon.alertPictureShown);
    EXPECT_EQ(fixture.tray.balloons.size(), 1) << "no DisplayTrayAlert stored: the balloon is on";
    EXPECT_TRUE(fixture.sound.played.isEmpty());
    // The sound seam is not called at all: a missing file is noticed before anything is played or
    // stopped.
    EXPECT_EQ(fixture.sound.stops, 0);
    // Even in a pass with showErrors a missing sound gives no message box.
    EXPECT_TRUE(fixture.prompts.shown.isEmpty());
}

// An alert as the NWS source writes it: the extra elements after the body.
struct WeightedItem {
    QString id;
    QString event;
    QString severity;
    QString urgency;
    QString headline;
    // The default lets a test that does not care about the end leave it out.
    QString ends = {};  // ISO 8601; empty: not given
};

// Every element is written even when its text is empty, so an empty headline or end reaches the
// parser as an empty element and not as a missing one.
QByteArray WeightedDocument(const QList<WeightedItem>& items) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<aws:weather xmlns:aws=\"http://www.stormbell.example/aws\"><aws:alerts>\n");
    // The text is escaped, so an ampersand or an angle bracket in a test's text cannot break the
    // document.
    auto element = [](const char* name, const QString& text) {
        return QString("<aws:%1>%2</aws:%1>").arg(name, text.toHtmlEscaped());
    };
    for (const WeightedItem& item : items)
        xml += "<aws:alert>" + element("id", item.id) + element("title", item.event) +
               element("html-msg-body", "About " + item.id) + element("event", item.event) +
               element("severity", item.severity) + element("urgency", item.urgency) +
               element("headline", item.headline) + element("ends", item.ends) + "</aws:alert>\n";
    return (xml + "</aws:alerts></aws:weather>\n").toUtf8();
}

TEST_F(RetrievalPassUserStore, TheBalloonNamesTheMostSevereNewAlertAndItsPlace) {
    // The severe alert comes second on purpose: had the balloon simply taken the first new alert,
    // it would name the Flood Advisory.
    test::WriteAll(FixtureFolder() + "/alerts-11111.xml",
                   WeightedDocument({{"A-1", "Flood Advisory", "Minor", "Expected", "Rivers rise"},
                                     {"A-2", "Tornado Warning", "Extreme", "Immediate",
                                      "Tornado Warning until 4:30PM CST"}}));
    AddStation("Dallas, TX", "11111");
    SetOption("DisplayTrayAlert", "True");
    RetrieveAlerts(program(), false);

    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    EXPECT_EQ(fixture.tray.balloons[0].title, "Tornado Warning \u2013 Dallas, TX (and 1 more)");
    // The headline "Tornado Warning until 4:30PM CST" loses the event that the title already
    // gives, and the rest begins with a capital.
    EXPECT_EQ(fixture.tray.balloons[0].text, "Until 4:30PM CST\r\n" + kBalloon)
        << "the title names the event; the body goes on from there";
    EXPECT_EQ(fixture.tray.balloons[0].timeoutMs, 0) << "a critical balloon stays";
    EXPECT_TRUE(fixture.tray.balloonExtras[0].critical);
    // The id of the alert that was named, not of the first one in the feed.
    EXPECT_EQ(fixture.tray.balloonExtras[0].alertId, "A-2");

    // Only the alerts new to this pass are weighed.
    ForgetAnnouncements();
    // Not covered by ForgetAnnouncements(); without this, index 0 would still be the extras of the
    // first balloon.
    fixture.tray.balloonExtras.clear();
    // A-2 is the graver alert but already known. If it were weighed again, the title would name it
    // and the balloon would stay.
    test::WriteAll(FixtureFolder() + "/alerts-11111.xml",
                   WeightedDocument({{"A-2", "Tornado Warning", "Extreme", "Immediate", ""},
                                     {"A-3", "Frost Advisory", "Minor", "Expected", ""}}));
    RetrieveAlerts(program(), false);
    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    EXPECT_EQ(fixture.tray.balloons[0].title, "Frost Advisory \u2013 Dallas, TX");
    // The headline is empty, so no line stands before the closing text.
    EXPECT_EQ(fixture.tray.balloons[0].text, kBalloon);
    EXPECT_EQ(fixture.tray.balloons[0].timeoutMs, 10000);
    EXPECT_FALSE(fixture.tray.balloonExtras[0].critical);
    EXPECT_EQ(fixture.tray.balloonExtras[0].alertId, "A-3");
}

struct SoundLevelCase {
    const char* name;
    const char* level;       // as stored; none: never chosen
    QStringList severities;  // none: the original feed's alerts, without extra elements
    bool plays;
};

class SoundLevelPass : public RetrievalPass, public ::testing::WithParamInterface<SoundLevelCase> {
protected:
    void SetUp() override { StartWith(StoreKind::UserStore); }
};

TEST_P(SoundLevelPass, TheSoundIsDueOnlyWhenANewAlertReachesTheLevel) {
    const SoundLevelCase& c = GetParam();
    QList<WeightedItem> weighted;
    // The severity makes the id unique, so a case may not list the same one twice.
    for (const QString& severity : c.severities)
        weighted.append({"W-" + severity, "Some Event", severity, "Expected", ""});
    // Without severities the plain feed document is served, in which the extra elements are absent
    // and not just empty.
    if (c.severities.isEmpty())
        Serve("11111", {{"P-1", "Tornado Warning", "Take cover"}});
    else
        test::WriteAll(FixtureFolder() + "/alerts-11111.xml", WeightedDocument(weighted));
    AddStation("Dallas", "11111");
    SetOption("TrayAlertSound", "Chime.wav");
    // Tests the first character: an empty text stores nothing, which is not the same as storing an
    // empty level.
    if (*c.level) SetOption("AlertSoundLevel", c.level);
    RetrieveAlerts(program(), false);
    // The level governs the sound only; the picture changes for any new alert.
    EXPECT_TRUE(program().trayIcon.alertPictureShown);
    EXPECT_EQ(fixture.sound.played,
              c.plays ? QStringList{test::ProgramDir() + "/Sounds/Chime.wav"} : QStringList());
}

// One new alert at the level is enough, as Minor with Severe shows. An alert without a severity
// passes for "Severe and extreme alerts" but not for "Extreme alerts only".
INSTANTIATE_TEST_SUITE_P(
    Levels, SoundLevelPass,
    ::testing::Values(
        SoundLevelCase{"NeverChosenPlaysForAll", "", {"Minor"}, true},
        SoundLevelCase{"AllPlain", "All new alerts", {}, true},
        SoundLevelCase{
            "SevereNotReached", "Severe and extreme alerts", {"Minor", "Moderate"}, false},
        SoundLevelCase{"SevereReached", "Severe and extreme alerts", {"Minor", "Severe"}, true},
        SoundLevelCase{"SeverePlain", "Severe and extreme alerts", {}, true},
        SoundLevelCase{"ExtremeNotReached", "Extreme alerts only", {"Severe"}, false},
        SoundLevelCase{"ExtremeReached", "Extreme alerts only", {"Moderate", "Extreme"}, true},
        SoundLevelCase{"ExtremePlain", "Extreme alerts only", {}, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct DefaultsCase {
    const char* name;
    const char* balloonSetting;  // "": none stored
    const char* soundSetting;
    const char* severity;
    // The expected result: whether a balloon comes and, below it, whether the default siren plays.
    bool balloon;
    bool siren;
};

class AnnouncementDefaults : public RetrievalPass,
                             public ::testing::WithParamInterface<DefaultsCase> {
protected:
    void SetUp() override { StartWith(StoreKind::UserStore); }
};

TEST_P(AnnouncementDefaults, ANewUserSeesAndHearsASevereAlert) {
    const DefaultsCase& c = GetParam();
    // Event and urgency are the same in all cases, so the severity and the two settings alone
    // explain the results.
    test::WriteAll(FixtureFolder() + "/alerts-11111.xml",
                   WeightedDocument({{"A-1", "Tornado Warning", c.severity, "Immediate", ""}}));
    AddStation("Dallas", "11111");
    if (*c.balloonSetting) SetOption("DisplayTrayAlert", c.balloonSetting);
    if (*c.soundSetting) SetOption("TrayAlertSound", c.soundSetting);
    RetrieveAlerts(program(), false);
    EXPECT_TRUE(program().trayIcon.alertPictureShown);
    EXPECT_EQ(fixture.tray.balloons.size(), c.balloon ? 1 : 0);
    EXPECT_EQ(fixture.sound.played,
              c.siren ? QStringList{test::ProgramDir() + "/Sounds/Siren.wav"} : QStringList());
}

// With no sound chosen the siren plays for Extreme and Severe but not for Moderate, while the
// balloon comes for all three. The two are independent: "False" hides the balloon and leaves the
// siren, "(None)" does the reverse.
INSTANTIATE_TEST_SUITE_P(
    Settings, AnnouncementDefaults,
    ::testing::Values(DefaultsCase{"NothingStored", "", "", "Extreme", true, true},
                      DefaultsCase{"NothingStoredSevere", "", "", "Severe", true, true},
                      DefaultsCase{"NothingStoredModerate", "", "", "Moderate", true, false},
                      DefaultsCase{"BalloonTrue", "True", "", "Extreme", true, true},
                      DefaultsCase{"BalloonFalse", "False", "", "Extreme", false, true},
                      DefaultsCase{"SoundNone", "", "(None)", "Extreme", true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The severity and event filters beside the word filter: what they hide is not announced,
// stored or known, so it comes back as new once the filter lets it through.
TEST_F(RetrievalPassUserStore, HiddenAlertsAreNeitherAnnouncedNorKept) {
    test::WriteAll(FixtureFolder() + "/alerts-11111.xml",
                   WeightedDocument({{"A-1", "Flood Advisory", "Minor", "Expected", ""},
                                     {"A-2", "Heat Advisory", "Moderate", "Expected", ""},
                                     {"A-3", "Tornado Warning", "Extreme", "Immediate", ""}}));
    AddStation("Dallas, TX", "11111");
    // Takes out A-1, which is Minor. A-2 is exactly at the minimum and would pass, so only the
    // event list below can hide it.
    SetOption("MinimumSeverity", "Moderate");
    // Five bars stand between two events. The one that matters is the second, so the test also
    // shows that the text is split.
    SetOption("HiddenEvents", "Wind Advisory|||||Heat Advisory");
    RetrieveAlerts(program(), false);
    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    // No "(and 2 more)": hidden alerts are not counted in the title.
    EXPECT_EQ(fixture.tray.balloons[0].title, "Tornado Warning \u2013 Dallas, TX");
    EXPECT_EQ(Read("Alerts", "Count"), "1");
    EXPECT_EQ(Read("Alerts", "Id1"), "A-3");
    EXPECT_EQ(program().alerts.announcedIds, "A-3");

    ForgetAnnouncements();
    // Lets A-1 through, while A-2 is still hidden by its event. A-1 counts as new because it was
    // never put on the known list; A-3 is known, so the balloon names A-1 alone and the store
    // holds both.
    SetOption("MinimumSeverity", "Minor");
    RetrieveAlerts(program(), false);
    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    EXPECT_EQ(fixture.tray.balloons[0].title, "Flood Advisory \u2013 Dallas, TX");
    EXPECT_EQ(Read("Alerts", "Count"), "2");
}

struct SpeechCase {
    const char* name;
    const char* speakSetting;  // "": none stored
    const char* soundLevel;
    // The texts expected from the speech seam, one for each call; empty when nothing may be said.
    QStringList said;
};

class SpeechPass : public RetrievalPass, public ::testing::WithParamInterface<SpeechCase> {
protected:
    void SetUp() override { StartWith(StoreKind::UserStore); }
};

// Read aloud when switched on, for the new alerts at the sound's level, in the program's
// language (English here: the tests install no translation).
TEST_P(SpeechPass, NewAlertsAtTheSoundsLevelAreReadAloud) {
    const SpeechCase& c = GetParam();
    // The Flood Advisory comes first and gives no end; the Tornado Warning gives one. The expected
    // texts depend on both facts.
    test::WriteAll(FixtureFolder() + "/alerts-11111.xml",
                   WeightedDocument({{"A-1", "Flood Advisory", "Minor", "Expected", ""},
                                     {"A-2", "Tornado Warning", "Extreme", "Immediate", "",
                                      "2026-12-18T19:15:00+00:00"}}));
    AddStation("Dallas, Texas", "11111");
    if (*c.speakSetting) SetOption("SpeakAlerts", c.speakSetting);
    SetOption("AlertSoundLevel", c.soundLevel);
    RetrieveAlerts(program(), false);
    EXPECT_EQ(fixture.speech.said, c.said);
    // In the silent cases the list is empty and this loop checks nothing; the comparison above
    // carries those.
    for (const QLocale& language : fixture.speech.languages)
        EXPECT_EQ(language.language(), QLocale::English);
    // A second pass with nothing new reads nothing again.
    RetrieveAlerts(program(), false);
    EXPECT_EQ(fixture.speech.said, c.said);
}

// The short time format comes from Qt's locale data, so it is asked for here instead of being
// written out. 19:15 is the clock time of the end given in the document.
const QString kTornadoSpoken =
    "Tornado Warning for Dallas, Texas, until " +
    QLocale(QLocale::English).toString(QTime(19, 15), QLocale::ShortFormat);

// With "All new alerts" both are said in one call, the graver first although it comes second in
// the feed, and the Flood Advisory without "until". With the severe level the Minor one is left
// out. Speech uses the sound's level but needs its own switch.
INSTANTIATE_TEST_SUITE_P(
    Settings, SpeechPass,
    ::testing::Values(SpeechCase{"OffByDefault", "", "All new alerts", {}},
                      SpeechCase{
                          "OnForSevere", "True", "Severe and extreme alerts", {kTornadoSpoken}},
                      SpeechCase{"OnForAll",
                                 "True",
                                 "All new alerts",
                                 {kTornadoSpoken + ". Flood Advisory for Dallas, Texas"}},
                      SpeechCase{"SwitchedOff", "False", "All new alerts", {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb
