/*
 * Checks the web addresses built from the program's configured sites and the first saved station,
 * and the tables that turn click and interval labels into values. The fixture fills in test hosts,
 * and opening a page goes to a fake that notes the address, so no browser starts.
 */
#include <gtest/gtest.h>

#include "links/WebLinks.h"
#include "settings/ClickActions.h"
#include "support/FakeSeams.h"

using namespace sb;
using namespace sb::test;

class WebLinks : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    void SetUp() override {
        p.addresses.weatherSiteUrl = "http://weather.test";
        p.addresses.siteReferralCode = "z1234";
        p.addresses.makerSiteUrl = "http://maker.test";
    }
    void SaveFirstStation(const QString& entry) {
        // The empty second slot is the spare one that a loaded list also ends in; the count leaves
        // it out.
        p.stations.Stations = {entry, ""};
        p.stations.StationCount = 1;
    }
};

TEST_F(WebLinks, NationalMapNamesTheFirstStationsCode) {
    const QString base =
        "http://weather.test/severe-weather/national-alert-map.html?zcode=z1234"
        "&country=US&country_name=USA";
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p), base);
    SaveFirstStation("Dallas, TX (Love Field)" + QString(100, u' ') +
                     "KDAL***75201***32.8***-96.8");
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p), base + "&zip=75201");
    // The code is the second hidden field, after "LFPO". It is copied as text, so 012345 keeps its
    // leading zero; as a number it would become 12345.
    SaveFirstStation("Paris (Orly)" + QString(100, u' ') + "LFPO***012345***48.7***2.4");
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p), base + "&zip=012345");
    // Without the run of 100 blanks there is no code, and the zip parameter is left out entirely,
    // not sent empty.
    SaveFirstStation("No fields");
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p), base);
}

TEST_F(WebLinks, MakerPagesAndOpenUrlGoThroughTheSeam) {
    // The blank in the application name stays a plain blank in the returned text.
    EXPECT_EQ(weblinks::BugReportUrl(p.addresses),
              "http://maker.test/Bug-Report.asp?Application=Stormbell Alerts&Version=1.0.2");
    EXPECT_EQ(weblinks::SupportForumsUrl(p.addresses), "http://maker.test/Forum/index.php?c=24");
    EXPECT_EQ(weblinks::SupportMakerUrl(p.addresses), "http://maker.test/Donate.asp");
    EXPECT_EQ(weblinks::WeatherServiceLogoUrl(p.addresses), "http://weather.test?zcode=z1234");
    weblinks::OpenUrl(p, weblinks::MakerHomeUrl(p.addresses));
    EXPECT_EQ(t.urls.opened, QStringList{"http://maker.test"});
}

// Hours are converted, so 5 hours give 300. Labels match by exact case, and an unknown label gives
// 0 just as "Never" does, so 0 means no automatic interval.
TEST(ClickActionTables, IntervalMinutesAndUnknownLabels) {
    EXPECT_EQ(clickactions::IntervalLabels().size(), 11);
    EXPECT_EQ(clickactions::IntervalMinutes("Every 15 minutes"), 15);
    EXPECT_EQ(clickactions::IntervalMinutes("Every 5 hours"), 300);
    EXPECT_EQ(clickactions::IntervalMinutes("Never"), 0);
    EXPECT_EQ(clickactions::IntervalMinutes("every 15 minutes"), 0);
    EXPECT_EQ(clickactions::ClickActionLabels().first(), "No Action");
}
