// One pass over several stations through the real dl and nwssim: a station the NWS source
// refuses or one whose download fails silences no other, and keeps what it had.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "AlertTestSupport.h"
#include "NwsSim.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/Retrieval.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "tray/RetrievalDisplay.h"

namespace sb {
namespace {

// The points of the place table for the two ZIP codes it knows; 00000 it does not.
constexpr const char* kDallasPoint = "32.7904,-96.8044";
constexpr const char* kSpringfieldPoint = "42.1288,-72.5778";

// Stored alerts are numbered from 1, so n = 1 reads "id1" in the section "Alerts".
QString AlertKey(int n, SettingsState& settings) {
    return IniOpenSave::ReadSetting(settings, "Alerts", "id" + QString::number(n));
}

// Runs retrieval against a simulator of its own, over three stations kept in a temporary folder.
// The refused ZIP code stands between the two good ones, so a pass has to get beyond the refusal
// to reach Springfield.
class StationsPass : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Fixtures()));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("sim")));
        Serve(kDallasPoint, "alerts-tornado-new.json");
        Serve(kSpringfieldPoint, "alerts-heat-wind.json");
        // The simulator answers from the folder that Serve and Garble rewrite, so a test can
        // change an answer between passes without a restart.
        sim = std::make_unique<test::NwsSim>(dir.filePath("sim"),
                                             QStringList{"--alerts-max-age", "0"}, Fixtures());
        ASSERT_TRUE(sim->started());
        apiBase.emplace("SB_NWS_API_BASE", sim->baseUrl().toUtf8());
        spacing.emplace("SB_NWS_REQUEST_SPACING_MS", QByteArray("0"));
        Program& p = program();
        p.programFolder = test::ProgramDir();  // dl and USPlaces.dat
        p.settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
        p.addresses.feedBaseUrl = "nws:";
        p.addresses.downloadTimeoutSeconds = 30;
        p.hooks.rebuildStationMenu = [this] { ++stationMenuRebuilds; };
        retrievaldisplay::Install(p);
        for (const auto& [name, zip] :
             {std::pair{"Dallas, TX", "75201"}, std::pair{"Hand-edited", "00000"},
              std::pair{"Springfield, MA", "01104"}})
            p.stations.entries.append(stationlist::JoinStationEntry(name, {"KXYZ", zip, "1", "2"}));
        // The count is held apart from the list and has to be set once the entries are in.
        p.stations.count = int(p.stations.entries.size());
    }
    QString Fixtures() const { return dir.filePath("fixtures"); }
    // QFile::copy does not overwrite, so the earlier answer is removed first. For Dallas the
    // target is "alerts-32.7904,-96.8044.json".
    void Serve(const char* point, const QString& fixture) {
        QFile::remove(Fixtures() + "/alerts-" + point + ".json");
        ASSERT_TRUE(QFile::copy(test::NwsFixtureFolder() + "/" + fixture,
                                Fixtures() + "/alerts-" + point + ".json"));
    }
    // The request still gets an answer, but the body is not JSON, so the station fails on content
    // and not on the connection.
    void Garble(const char* point) {
        test::WriteAll(Fixtures() + "/alerts-" + point + ".json", "<html>oops</html>");
    }
    Program& program() { return fixture.program; }
    QString Read(const char* section, const QString& key) {
        return IniOpenSave::ReadSetting(program().settings, section, key);
    }
    QString Tip() const {
        return fixture.tray.calls.isEmpty() ? QString() : fixture.tray.calls.last().view.toolTip;
    }

    test::NoProxyEnvironment noProxy;
    QTemporaryDir dir;
    std::unique_ptr<test::NwsSim> sim;
    // Optional because the base address is known only once the simulator runs. Members are
    // destroyed in reverse order, so the environment is restored before the simulator goes, and
    // the simulator goes before its folder.
    std::optional<test::EnvGuard> apiBase, spacing;
    test::TestProgram fixture;
    int stationMenuRebuilds = 0;
};

TEST_F(StationsPass, ARefusedOrFailingStationSilencesNoOther) {
    RetrieveAlerts(program(), false);

    // The refused station is marked; the others are stored and announced as one.
    EXPECT_EQ(Read("Alerts", "Count"), "2");
    // The number counts stored alerts, not stations: Springfield is the third station but holds
    // slot 2, because 00000 stored nothing.
    EXPECT_EQ(Read("Alerts", "zipcode1"), "75201");
    EXPECT_EQ(Read("Alerts", "zipcode2"), "01104");
    EXPECT_TRUE(AlertKey(1, program().settings).startsWith("KFWD.TO.W.0012."));
    ASSERT_EQ(fixture.tray.balloons.size(), 1);
    // Two new alerts share one balloon: the first is named and the other is counted as "1 more".
    EXPECT_EQ(fixture.tray.balloons[0].title, "Tornado Warning \u2013 Dallas, TX (and 1 more)");
    EXPECT_EQ(program().alerts.refusedCodes, QSet<QString>{"00000"});
    EXPECT_EQ(stationMenuRebuilds, 1);
    const QList<StationMenuEntry> menu = BuildStationEntries(program());
    // Two other entries come before the three stations, so Dallas, station 0, is at index 2 and
    // the refused one at index 3.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu[3].caption, "Hand-edited (not known to the National Weather Service)");
    EXPECT_EQ(menu[2].caption, "Dallas, TX");
    EXPECT_TRUE(Tip().endsWith("\nNot known to the National Weather Service: 00000"))
        << Tip().toStdString();
    EXPECT_TRUE(Tip().startsWith("Stormbell Alerts (Last Updated: ")) << Tip().toStdString();
    EXPECT_TRUE(fixture.prompts.shown.isEmpty());
    // The stamp is written although 00000 was refused: a refusal, unlike a failed download, does
    // not hold it back.
    const QString stamped = Read("Misc", "LastUpdated");
    EXPECT_FALSE(stamped.isEmpty());

    // Dallas's answer is garbled and Springfield's advisory is over.
    Garble(kDallasPoint);
    Serve(kSpringfieldPoint, "alerts-empty.json");
    fixture.tray.balloons.clear();
    // The fake clock moves on so that a new stamp would differ from the saved one; otherwise the
    // comparisons of LastUpdated below could not tell a rewrite from none.
    fixture.clock.now = fixture.clock.now.addSecs(60);
    RetrieveAlerts(program(), false);
    // A valid but empty answer removes Springfield's alert, while an unreadable one leaves
    // Dallas's in place, so the count drops from 2 to 1.
    EXPECT_EQ(Read("Alerts", "Count"), "1") << "Dallas keeps its warning, Springfield's went";
    EXPECT_EQ(Read("Alerts", "zipcode1"), "75201");
    EXPECT_TRUE(AlertKey(1, program().settings).startsWith("KFWD.TO.W.0012."));
    EXPECT_TRUE(fixture.tray.balloons.isEmpty()) << "nothing is announced again";
    EXPECT_EQ(Read("Misc", "LastUpdated"), stamped) << "not every station is current";
    EXPECT_TRUE(Tip().contains("Alerts not updated since ")) << Tip().toStdString();
    EXPECT_TRUE(Tip().contains("(National Weather Service did not answer)")) << Tip().toStdString();
    EXPECT_TRUE(fixture.prompts.shown.isEmpty()) << "an automatic pass shows no box";

    // Dallas answers again: its warning is still known, so it is not announced twice.
    Serve(kDallasPoint, "alerts-tornado-new.json");
    RetrieveAlerts(program(), true);
    EXPECT_EQ(Read("Alerts", "Count"), "1");
    // The balloon list was empty after the second pass, so it needs no clearing before this check.
    EXPECT_TRUE(fixture.tray.balloons.isEmpty());
    EXPECT_NE(Read("Misc", "LastUpdated"), stamped);
    EXPECT_FALSE(Tip().contains("not updated")) << Tip().toStdString();
    EXPECT_TRUE(program().freshness.failure.isEmpty());
}

}  // namespace
}  // namespace sb
