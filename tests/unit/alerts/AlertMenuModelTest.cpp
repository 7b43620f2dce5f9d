#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "AlertTestSupport.h"
#include "alerts/AlertMenuModel.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

QString Station(const QString& display, const QString& code) {
    return stationlist::JoinStationEntry(display, {"KDFW", code, "32.9", "-97.0"});
}

class AlertMenuModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        program().settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
        program().addresses.weatherSiteUrl = "https://weather.example";
        program().addresses.siteReferralCode = "z1234";
        SetStations({Station("Dallas (Love Field), TX", "75201"), Station("  New York  ", "10001"),
                     "Broken entry without hidden fields"});
    }
    Program& program() { return fixture.program; }
    void SetStations(const QStringList& entries) {
        program().stations.Stations = entries;
        program().stations.StationCount = int(entries.size());
    }
    void StoreAlerts(const QList<std::pair<QString, QString>>& titleAndCode) {
        IniOpenSave::SettingsBatch batch(program().settings);
        int n = 0;
        for (const auto& [title, code] : titleAndCode) {
            const QString number = QString::number(++n);
            IniOpenSave::WriteSetting(program().settings, "Alerts", "title" + number, title);
            IniOpenSave::WriteSetting(program().settings, "Alerts", "zipcode" + number, code);
        }
        IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", QString::number(n));
    }
    QStringList Captions(const QList<AlertMenuEntry>& entries) {
        QStringList captions;
        for (const AlertMenuEntry& e : entries) captions << e.caption;
        return captions;
    }

    QTemporaryDir dir;
    test::TestProgram fixture;
};

TEST_F(AlertMenuModelTest, PlaceIsTheFirstMatchingStationsTextBeforeItsBracket) {
    EXPECT_EQ(StationPlaceForCode(program(), "75201"), "Dallas");
    EXPECT_EQ(StationPlaceForCode(program(), "10001"), "New York");
    EXPECT_EQ(StationPlaceForCode(program(), "99999"), "");
    program().stations.StationCount = 1;  // slots past the count are not stations
    EXPECT_EQ(StationPlaceForCode(program(), "10001"), "");
}

TEST_F(AlertMenuModelTest, CaptionsAreCutDedupedAndMappedToTheirCodes) {
    const QString longTitle = "Severe Thunderstorm Warning until 9 PM";  // 47 with the place
    StoreAlerts({{"Tornado Warning", "75201"},
                 {"Tornado Warning", "75201"},   // same caption: one entry
                 {longTitle, "75201"},           // cut to 40 + "...)"
                 {longTitle + " CDT", "75201"},  // equal after the cut
                 {"Flood Watch", "10001"},
                 {"Tornado Warning", "55555"}});  // " (Tornado Warning)" occurs above
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    EXPECT_EQ(Captions(entries), (QStringList{"Dallas (Tornado Warning)",
                                              "Dallas (Severe Thunderstorm Warning unti...)",
                                              "New York (Flood Watch)"}));
    EXPECT_EQ(entries[1].caption.size(), 44);
    EXPECT_EQ(program().alerts.AlertMenuMap, "1000(75201),1001(75201),1002(10001)");
    EXPECT_EQ(AlertCodeForId(program(), "1002"), "10001");
    EXPECT_EQ(AlertCodeForId(program(), "100"), "");
    EXPECT_EQ(AlertCodeForId(program(), "8001"), "");
    for (const AlertMenuEntry& e : entries) {
        EXPECT_TRUE(e.id < kAddNewStationId && e.id > 0);
        EXPECT_EQ(AlertCodeForId(program(), QString::number(e.id)), e.code);
    }
}

TEST_F(AlertMenuModelTest, NoCountMeansNoEntriesAndTheOldMapStays) {
    program().alerts.AlertMenuMap = "1000(75201)";
    for (const QString& count : {QString(), QString("0"), QString("-2"), QString("abc")}) {
        IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", count);
        EXPECT_TRUE(BuildAlertEntries(program()).isEmpty()) << count.toStdString();
        EXPECT_EQ(program().alerts.AlertMenuMap, "1000(75201)");
    }
}

TEST_F(AlertMenuModelTest, HostileCodesAndTitlesKeepMapAndAddressesIntact) {
    const QString code = "1(2),3&requesttype=1#x";
    SetStations({Station("Evil <b>&Co", code)});
    StoreAlerts({{"<i>x</i>\n&amp;", code}, {"Second", "75201"}});
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].caption, "Evil <b>&Co (<i>x</i>\n&amp;)");
    EXPECT_EQ(AlertCodeForId(program(), QString::number(entries[0].id)), code);
    EXPECT_EQ(AlertCodeForId(program(), QString::number(entries[1].id)), "75201");

    const QUrl alertPage(AlertPageUrl(program().addresses, code));
    const QUrlQuery query(alertPage);
    EXPECT_EQ(query.queryItemValue("loc", QUrl::FullyDecoded), code);
    EXPECT_EQ(query.queryItems().size(), 5);
    EXPECT_TRUE(alertPage.fragment().isEmpty());
    const QUrlQuery stationQuery{QUrl(StationPageUrl(program().addresses, code))};
    EXPECT_EQ(stationQuery.queryItemValue("loc", QUrl::FullyDecoded), code);
    EXPECT_EQ(stationQuery.queryItems().size(), 5);
}

TEST_F(AlertMenuModelTest, PageAddressesForAnOrdinaryCode) {
    EXPECT_EQ(StationPageUrl(program().addresses, "75201"),
              "https://weather.example/Common/SearchResults.html?loc=75201&is_search=true"
              "&nav_section=1&loc_country=WORLD&zcode=z1234");
    EXPECT_EQ(AlertPageUrl(program().addresses, "065432"),
              "https://weather.example/Common/SearchResults.html?zcode=z1234&nav_section=45"
              "&lang_id=en-us&is_search=true&loc=065432");
}

TEST_F(AlertMenuModelTest, StationEntriesStopAtTheFirstEmptySlot) {
    SetStations({Station("One", "1"), Station("Two", "2"), QString(), Station("Four", "4")});
    const QList<StationMenuEntry> entries = BuildStationEntries(program());
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].caption, "Add New Station...");
    EXPECT_EQ(entries[0].id, 8000);
    EXPECT_TRUE(entries[1].separator);
    EXPECT_EQ(entries[1].id, 9999);
    EXPECT_EQ(entries[2].caption, "One");
    EXPECT_EQ(entries[2].id, 8001);
    EXPECT_EQ(entries[3].id, 8002);
    EXPECT_EQ(program().stations.StationCount, 2);

    SetStations({});
    EXPECT_EQ(BuildStationEntries(program()).size(), 2);
    EXPECT_EQ(program().stations.StationCount, 0);
}

TEST_F(AlertMenuModelTest, ManyDistinctAlertsStayWithinTheAlertIdRange) {
    QList<std::pair<QString, QString>> alerts;
    for (int i = 0; i < 7100; ++i) alerts.append({"Alert " + QString::number(i), "75201"});
    StoreAlerts(alerts);
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    ASSERT_EQ(entries.size(), 7000);
    EXPECT_EQ(entries.front().id, 1000);
    EXPECT_EQ(entries.back().id, 7999);
}

}  // namespace
}  // namespace sb
