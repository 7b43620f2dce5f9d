// The real dl answering "nws:" feed requests from the real nwssim on 127.0.0.1: the exact
// requests and headers, the cache, the spacing, the retries, and every failure a non-zero
// status with an empty data file.
#include <QDate>

#include "DlNwsFixture.h"

namespace sb {
namespace {

using namespace dlnws;
using test::EnvGuard;
using test::NwsSim;

// The key ends in the current year, as in KFWD.TO.W.0012.2025 for a run in 2025, so it cannot be a
// constant.
std::string TornadoKey() { return "KFWD.TO.W.0012." + ThisYear(); }

// The single request shows that dl turned ZIP 75201 into its point without asking the API for it.
TEST_F(DlNwsTest, AlertsAskTheApiForTheZipsPointWithOurHeaders) {
    ServeAlerts(QStringLiteral("alerts-tornado-new.json"));
    StartSim();
    const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(AlertIds(run.data), std::vector<std::string>{TornadoKey()});
    const auto requests = sim->requests();
    // An assertion, not an expectation: with an empty log the index below would be out of range.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].line,
              QStringLiteral("GET /alerts/active?point=%1&status=actual HTTP/1.1").arg(kPoint));
    EXPECT_EQ(requests[0].header(QStringLiteral("User-Agent")),
              QStringLiteral("StormbellAlerts/1.0.2 (%1)").arg(kContact));
    EXPECT_EQ(requests[0].header(QStringLiteral("Accept")), QStringLiteral("application/geo+json"));
}

struct ContactCase {
    const char* name;
    std::optional<QByteArray> contact;  // SB_NWS_CONTACT; nullopt: the build's own
    const char* userAgent;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// object's raw bytes.
void PrintTo(const ContactCase& c, std::ostream* out) { *out << c.name; }

class DlNwsContact : public DlNwsTest, public ::testing::WithParamInterface<ContactCase> {};

// The API asks for a contact in the User-Agent; without one dl names only itself.
TEST_P(DlNwsContact, UserAgentNamesTheContactOnlyWhenThereIsOne) {
    // The BuildDefault row expects a bare program name, which cannot hold in a build that has a
    // contact of its own.
    if (!GetParam().contact && *SB_TEST_BUILD_NWS_CONTACT != '\0')
        GTEST_SKIP() << "this build names a contact";
    // Overrides the fixture's contact_ until the test ends; it has to stand before Run, since dl
    // reads the environment it inherits at its start.
    EnvGuard contact("SB_NWS_CONTACT", GetParam().contact);
    ServeAlerts(QStringLiteral("alerts-empty.json"));
    StartSim();
    ASSERT_EQ(Run(AlertsUrl(QString::fromLatin1(kZip))).status, 0);
    const auto requests = sim->requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].header(QStringLiteral("User-Agent")).toStdString(), GetParam().userAgent);
}

// A contact of nothing but blanks and line breaks counts as none: the exact comparison leaves no
// room for empty parentheses or stray blanks after the version.
INSTANTIATE_TEST_SUITE_P(
    Contacts, DlNwsContact,
    ::testing::Values(ContactCase{"Given", QByteArray(kContact),
                                  "StormbellAlerts/1.0.2 (alerts-test@example.org)"},
                      ContactCase{"BlanksAndControls", QByteArray(" \t\r\n "),
                                  "StormbellAlerts/1.0.2"},
                      ContactCase{"BuildDefault", std::nullopt, "StormbellAlerts/1.0.2"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DlNwsTest, FreshAnswerNeedsNoRequestAndAStaleOneIsRevalidated) {
    ServeAlerts(QStringLiteral("alerts-tornado-new.json"));
    StartSim({QStringLiteral("--alerts-max-age"), QStringLiteral("300")});
    const DlRun first = Run(AlertsUrl(QString::fromLatin1(kZip)));
    const DlRun fresh = Run(AlertsUrl(QString::fromLatin1(kZip)));
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.data, first.data);
    // Two runs but one request: the second process answered from what the first had stored on
    // disk, within the 300 seconds.
    EXPECT_EQ(sim->requests().size(), 1);

    sim.reset();  // a new simulator whose answers are stale at once
    StartSim({QStringLiteral("--alerts-max-age"), QStringLiteral("0")});
    EXPECT_EQ(Run(AlertsUrl(QString::fromLatin1(kZip))).status, 0);  // stores a stale answer
    const DlRun revalidated = Run(AlertsUrl(QString::fromLatin1(kZip)));
    ASSERT_EQ(revalidated.status, 0);
    // A 304 answer carries no body, so after one the list has to come from the stored copy.
    EXPECT_EQ(AlertIds(revalidated.data), std::vector<std::string>{TornadoKey()});
    const auto requests = sim->requests();
    // The new simulator has its own log, so both requests belong to this half. The answer stored
    // in the first half still had most of its 300 seconds left, yet it did not stand in for the
    // first of them.
    ASSERT_EQ(requests.size(), 2);
    // Both validators must go out: the entity tag and the date of the stored answer.
    EXPECT_FALSE(requests[1].header(QStringLiteral("If-None-Match")).isEmpty());
    EXPECT_FALSE(requests[1].header(QStringLiteral("If-Modified-Since")).isEmpty());
}

TEST_F(DlNwsTest, AnUpdateKeepsTheKeyAndACancelEmptiesTheList) {
    ServeAlerts(QStringLiteral("alerts-tornado-new.json"));
    // With a maximum age of 0 each run has to ask again; a fresh stored answer would hide the
    // fixtures swapped in below.
    StartSim({QStringLiteral("--alerts-max-age"), QStringLiteral("0")});
    EXPECT_EQ(AlertIds(Run(AlertsUrl(QString::fromLatin1(kZip))).data),
              std::vector<std::string>{TornadoKey()});
    ServeAlerts(QStringLiteral("alerts-tornado-update.json"));
    EXPECT_EQ(AlertIds(Run(AlertsUrl(QString::fromLatin1(kZip))).data),
              std::vector<std::string>{TornadoKey()});
    ServeAlerts(QStringLiteral("alerts-tornado-cancel.json"));
    const DlRun cancelled = Run(AlertsUrl(QString::fromLatin1(kZip)));
    EXPECT_EQ(cancelled.status, 0);
    EXPECT_TRUE(AlertIds(cancelled.data).empty());
    // AlertIds is also empty for a broken document, so the element itself proves that this is a
    // real, empty list.
    EXPECT_TRUE(cancelled.data.contains("<aws:alerts>"));
}

// This is the first run on an empty cache, so the cancel must take effect within a single answer.
// Comparing the whole vector proves that the flood key is there and the tornado key is not.
TEST_F(DlNwsTest, ACancelBesideTheProductItCancelsRetiresItNow) {
    ServeAlerts(QStringLiteral("alerts-tornado-flood-cancel.json"));
    StartSim();
    const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(AlertIds(run.data), std::vector<std::string>{"KFWD.FA.Y.0034." + ThisYear()});
}

struct FailureCase {
    const char* name;
    const char* mode;
    // Either the HTTP status of the answer, such as 503, or one of dl's own small numbers, such as
    // 14.
    int expectedStatus;
    // 2 where dl tries again after the failure, 1 where it gives up at once.
    int expectedRequests;
};

class DlNwsFailure : public DlNwsTest, public ::testing::WithParamInterface<FailureCase> {};

// Every failure is a status the program reports, never an empty list it would believe.
TEST_P(DlNwsFailure, IsANonZeroStatusWithAnEmptyDataFile) {
    // The fixture is a good one, so a failure can come only from the simulator's mode.
    ServeAlerts(QStringLiteral("alerts-tornado-new.json"));
    StartSim({QStringLiteral("--mode"), QString::fromLatin1(GetParam().mode)});
    // Old content tells a data file that dl emptied from one it never touched.
    test::WriteAll(DataPath(0), "stale");
    const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, GetParam().expectedStatus);
    EXPECT_TRUE(run.data.isEmpty());
    const auto requests = sim->requests();
    ASSERT_EQ(requests.size(), GetParam().expectedRequests);
    if (requests.size() == 2) {
        // The retry waits five seconds; 100 ms are left for the jitter of the two arrival times.
        EXPECT_GE(requests[1].millis - requests[0].millis, 4900);
    }
}

// The two HTML rows differ in what is reported: html ends as dl's own 15, while html-502 keeps the
// HTTP status. For the redirect to another host the 301 itself is the result, and the single
// request shows that dl did not simply try again.
INSTANTIATE_TEST_SUITE_P(
    BadAnswers, DlNwsFailure,
    ::testing::Values(FailureCase{"Unavailable", "status-503", 503, 2},
                      FailureCase{"RateLimited", "status-429", 429, 2},
                      FailureCase{"HtmlPage", "html", 15, 2},
                      FailureCase{"HtmlErrorStatus", "html-502", 502, 2},
                      FailureCase{"NotJson", "not-json", 14, 1},
                      FailureCase{"NotModifiedWithNothingStored", "not-modified", 19, 1},
                      FailureCase{"Huge", "huge", 9, 1}, FailureCase{"Amplifying", "amplify", 9, 1},
                      FailureCase{"EntriesThatAreNoAlerts", "not-alerts", 14, 1},
                      FailureCase{"RedirectToAnotherHost", "redirect-elsewhere", 301, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// The amplifying answer once took dl to 2 GiB, and past an address-space limit it died of
// std::bad_alloc without a status: now it is refused within 64 MiB.
TEST_F(DlNwsTest, AnAmplifyingAnswerIsRefusedWithinAModestMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory alone is larger than the limit";
#endif
    StartSim({QStringLiteral("--mode"), QStringLiteral("amplify")});
    // StartDl puts the wrapper in front, giving "prlimit --as=67108864 dl ...". The limit is in
    // bytes and stays in force when prlimit executes dl.
    const DlRun run = Finish(
        StartDl(AlertsUrl(QString::fromLatin1(kZip)), 0,
                {QStringLiteral("prlimit"), QStringLiteral("--as=%1").arg(64 * 1024 * 1024)}));
    ASSERT_TRUE(run.finished);
    // Had dl died for want of memory before writing a status, Finish would have returned -1 here.
    EXPECT_EQ(run.status, 9);
    EXPECT_TRUE(run.data.isEmpty());
}

// The tornado key can come only from the body behind the redirect, so status 0 is not just the
// redirect being accepted as an answer.
TEST_F(DlNwsTest, ARedirectWithinTheApiIsFollowed) {
    ServeAlerts(QStringLiteral("alerts-tornado-new.json"));
    StartSim({QStringLiteral("--mode"), QStringLiteral("redirect")});
    const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(AlertIds(run.data), std::vector<std::string>{TornadoKey()});
}

TEST_F(DlNwsTest, OneFailedAnswerIsRetriedOnceAfterFiveSeconds) {
    ServeAlerts(QStringLiteral("alerts-tornado-new.json"));
    StartSim({QStringLiteral("--mode"), QStringLiteral("fail-once")});
    const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
    // The failure of the first attempt must leave no trace: status and data are those of the
    // second.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(AlertIds(run.data), std::vector<std::string>{TornadoKey()});
    const auto requests = sim->requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_GE(requests[1].millis - requests[0].millis, 4900);
}

TEST_F(DlNwsTest, RequestsOfSeveralDlProcessesKeepASecondApart) {
    ServeAlerts(QStringLiteral("alerts-empty.json"));
    StartSim();
    // The fixture sets the spacing to 0; removing the variable brings back dl's default, which is
    // what this test measures.
    EnvGuard defaultSpacing("SB_NWS_REQUEST_SPACING_MS", std::nullopt);
    // Three different ZIPs, so that no process can be served by an answer another one has just
    // stored.
    const QStringList zips = {QStringLiteral("75201"), QStringLiteral("10001"),
                              QStringLiteral("64101")};
    std::vector<QProcess*> processes;
    // All are started before the first is waited for; run one after another they would not compete
    // for the same second. The index gives each process its own files.
    for (int i = 0; i < zips.size(); ++i) processes.push_back(StartDl(AlertsUrl(zips[i]), i));
    for (int i = 0; i < zips.size(); ++i) EXPECT_EQ(Finish(processes[size_t(i)], i).status, 0);
    auto requests = sim->requests();
    ASSERT_EQ(requests.size(), 3);
    // Sorted by arrival, so that the two neighbouring gaps below cover every pair of requests.
    std::sort(requests.begin(), requests.end(),
              [](const auto& a, const auto& b) { return a.millis < b.millis; });
    // One second less 50 ms for jitter: arrivals at 0, 1000 and 2000 ms pass, while two at 0 and
    // 900 ms fail.
    EXPECT_GE(requests[1].millis - requests[0].millis, 950);
    EXPECT_GE(requests[2].millis - requests[1].millis, 950);
}

TEST_F(DlNwsTest, AStalledApiEndsInTimeWithATimeOut) {
    StartSim({QStringLiteral("--mode"), QStringLiteral("stall")});
    const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
    // Finish kills a dl that outlasts kMustEndMillis, so this shows that dl gave up by itself and
    // the 6 below is its own time-out.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 6);
    EXPECT_TRUE(run.data.isEmpty());
}

TEST_F(DlNwsTest, StationListingIsThePlaceThenTheTenNearestStationsKeptADay) {
    StartSim();
    const DlRun run = Run(StationsUrl(QString::fromLatin1(kZip)));
    ASSERT_EQ(run.status, 0);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(run.data.constData(), size_t(run.data.size())));
    const auto stations = xml.select_nodes("aws:weather/aws:station");
    // One row for the place itself and ten for stations.
    ASSERT_EQ(stations.size(), 11u);
    EXPECT_STREQ(stations[0].node().attribute("id").value(), kZip);
    EXPECT_STREQ(stations[0].node().attribute("name").value(), "Dallas");
    // Stations carry the ZIP that was asked for, not one of their own.
    for (const auto& station : stations)
        EXPECT_STREQ(station.node().attribute("zipcode").value(), kZip);
    const auto requests = sim->requests();
    // Two steps: the point is looked up first, and its answer leads to the address of the station
    // list.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, QStringLiteral("/points/%1").arg(kPoint));
    EXPECT_TRUE(requests[1].target.endsWith(QStringLiteral("/stations")))
        << requests[1].target.toStdString();

    EXPECT_EQ(Run(StationsUrl(QString::fromLatin1(kZip))).data, run.data);
    EXPECT_EQ(sim->requests().size(), 2);  // both answers are still fresh
}

// A mirror passing the API's answers through names the API's own addresses: dl asks the
// mirror for them, on the path the answer gives.
TEST_F(DlNwsTest, StationListingThroughAMirrorFollowsTheCanonicalAddressOnTheMirror) {
    StartSim();
    // Replaces the address that StartSim has just set, so it must come after that call. The path
    // prefix selects the simulator's mirror mode.
    api_.emplace("SB_NWS_API_BASE", (sim->baseUrl() + QStringLiteral("/mode/mirror")).toUtf8());
    const DlRun run = Run(StationsUrl(QString::fromLatin1(kZip)));
    ASSERT_EQ(run.status, 0);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(run.data.constData(), size_t(run.data.size())));
    EXPECT_EQ(xml.select_nodes("aws:weather/aws:station").size(), 11u);
    const auto requests = sim->requests();
    // Had dl gone to the address named in the first answer, the second request would be missing
    // from this log.
    ASSERT_EQ(requests.size(), 2);
    // The start proves that the mirror's prefix was kept, the end that the path from the answer
    // was.
    EXPECT_TRUE(requests[1].target.startsWith(QStringLiteral("/mode/mirror/gridpoints/")) &&
                requests[1].target.endsWith(QStringLiteral("/stations")))
        << requests[1].target.toStdString();
}

TEST_F(DlNwsTest, StationListingWithoutTheApiStillHoldsThePlace) {
    // No simulator is started, so this fills the otherwise empty guard. The connection is refused
    // and dl must manage with the place table.
    api_.emplace("SB_NWS_API_BASE", QByteArray("http://127.0.0.1:9"));  // nothing listens
    const DlRun run = Run(StationsUrl(QString::fromLatin1(kZip)));
    // Unlike alerts, where a failed request is reported as a failure, a station listing succeeds
    // with the place row alone.
    ASSERT_EQ(run.status, 0);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(run.data.constData(), size_t(run.data.size())));
    const auto stations = xml.select_nodes("aws:weather/aws:station");
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_STREQ(stations[0].node().attribute("latitude").value(), "32.7904");
}

struct OfflineCase {
    const char* name;
    const char* url;
    int expectedStatus;
};

class DlNwsOffline : public DlNwsTest, public ::testing::WithParamInterface<OfflineCase> {};

// Answered, or refused, from the place table alone: the API is never asked.
TEST_P(DlNwsOffline, NeedsNoRequest) {
    // Started although no request is expected: its empty log is the proof.
    StartSim();
    const DlRun run = Run(QString::fromLatin1(GetParam().url));
    EXPECT_EQ(run.status, GetParam().expectedStatus);
    // Checks both directions: a failure leaves no data, and status 0 must come with some.
    EXPECT_EQ(run.data.isEmpty(), GetParam().expectedStatus != 0);
    EXPECT_TRUE(sim->requests().isEmpty());
}

// The URLs have no partnerid, and the search is answered all the same. 18 stands both for request
// type 9 and for type 1 asked by CityCode instead of a ZIP; 16 is a ZIP the place table does not
// have.
INSTANTIATE_TEST_SUITE_P(
    PlaceTable, DlNwsOffline,
    ::testing::Values(OfflineCase{"UnknownZip", "nws:/GetXml.aspx?requesttype=6&ZipCode=00000", 16},
                      OfflineCase{"CityCode", "nws:/GetXml.aspx?requesttype=1&CityCode=65432", 18},
                      OfflineCase{"OtherRequest", "nws:/GetXml.aspx?requesttype=9&ZipCode=75201",
                                  18},
                      OfflineCase{"PlaceSearch",
                                  "nws:/GetXml.aspx?RequestType=501&SearchString=Dallas,%20TX", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DlNwsTest, PlaceSearchAnswersTheLocationsOfThatName) {
    // Lower case and no comma between city and state: both must still lead to Dallas, TX.
    const DlRun run = Run(SearchUrl(QStringLiteral("dallas%20tx")));
    ASSERT_EQ(run.status, 0);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(run.data.constData(), size_t(run.data.size())));
    const auto places = xml.select_nodes("aws:weather/aws:locations/aws:location");
    // Further matches are allowed, but the best one has to come first.
    ASSERT_GE(places.size(), 1u);
    EXPECT_STREQ(places[0].node().attribute("cityname").value(), "Dallas");
    EXPECT_STREQ(places[0].node().attribute("statename").value(), "TX");
    EXPECT_STREQ(places[0].node().attribute("citytype").value(), "0");
    // A name without a match gives a document with an empty element, not an empty file.
    EXPECT_TRUE(
        Run(SearchUrl(QStringLiteral("Nowhereville%20Qq"))).data.contains("<aws:locations />"));
}

struct PlaceCase {
    const char* name;
    QString url;
    const char* element;  // the first of these answers the request
    // Station rows use city and state, search results cityname and statename, so each case names
    // its own attributes.
    const char* nameAttribute;
    const char* stateAttribute;
    const char* place;
    const char* state;
};

class DlNwsPlaces : public DlNwsTest, public ::testing::WithParamInterface<PlaceCase> {};

// Through the real dl and the place table the build made.
TEST_P(DlNwsPlaces, FindThePlace) {
    const PlaceCase& c = GetParam();
    StartSim();
    const DlRun run = Run(c.url);
    ASSERT_EQ(run.status, 0);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(run.data.constData(), size_t(run.data.size())));
    // Without a match this is a null node whose attributes read as empty strings, so the
    // comparisons fail instead of crashing.
    const auto first = xml.select_node(c.element).node();
    EXPECT_STREQ(first.attribute(c.nameAttribute).value(), c.place) << run.data.toStdString();
    EXPECT_STREQ(first.attribute(c.stateAttribute).value(), c.state);
}

// The first station row is the place itself, which is why these cases can look up a ZIP through a
// station listing.
constexpr const char* kStation = "aws:weather/aws:station";
constexpr const char* kLocation = "aws:weather/aws:locations/aws:location";

// "St.%20Louis" is decoded to "St. Louis" and must find "Saint Louis", as must "ST LOUIS, MO"; the
// first of them names no state, yet the one in MO has to lead the list.
INSTANTIATE_TEST_SUITE_P(
    TerritoriesAndShortNames, DlNwsPlaces,
    ::testing::Values(PlaceCase{"PuertoRicoStations", StationsUrl(QStringLiteral("00901")),
                                kStation, "city", "state", "San Juan", "PR"},
                      PlaceCase{"GuamStations", StationsUrl(QStringLiteral("96910")), kStation,
                                "city", "state", "Hagatna", "GU"},
                      PlaceCase{"SaintWithDot", SearchUrl(QStringLiteral("St.%20Louis")), kLocation,
                                "cityname", "statename", "Saint Louis", "MO"},
                      PlaceCase{"CapitalsWithState", SearchUrl(QStringLiteral("ST%20LOUIS,%20MO")),
                                kLocation, "cityname", "statename", "Saint Louis", "MO"},
                      PlaceCase{"TerritoryName", SearchUrl(QStringLiteral("San%20Juan,%20PR")),
                                kLocation, "cityname", "statename", "San Juan", "PR"}),
    [](const auto& row) { return std::string(row.param.name); });

// The ZIP must stay text all the way: read as a number, 00802 would become 802 and lose its place.
TEST_F(DlNwsTest, AlertsOfATerritoryZipAskTheApiForItsPoint) {
    StartSim();
    const DlRun run = Run(AlertsUrl(QStringLiteral("00802")));
    ASSERT_EQ(run.status, 0);
    // No fixture was put in place, so this checks the frame of the answer and not its alerts.
    EXPECT_TRUE(run.data.contains("<aws:alerts>")) << run.data.toStdString();
    const auto requests = sim->requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].target.contains(QStringLiteral("point=18.3435,-64.9287")))
        << requests[0].target.toStdString();
}

}  // namespace
}  // namespace sb
