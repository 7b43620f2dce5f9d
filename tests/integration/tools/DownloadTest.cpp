// The real dl, started through the client's shared wait, against the real feedsim.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "FeedSim.h"
#include "alerts/Downloader.h"
#include "alerts/FeedUrl.h"
#include "config/BuildConfig.h"
#include "platform/TempFiles.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

using sb::test::ReadAll;
using sb::test::WriteAll;

namespace sb {
namespace {

using downloader::Download;
using downloader::DownloadOutcome;

constexpr const char* kPartnerId = "5b3c9e1a";
constexpr const char* kAlertsPath = "/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=75201";

// Fixture for one dl run after another. Every Fetch uses the same data and status file, so what a
// test reads from them belongs to its latest call.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Blanks in every folder name: dl's argument must still split at the bars only.
        folder = dir.filePath(QStringLiteral("with blanks/sub folder"));
        ASSERT_TRUE(QDir().mkpath(folder));
        dataFile = folder + QStringLiteral("/data file.tmp");
        statusFile = folder + QStringLiteral("/status file.tmp");
        setup.programFolder = QString::fromLocal8Bit(qgetenv("SB_PROGRAM_DIR"));
        // The same id stands in kAlertsPath, which lets a test compare a built address with that
        // constant.
        addresses.feedPartnerId = QString::fromLatin1(kPartnerId);
        // Longer than the 60 s dl allows a whole transfer, so a slow run ends with dl's own status
        // and not with the client giving up.
        setup.timeoutSeconds = 90;
    }

    // Blocks until dl has ended or the time limit has passed, while Qt events go on being handled.
    DownloadOutcome Fetch(const QString& url) { return Download(setup, url, dataFile, statusFile); }
    QByteArray Fixture(const QString& name) {
        return ReadAll(test::FeedFixtureFolder() + u'/' + name);
    }

    test::NoProxyEnvironment noProxy;
    QTemporaryDir dir;
    QString folder, dataFile, statusFile;
    downloader::DownloadSetup setup;
    AddressSettings addresses;
};

// Holds bare pointers, so the texts must live until the last row has run.
struct ServerCase {
    const char* name;
    const char* path;  // below the feedsim base address
    int expectedStatus;
    const char* fixture;  // expected body; nullptr: the data file must be empty
};

class ServerBehaviourTest : public DownloadTest,
                            public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ServerBehaviourTest, EndsWithTheExpectedStatusAndData) {
    const ServerCase& c = GetParam();
    // One set of options serves all rows, and the path of each row picks the behaviour. The huge
    // body is 17 * 1024 * 1024 = 17825792 bytes, which the two BodyOverCap rows expect dl to
    // refuse.
    test::FeedSim sim(dir.path(), {"--delay", "1", "--status", "503", "--huge-bytes", "17825792"});
    ASSERT_TRUE(sim.started());
    // Without old content, an empty data file after a failure would not show that dl had cleared
    // it.
    WriteAll(dataFile, "left over from an earlier run");

    const DownloadOutcome outcome = Fetch(sim.baseUrl() + QString::fromLatin1(c.path));

    EXPECT_TRUE(outcome.statusWritten);
    EXPECT_EQ(outcome.status, c.expectedStatus);
    // Status 0 alone is success. An HTTP error such as 404 was answered by the server, yet counts
    // as a failure.
    EXPECT_EQ(outcome.succeeded, c.expectedStatus == 0);
    const QByteArray expected = c.fixture ? Fixture(QString::fromLatin1(c.fixture)) : QByteArray();
    EXPECT_EQ(ReadAll(dataFile), expected);
}

// The prefix goes in front of the whole path: "/mode/delay" gives
// "/mode/delay/GetXml.aspx?partnerid=...".
std::string AlertsBelow(const char* prefix) { return std::string(prefix) + kAlertsPath; }

// These strings live at namespace scope because ServerCase keeps their c_str(). The text of a
// temporary would be gone before the rows run.
const std::string kDelay = AlertsBelow("/mode/delay");
const std::string kRedirect = AlertsBelow("/mode/redirect");
const std::string kStatus = AlertsBelow("/mode/status");
const std::string kGarbage = AlertsBelow("/mode/garbage");
const std::string kHuge = AlertsBelow("/mode/huge");
const std::string kHugeChunked = AlertsBelow("/mode/huge-chunked");
const std::string kRedirectFile = AlertsBelow("/mode/redirect-file");
const std::string kRedirectLoop = AlertsBelow("/mode/redirect-loop");

// Failures of the transfer itself have small numbers (2, 8, 9, 11), while an HTTP error is passed
// on as its own code, so the two cannot be confused. The lambda turns each row's name into the
// test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Feedsim, ServerBehaviourTest,
    ::testing::Values(ServerCase{"Success", kAlertsPath, 0, "alerts-75201.xml"},
                      ServerCase{"SlowAnswerWithinLimit", kDelay.c_str(), 0, "alerts-75201.xml"},
                      ServerCase{"RedirectToHttp", kRedirect.c_str(), 0, "alerts-75201.xml"},
                      ServerCase{"HttpError", kStatus.c_str(), 503, nullptr},
                      ServerCase{"NotFound", "/nothing/here", 404, nullptr},
                      ServerCase{"GarbageNotHttp", kGarbage.c_str(), 11, nullptr},
                      ServerCase{"BodyOverCapAnnounced", kHuge.c_str(), 9, nullptr},
                      ServerCase{"BodyOverCapChunked", kHugeChunked.c_str(), 9, nullptr},
                      ServerCase{"RedirectToFileUrl", kRedirectFile.c_str(), 2, nullptr},
                      ServerCase{"RedirectLoop", kRedirectLoop.c_str(), 8, nullptr}),
    [](const ::testing::TestParamInfo<ServerCase>& row) { return std::string(row.param.name); });

TEST_F(DownloadTest, RefusedConnectionIsAFailure) {
    // The sim goes away at the closing brace, which leaves a port that was just in use with nobody
    // listening on it.
    int closedPort = 0;
    {
        test::FeedSim sim(dir.path());
        closedPort = sim.port();
    }
    const DownloadOutcome outcome =
        Fetch(QStringLiteral("http://127.0.0.1:%1/GetXml.aspx").arg(closedPort));
    EXPECT_TRUE(outcome.statusWritten);
    EXPECT_EQ(outcome.status, 5);
}

// The sim speaks plain HTTP, so the connection is made but the handshake fails. That is status 7,
// distinct from the 5 of a refused connection.
TEST_F(DownloadTest, HttpsToAServerWithoutTlsIsATlsFailure) {
    test::FeedSim sim(dir.path());
    const DownloadOutcome outcome =
        Fetch(QStringLiteral("https://127.0.0.1:%1/GetXml.aspx").arg(sim.port()));
    EXPECT_EQ(outcome.status, 7);
    EXPECT_EQ(ReadAll(dataFile), QByteArray());
}

TEST_F(DownloadTest, SendsTheBuiltUrlExactlyWithOurUserAgent) {
    test::FeedSim sim(dir.path(), {"--log-headers"});
    // This base address ends in a slash and those of the other tests do not. Both must give a path
    // with a single slash, as the exact comparison of the request line shows.
    addresses.feedBaseUrl = sim.baseUrl() + u'/';
    ASSERT_TRUE(Fetch(feedurl::AlertsUrl(addresses, QStringLiteral("75201"))).succeeded);
    EXPECT_EQ(sim.requestLines(),
              QStringList{QStringLiteral("GET %1 HTTP/1.1").arg(QString::fromLatin1(kAlertsPath))});
    EXPECT_TRUE(sim.headerLines().contains(QStringLiteral("User-Agent: StormbellAlerts-dl/%1")
                                               .arg(QString::fromLatin1(build::kVersion))));
}

TEST_F(DownloadTest, HostileSearchTextStaysOneQueryValue) {
    test::FeedSim sim(dir.path());
    addresses.feedBaseUrl = sim.baseUrl();
    // Each special character would do harm if sent raw: & would start a second parameter, # would
    // cut the address off, and | would split dl's argument and name another data file. They arrive
    // as %26, %23 and %7C, the blank as %20, while the comma, = and / stay as they are.
    const QString text = QStringLiteral("Dallas, TX&requesttype=6|/tmp/elsewhere#x");
    const DownloadOutcome outcome = Fetch(feedurl::LocationSearchUrl(addresses, text));
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(sim.requestLines(),
              QStringList{
                  QStringLiteral("GET /GetXml.aspx?partnerid=5b3c9e1a&RequestType=501&SearchString="
                                 "Dallas,%20TX%26requesttype=6%7C/tmp/elsewhere%23x HTTP/1.1")});
    EXPECT_EQ(ReadAll(dataFile), Fixture(QStringLiteral("locations-none.xml")));
}

TEST_F(DownloadTest, StationListingByZipAndByCityCode) {
    test::FeedSim sim(dir.path());
    addresses.feedBaseUrl = sim.baseUrl();
    ASSERT_TRUE(Fetch(feedurl::StationListUrl(addresses, QStringLiteral("75201"))).succeeded);
    EXPECT_EQ(ReadAll(dataFile), Fixture(QStringLiteral("stations-75201.xml")));
    // Without a StationKey the code is taken as a ZIP code. The five digits 65432 must bring the
    // listing stored under 065432.
    ASSERT_TRUE(Fetch(feedurl::StationListUrl(addresses, QStringLiteral("65432"),
                                              feedurl::StationKey::CityCode))
                    .succeeded);
    EXPECT_EQ(ReadAll(dataFile), Fixture(QStringLiteral("stations-065432.xml")));
}

TEST_F(DownloadTest, AnOldStatusIsNeverTakenForTheNewOne) {
    test::FeedSim sim(dir.path(), {"--status", "500"});
    // A leftover "0" would read as success if the client looked at the file without dl having
    // replaced it.
    WriteAll(statusFile, "0");
    const DownloadOutcome outcome = Fetch(sim.baseUrl() + QString::fromLatin1(kStatus.c_str()));
    EXPECT_EQ(outcome.status, 500);
    EXPECT_FALSE(outcome.succeeded);
}

TEST_F(DownloadTest, EventsAreProcessedWhileWaiting) {
    test::FeedSim sim(dir.path(), {"--delay", "1"});
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(Fetch(sim.baseUrl() + QString::fromLatin1(kDelay.c_str())).succeeded);
    // The answer takes a second, time for about 100 ticks of 10 ms. A wait that blocked the event
    // loop would leave the count near zero.
    EXPECT_GT(ticks, 10);
}

TEST_F(DownloadTest, AlertFetchParsesOnSuccessAndRemovesItsFiles) {
    test::FeedSim sim(dir.path());
    addresses.feedBaseUrl = sim.baseUrl();
    QByteArray parsed;
    QString parsedPath;
    const bool ok =
        downloader::FetchAlertFile(setup, feedurl::AlertsUrl(addresses, QStringLiteral("75201")),
                                   [&](const QString& data) {
                                       parsedPath = data;
                                       // The content is copied inside the callback because the
                                       // file is removed before FetchAlertFile returns.
                                       parsed = ReadAll(data);
                                   })
            .succeeded;
    ASSERT_TRUE(ok);
    EXPECT_EQ(parsed, Fixture(QStringLiteral("alerts-75201.xml")));
    EXPECT_TRUE(QFileInfo(parsedPath).fileName().startsWith(QStringLiteral("SBL")));
    // absolutePath has no slash at its end but the temp folder's name does, hence the added one.
    EXPECT_EQ((QFileInfo(parsedPath).absolutePath() + u'/').toStdString(),
              tempfiles::Folder().toStdString());
    EXPECT_FALSE(QFileInfo::exists(parsedPath));
    EXPECT_TRUE(
        QDir(tempfiles::Folder()).entryList({QStringLiteral("SBL*.tmp")}, QDir::Files).isEmpty());
}

TEST_F(DownloadTest, AlertFetchFailureSkipsTheParser) {
    test::FeedSim sim(dir.path(), {"--mode", "status"});
    addresses.feedBaseUrl = sim.baseUrl();
    bool parserCalled = false;
    const downloader::DownloadOutcome outcome =
        downloader::FetchAlertFile(setup, feedurl::AlertsUrl(addresses, QStringLiteral("75201")),
                                   [&](const QString&) { parserCalled = true; });
    EXPECT_FALSE(outcome.succeeded);
    // No --status is given here, so the test asks only for an HTTP code that is no success and not
    // for a particular one.
    EXPECT_GE(outcome.status, 300) << "the HTTP status is the reason";
    EXPECT_FALSE(parserCalled);
    EXPECT_TRUE(
        QDir(tempfiles::Folder()).entryList({QStringLiteral("SBL*.tmp")}, QDir::Files).isEmpty());
}

TEST_F(DownloadTest, ProxyLoginReachesTheProxyThroughStandardInput) {
    test::FeedSim proxy(dir.path(), {"--mode", "proxy-auth", "--log-headers"});
    // Set before the first Fetch, since a child process takes its environment when it starts.
    test::EnvGuard viaProxy("http_proxy", proxy.baseUrl().toLatin1());
    const QString url =
        QStringLiteral("http://feed.stormbell.example") + QString::fromLatin1(kAlertsPath);

    // The proxy's demand for a login comes back as an ordinary HTTP status.
    EXPECT_EQ(Fetch(url).status, 407);  // no saved login

    setup.proxyUserName = QStringLiteral("weather user");
    // The colon is deliberate: Basic joins name and password with one, and only the first
    // separates them, so a later colon must survive.
    setup.proxyPassword = QStringLiteral("s3cr:et");
    ASSERT_TRUE(Fetch(url).succeeded);
    EXPECT_EQ(ReadAll(dataFile), Fixture(QStringLiteral("alerts-75201.xml")));
    const QString basic = QString::fromLatin1(QByteArray("weather user:s3cr:et").toBase64());
    EXPECT_TRUE(
        proxy.headerLines().contains(QStringLiteral("Proxy-Authorization: Basic ") + basic));
}

}  // namespace
}  // namespace sb
