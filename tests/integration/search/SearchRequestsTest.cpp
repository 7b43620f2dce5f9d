// Location search and station listing through the real dl against the real feedsim.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "FeedSim.h"
#include "platform/TempFiles.h"
#include "search/LocationSearch.h"
#include "search/StationListing.h"
#include "support/TestEnvironment.h"

namespace sb::search {
namespace {

// Runs the location search and the station listing against a local feed server and checks the
// results, the status texts and the exact requests sent. StartFeed has to come before Find or
// List, because it gives the program the server's address; one test sets a dead address instead.
// Find answers the choice callback with a fixed row and records what was offered, and List keeps
// the XML handed over for the map. The status and closing callbacks in the context work on the
// fixture's own fields, which the tests read or change.
constexpr const char* kRequestStart = "/GetXml.aspx?partnerid=5b3c9e1a";

QString SearchFixtures() { return test::FeedFixtureFolder() + QStringLiteral("/search"); }

QStringList LeftoverSearchFiles() {
    return QDir(tempfiles::Folder()).entryList({QStringLiteral("SBA*.tmp")}, QDir::Files);
}

class SearchFeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(logDir.isValid());
        program.programFolder = test::ProgramDir();
        program.addresses.feedPartnerId = QStringLiteral("5b3c9e1a");
        program.addresses.downloadTimeoutSeconds = 30;
    }
    // Runs after every test of the fixture, so searches that fail or are closed midway must also
    // have removed their temporary files.
    void TearDown() override { EXPECT_EQ(LeftoverSearchFiles(), QStringList()); }

    // The base path goes between the server's address and the request: with "/mode/status" the
    // feed is asked for /mode/status/GetXml.aspx and so on.
    void StartFeed(const QString& fixtures = {}, const QStringList& options = {},
                   const QString& basePath = {}) {
        feed = std::make_unique<test::FeedSim>(logDir.path(), options, fixtures);
        ASSERT_TRUE(feed->started());
        program.addresses.feedBaseUrl = feed->baseUrl() + basePath;
    }
    // The request targets feedsim received, without the common start.
    QStringList Requests() const {
        QStringList targets;
        // A request line reads "GET target HTTP/1.1", so the second word is the target; blanks
        // inside it are sent as %20 and do not split it. Without the common start, a ZIP listing
        // leaves "&requesttype=1&zipcode=75201".
        for (const QString& line : feed->requestLines())
            targets << line.section(u' ', 1, 1).remove(QString::fromLatin1(kRequestStart));
        return targets;
    }
    // The choice is an index into the offered rows, and nullopt stands for a cancelled choice. As
    // choices counts the calls, 0 proves that the user was not asked.
    LocationOutcome Find(const QString& text, std::optional<int> choice = 0) {
        return FindLocationCode(context, text, [this, choice](const QList<LocationMatch>& rows) {
            offered = rows;
            ++choices;
            return choice;
        });
    }
    // Returning true reports the map page as written; MapPageFailureFailsTheListing passes its own
    // callback to report the opposite.
    std::optional<StationListing> List(const QString& code, bool byZip = true) {
        return ListStations(context, code, byZip, [this](const QString& xml) {
            published << xml;
            return true;
        });
    }

    QTemporaryDir logDir;
    Program program;
    QStringList statuses;
    bool closed = false;
    // The lambdas reach the fields through this, so a change to closed during a search is seen the
    // next time the search asks.
    SearchContext context{program, [this](const QString& s) { statuses << s; },
                          [this] { return closed; }};
    std::unique_ptr<test::FeedSim> feed;
    QList<LocationMatch> offered;
    int choices = 0;
    QStringList published;
    test::NoProxyEnvironment noProxy;
};

struct UrlCase {
    const char* label;
    const char* searchText;
    QStringList requests;
};

class SearchUrlTest : public SearchFeedTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(SearchUrlTest, SendsExactlyTheseRequests) {
    StartFeed();
    const LocationOutcome outcome = Find(QString::fromUtf8(GetParam().searchText));
    // A search without a code sends no listing request, which is why the last row below expects a
    // single one.
    if (outcome.code) List(*outcome.code);
    EXPECT_EQ(Requests(), GetParam().requests);
}

// A ZIP code goes straight to the listing, even with blanks around it, which are sent as %20. In
// the last row & becomes %26 and # becomes %23; left alone, the first would start a second
// requesttype parameter and the second would cut the address short.
INSTANTIATE_TEST_SUITE_P(
    Texts, SearchUrlTest,
    ::testing::Values(
        UrlCase{"zip_without_location_request", "75201", {"&requesttype=1&zipcode=75201"}},
        UrlCase{"zip_with_its_blanks", " 75201 ", {"&requesttype=1&zipcode=%2075201%20"}},
        UrlCase{"blank_as_percent_20",
                "New York",
                {"&RequestType=501&SearchString=New%20York", "&requesttype=1&zipcode=10001"}},
        UrlCase{"comma_kept",
                "Dallas, TX",
                {"&RequestType=501&SearchString=Dallas,%20TX", "&requesttype=1&zipcode=75201"}},
        UrlCase{"query_characters_stay_in_the_value",
                "Dallas&requesttype=6#x",
                {"&RequestType=501&SearchString=Dallas%26requesttype=6%23x"}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(SearchFeedTest, OneMatchIsListedWithoutAChoice) {
    StartFeed();
    const LocationOutcome outcome = Find("Dallas, TX");
    EXPECT_EQ(outcome.code.value_or("none"), "75201");
    EXPECT_EQ(choices, 0);
    EXPECT_EQ(statuses, QStringList{kSearchingLocations});
}

// The middle place, of type 1, is not offered. Index 1 therefore means the second offered row,
// which is the third place in the answer, and its code must come back.
TEST_F(SearchFeedTest, TypesZeroOneZeroOfferTwoRowsAndTheSecondIsTheThirdPlace) {
    StartFeed();
    const LocationOutcome outcome = Find("New York", 1);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(ChoiceRowText(offered[0]), "New York, NY");
    EXPECT_EQ(ChoiceRowText(offered[1]), "New York Mills, MN");
    EXPECT_EQ(outcome.code.value_or("none"), "56567");
}

// Cancelling ends with the same status text as a search without matches.
TEST_F(SearchFeedTest, SixtyMatchesOfferFiftyOneAndCancelFindsNothing) {
    StartFeed();
    const LocationOutcome outcome = Find("Franklin", std::nullopt);
    EXPECT_EQ(offered.size(), kMaxLocationMatches);
    EXPECT_FALSE(outcome.code);
    EXPECT_EQ(outcome.statusText, kNoStationsFound);
}

TEST_F(SearchFeedTest, OneMatchWithoutATypeIsListed) {
    StartFeed(SearchFixtures());
    EXPECT_EQ(Find("Smallville").code.value_or("none"), "66002");
}

struct FailureCase {
    const char* label;
    const char* searchText;
    bool searchFixtures;
    const char* basePath;
    QString status;
};

class SearchFailureTest : public SearchFeedTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SearchFailureTest, EndsWithThisStatusText) {
    const FailureCase& c = GetParam();
    // Shortens the fixture's 30 seconds, so that the stalled row times out quickly.
    program.addresses.downloadTimeoutSeconds = 2;
    StartFeed(c.searchFixtures ? SearchFixtures() : QString(), {}, QString::fromLatin1(c.basePath));
    const LocationOutcome outcome = Find(QString::fromUtf8(c.searchText));
    EXPECT_FALSE(outcome.code);
    EXPECT_EQ(outcome.statusText, c.status);
    EXPECT_EQ(choices, 0);
}

// The first three rows get no usable reply from the server and end in kServerNotFound. In the
// other three an answer arrives but yields no place to offer, which is kNoStationsFound.
INSTANTIATE_TEST_SUITE_P(
    Failures, SearchFailureTest,
    ::testing::Values(
        FailureCase{"http_error_status", "Dallas, TX", false, "/mode/status", kServerNotFound},
        FailureCase{"not_http", "Dallas, TX", false, "/mode/garbage", kServerNotFound},
        FailureCase{"stalled_server", "Dallas, TX", false, "/mode/stall", kServerNotFound},
        FailureCase{"no_matches", "Nowhere at all", false, "", kNoStationsFound},
        FailureCase{"answer_not_xml", "Not XML", true, "", kNoStationsFound},
        FailureCase{"only_type_one_matches", "London", true, "", kNoStationsFound}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(SearchFeedTest, NoServerListeningIsServerNotFound) {
    program.programFolder = test::ProgramDir();
    // The search is pointed at a loopback port where no feed was started. The feed pointer stays
    // null in this test, so Requests() must not be called here.
    program.addresses.feedBaseUrl = QStringLiteral("http://127.0.0.1:9");
    const LocationOutcome outcome = Find("Dallas, TX");
    EXPECT_EQ(outcome.statusText, kServerNotFound);
}

TEST_F(SearchFeedTest, ClosingDuringTheRequestStopsTheSearch) {
    StartFeed({}, {QStringLiteral("--delay"), QStringLiteral("1.5")},
              QStringLiteral("/mode/delay"));
    // The answer is held back for 1.5 seconds and the flag is set after 0.2, in the middle of the
    // request. The timer can only fire if the search keeps the event loop running while it waits.
    // Closing leaves the status text empty, as it is not an error.
    QTimer::singleShot(200, [this] { closed = true; });
    const LocationOutcome outcome = Find("New York");
    EXPECT_FALSE(outcome.code);
    EXPECT_EQ(outcome.statusText, "");
    EXPECT_EQ(choices, 0);
    EXPECT_EQ(statuses, QStringList{kSearchingLocations});
}

TEST_F(SearchFeedTest, ListsStationsWithBracketNamesAndSources) {
    StartFeed();
    const auto listing = List("75201");
    ASSERT_TRUE(listing);
    EXPECT_EQ(statuses, QStringList{kSearchingStations});
    // The lists run in parallel: index 4 is IRVHS here, "Irving High School" in Names and "Irving,
    // TX" in Locations.
    EXPECT_EQ(listing->Ids, (QStringList{"DLLPK", "DLSMU", "DLDWN", "KDAL", "IRVHS"}));
    EXPECT_EQ(listing->Names,
              (QStringList{"Dallas Love Field", "SMU Campus", "Dallas Downtown Library",
                           "Love Field", "Irving High School"}));
    EXPECT_EQ(listing->DataSources,
              (QStringList{"NWS", "WeatherBug", "WeatherBug", "NWS", "WeatherBug"}));
    EXPECT_EQ(listing->Locations.value(4), "Irving, TX");
    EXPECT_EQ(listing->Codes.value(1), "75205");
    EXPECT_EQ(listing->Latitudes.value(0), "32.8471");
    EXPECT_EQ(listing->Longitudes.value(0), "-96.8518");
    ASSERT_EQ(published.size(), 1);
    EXPECT_TRUE(published[0].contains("id=\"IRVHS\""));
}

TEST_F(SearchFeedTest, StationEntryOfTheLoveFieldExample) {
    StartFeed(SearchFixtures());
    const auto listing = List(Find("75235").code.value_or(""));
    ASSERT_TRUE(listing);
    // The entry is the visible text, 100 blanks and then the id, code, latitude and longitude,
    // with *** between them. The coordinates appear with two decimals.
    EXPECT_EQ(BuildStationEntry(*listing, 0),
              "Dallas, TX (Love Field)" + QString(100, u' ') + "KDAL***75235***32.85***-96.85");
}

TEST_F(SearchFeedTest, CityCodeListingGivesCustomWeatherStations) {
    StartFeed();
    // With byZip false the code is sent as CityCode instead of zipcode. The request carries 65432
    // as given, while the listing's codes have the six-digit form 065432.
    const auto listing = List("65432", false);
    EXPECT_EQ(Requests(), QStringList{"&requesttype=1&CityCode=65432"});
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->Names, (QStringList{"Orly", "Paris Le Bourget"}));
    EXPECT_EQ(listing->Locations, (QStringList{"Paris, France", "Paris, France"}));
    EXPECT_EQ(listing->DataSources, (QStringList{"CustomWeather", "CustomWeather"}));
    EXPECT_EQ(listing->Codes, (QStringList{"065432", "065432"}));
}

TEST_F(SearchFeedTest, ListingThatIsNotXmlFailsButStillPublishesTheMap) {
    StartFeed(SearchFixtures());
    EXPECT_FALSE(List("99901"));
    // The map callback is still called once, with an empty string. An empty published list would
    // mean that it was not called at all.
    EXPECT_EQ(published, QStringList{QString()});
}

TEST_F(SearchFeedTest, FailedListingDownloadPublishesAnEmptyMap) {
    StartFeed({}, {}, QStringLiteral("/mode/status"));
    EXPECT_FALSE(List("75201"));
    EXPECT_EQ(published, QStringList{QString()});
}

// The download is the same as in the successful listing, so the callback's false alone makes the
// result empty.
TEST_F(SearchFeedTest, MapPageFailureFailsTheListing) {
    StartFeed();
    EXPECT_FALSE(ListStations(context, "75201", true, [](const QString&) { return false; }));
}

}  // namespace
}  // namespace sb::search
