/*
 * Checks the web addresses that the program builds from its settings and saved stations, and what
 * happens when one is opened. The fixture gives each site a test address, and tests change the
 * feed address or the first station before building a link. The feed address decides the target:
 * with the nws: scheme, station and national links lead to National Weather Service pages,
 * otherwise to the weather site. Opening goes through fakes that record the address and any
 * message shown, so no browser is needed.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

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
        p.addresses.feedBaseUrl = "http://feed.test";  // the original feed's pages
        p.addresses.weatherSiteUrl = "http://weather.test";
        p.addresses.siteReferralCode = "z1234";
        p.addresses.makerSiteUrl = "http://maker.test";
    }
    void SaveFirstStation(const QString& entry) {
        // The list has two slots but the count is 1, so the second, empty one is not a saved
        // station.
        p.stations.entries = {entry, ""};
        p.stations.count = 1;
    }
};

TEST_F(WebLinks, NationalMapNamesTheFirstStationsCode) {
    const QString base =
        "http://weather.test/severe-weather/national-alert-map.html?zcode=z1234"
        "&country=US&country_name=USA";
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p.addresses, p.stations), base);
    // An entry is the visible name, a long run of spaces, then hidden fields divided by three
    // asterisks. The second field, 75201 here, becomes the zip value.
    SaveFirstStation("Dallas, TX (Love Field)" + QString(100, u' ') +
                     "KDAL***75201***32.8***-96.8");
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p.addresses, p.stations), base + "&zip=75201");
    // The code is handled as text: 012345 keeps its leading zero, which a number would lose.
    SaveFirstStation("Paris (Orly)" + QString(100, u' ') + "LFPO***012345***48.7***2.4");
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p.addresses, p.stations), base + "&zip=012345");
    // An entry without hidden fields has no code, so the address is left without a zip parameter
    // instead of getting an empty one.
    SaveFirstStation("No fields");
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p.addresses, p.stations), base);
}

TEST_F(WebLinks, MakerPagesAndOpenUrlGoThroughTheSeam) {
    EXPECT_EQ(weblinks::BugReportUrl(p.addresses),
              "http://maker.test/Bug-Report.asp?Application=Stormbell%20Alerts&Version=1.0.2");
    EXPECT_EQ(weblinks::SupportForumsUrl(p.addresses), "http://maker.test/Forum/index.php?c=24");
    EXPECT_EQ(weblinks::SupportMakerUrl(p.addresses), "http://maker.test/Donate.asp");
    EXPECT_EQ(weblinks::WeatherServiceLogoUrl(p.addresses), "http://weather.test?zcode=z1234");
    weblinks::OpenUrl(p.seams, weblinks::MakerHomeUrl(p.addresses));
    EXPECT_EQ(t.urls.opened, QStringList{"http://maker.test"});
}

TEST_F(WebLinks, AnAddressThatDoesNotOpenIsShownToTheUser) {
    t.urls.opens = false;
    weblinks::OpenUrl(p.seams, "http://maker.test/Forum");
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text,
              "Stormbell Alerts could not open this address:\nhttp://maker.test/Forum");
    EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::Ok);
    // The fake keeps its earlier message, so a count that stays at 1 shows that a successful
    // opening adds none.
    t.urls.opens = true;
    weblinks::OpenUrl(p.seams, "http://maker.test/Forum");
    EXPECT_EQ(t.prompts.shown.size(), 1);
}

// Every address built from settings is a valid URL as it stands, and each query value
// decodes back to the setting, whatever the setting holds.
struct AddressCase {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to. The address is thus
    // built inside the test, after the settings are changed, and not when the table is made.
    QString (*build)(const Program&);
    const char* page;
    QList<std::pair<QString, QString>> query;
};

void PrintTo(const AddressCase& row, std::ostream* out) { *out << row.name; }

class BuiltAddresses : public WebLinks, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(BuiltAddresses, AreValidUrlsWhoseValuesDecodeToTheSettings) {
    // Each character would do harm unescaped: the ampersand would start a new parameter, the hash
    // sign would begin the fragment and cut off the rest, and a space is not allowed in a URL.
    p.addresses.siteReferralCode = "z 1&2#";
    SaveFirstStation("Dallas" + QString(100, u' ') + "KDAL***75 201***32.8***-96.8");
    // Strict mode reports characters that do not belong in a URL, where Qt's default tolerant mode
    // would repair them and hide missing escaping.
    const QUrl url(GetParam().build(p), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), GetParam().page);
    QList<std::pair<QString, QString>> items;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        items.append({key, value});
    // The lists are compared in order, so the sequence of the parameters counts as well as their
    // values.
    EXPECT_EQ(items, GetParam().query);
}

INSTANTIATE_TEST_SUITE_P(
    Links, BuiltAddresses,
    ::testing::Values(
        AddressCase{
            "NationalMap",
            [](const Program& p) { return weblinks::NationalAlertMapUrl(p.addresses, p.stations); },
            "http://weather.test/severe-weather/national-alert-map.html",
            {{"zcode", "z 1&2#"}, {"country", "US"}, {"country_name", "USA"}, {"zip", "75 201"}}},
        AddressCase{"BugReport",
                    [](const Program& p) { return weblinks::BugReportUrl(p.addresses); },
                    "http://maker.test/Bug-Report.asp",
                    {{"Application", "Stormbell Alerts"}, {"Version", "1.0.2"}}},
        AddressCase{"SupportForums",
                    [](const Program& p) { return weblinks::SupportForumsUrl(p.addresses); },
                    "http://maker.test/Forum/index.php",
                    {{"c", "24"}}},
        AddressCase{"WeatherServiceLogo",
                    [](const Program& p) { return weblinks::WeatherServiceLogoUrl(p.addresses); },
                    "http://weather.test",
                    {{"zcode", "z 1&2#"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// The weather site's pages mean nothing to the NWS source: a station's page is the NWS
// point forecast at the entry's coordinates, escaped as every other address.
struct StationPageCase {
    const char* name;
    QString feedBaseUrl;
    // What follows the run of spaces in the station entry: station id, code, latitude and
    // longitude, some of them left out or malformed on purpose.
    QString hiddenFields;
    QString page;
};

void PrintTo(const StationPageCase& row, std::ostream* out) { *out << row.name; }

class StationPages : public WebLinks, public ::testing::WithParamInterface<StationPageCase> {};

TEST_P(StationPages, FollowTheFeedSource) {
    p.addresses.feedBaseUrl = GetParam().feedBaseUrl;
    SaveFirstStation("Dallas (Love Field)" + QString(100, u' ') + GetParam().hiddenFields);
    const StationEntryParts parts = stationlist::SplitStationEntry(p.stations.entries.first());
    EXPECT_EQ(weblinks::StationPageUrl(p.addresses, parts).toStdString(),
              GetParam().page.toStdString());
    // The same page has to come out by both routes: from the entry's parts directly, and from the
    // code alone, which is looked up among the saved stations.
    EXPECT_EQ(weblinks::StationPageUrlForCode(p.addresses, p.stations, "75201").toStdString(),
              GetParam().page.toStdString());
}

const QString kPointForecast = "https://forecast.weather.gov/MapClick.php";
const QString kNwsHome = "https://www.weather.gov/";

// Coordinates are used only when both are plain decimals within 90 and 180 degrees; 90.5, -180.1,
// 3e1, inf or a field carrying its own query text lead to the home page. Padding is trimmed but
// the digits stay as typed, so +32.80 becomes %2B32.80, because a bare plus in a query can be read
// as a space. The scheme matches in either case, yet a host that merely contains nws still counts
// as the original feed.
INSTANTIATE_TEST_SUITE_P(
    Links, StationPages,
    ::testing::Values(
        StationPageCase{"NwsPoint", "nws:", "KDAL***75201***32.8***-96.8",
                        kPointForecast + "?lat=32.8&lon=-96.8"},
        StationPageCase{"NwsSchemeInAnyCase", "NWS:", "KDAL***75201***32.8***-96.8",
                        kPointForecast + "?lat=32.8&lon=-96.8"},
        StationPageCase{"NwsSignedAndPadded", "nws:", "KDAL***75201*** +32.80 ***-096.8000",
                        kPointForecast + "?lat=%2B32.80&lon=-096.8000"},
        StationPageCase{"NwsWithoutCoordinates", "nws:", "75201***75201", kNwsHome},
        StationPageCase{"NwsExponent", "nws:", "KDAL***75201***3e1***-96.8", kNwsHome},
        StationPageCase{"NwsInfinite", "nws:", "KDAL***75201***32.8***inf", kNwsHome},
        StationPageCase{"NwsLatitudeBeyondPole", "nws:", "KDAL***75201***90.5***-96.8", kNwsHome},
        StationPageCase{"NwsLongitudeBeyondDateLine", "nws:", "KDAL***75201***32.8***-180.1",
                        kNwsHome},
        StationPageCase{"NwsQueryInField", "nws:", "KDAL***75201***32.8&x=1***-96.8", kNwsHome},
        StationPageCase{"OriginalFeed", "http://feed.test", "KDAL***75201***32.8***-96.8",
                        "http://weather.test/Common/SearchResults.html?loc=75201&is_search=true"
                        "&nav_section=1&loc_country=WORLD&zcode=z1234"},
        StationPageCase{"OriginalFeedNamedNws", "http://nws.test/", "KDAL***75201***32.8***-96.8",
                        "http://weather.test/Common/SearchResults.html?loc=75201&is_search=true"
                        "&nav_section=1&loc_country=WORLD&zcode=z1234"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WebLinks, TheNwsSourcesNationalPageAndUnsavedStationsAreItsHomePage) {
    SaveFirstStation("Dallas" + QString(100, u' ') + "KDAL***75201***32.8***-96.8");
    // 10001 is not a saved station. The original feed's page needs no more than the code, but a
    // point forecast needs the coordinates from a saved entry, so under nws: the same call falls
    // back to the home page.
    const QString sitePage = weblinks::StationPageUrlForCode(p.addresses, p.stations, "10001");
    EXPECT_TRUE(sitePage.startsWith("http://weather.test/") && sitePage.contains("loc=10001"))
        << "the original feed's page needs only the code";
    p.addresses.feedBaseUrl = "nws:";
    EXPECT_EQ(weblinks::NationalAlertMapUrl(p.addresses, p.stations), kNwsHome);
    EXPECT_EQ(weblinks::StationPageUrlForCode(p.addresses, p.stations, "10001"), kNwsHome);
    EXPECT_EQ(weblinks::WeatherServiceLogoUrl(p.addresses), kNwsHome);
}

TEST(ClickActionTables, IntervalMinutesAndUnknownLabels) {
    // The count is fixed here, so adding or removing an interval label means changing this number
    // too.
    EXPECT_EQ(clickactions::IntervalLabels().size(), 11);
    EXPECT_EQ(clickactions::IntervalMinutes("Every 15 minutes"), 15);
    // Hours are turned into minutes: 5 times 60 is 300.
    EXPECT_EQ(clickactions::IntervalMinutes("Every 5 hours"), 300);
    EXPECT_EQ(clickactions::IntervalMinutes("Never"), 0);
    // Labels are matched exactly, including case. An unknown label gives 0, the same value as
    // Never, so a caller cannot tell the two apart by the result.
    EXPECT_EQ(clickactions::IntervalMinutes("every 15 minutes"), 0);
    EXPECT_EQ(clickactions::ClickActionLabels().first(), "No Action");
}
