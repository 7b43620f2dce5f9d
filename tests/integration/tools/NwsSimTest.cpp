// What the downloader's own tests against nwssim would not show: the time templates, the
// validators and 304s, the precision redirect, the generated stations and the run-time modes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtMath>
#include <chrono>

#include "NwsSim.h"
#include "TimeTemplates.h"
#include "support/TestFiles.h"

namespace sb {
namespace {

using namespace std::chrono_literals;

// ---- the templates on their own, against a fixed clock ----

struct TemplateCase {
    const char* name;
    const char* text;
    // The complete result, so text that is not a known template has to appear in it unchanged.
    const char* expanded;
};

class TimeTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TimeTemplateTest, Expands) {
    // 2026-12-18 18:03:00 UTC
    const std::chrono::system_clock::time_point now{1797616980s};
    // The clock value is passed in rather than read, which makes each result exact to the second.
    EXPECT_EQ(nwssim::ExpandTimeTemplates(GetParam().text, now), GetParam().expanded);
}

// The vtec form has a two-digit year and no seconds: 18:03 less 10 minutes gives 261218T1753Z, and
// 14 days after 18 December is 1 January, so the year turns to 27. Of three braces only the inner
// pairs belong to the template, and one stays on each side. An unknown word, unit or format, a
// sign without a number and a missing end are all copied as they stand.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTemplateTest,
    ::testing::Values(
        TemplateCase{"Now", "{{now}}", "2026-12-18T18:03:00+00:00"},
        TemplateCase{"Minutes", "{{now+90m}}", "2026-12-18T19:33:00+00:00"},
        TemplateCase{"HoursBack", "{{now-2h}}", "2026-12-18T16:03:00+00:00"},
        TemplateCase{"Day", "{{now+1d}}", "2026-12-19T18:03:00+00:00"},
        TemplateCase{"Seconds", "{{now+30s}}", "2026-12-18T18:03:30+00:00"},
        TemplateCase{"Vtec", "{{now-10m|vtec}}", "261218T1753Z"},
        TemplateCase{"VtecIntoNextYear", "{{now+14d|vtec}}", "270101T1803Z"},
        TemplateCase{"InsideText", "/O.NEW.KFWD.TO.W.0012.{{now|vtec}}-{{now+40m|vtec}}/",
                     "/O.NEW.KFWD.TO.W.0012.261218T1803Z-261218T1843Z/"},
        TemplateCase{"ExtraBraceKept", "{{{now}}}", "{2026-12-18T18:03:00+00:00}"},
        TemplateCase{"UnknownLeftAlone", "{{later}} {{now+5y}} {{now+}} {{now|iso}} {{now+1h",
                     "{{later}} {{now+5y}} {{now+}} {{now|iso}} {{now+1h"},
        TemplateCase{"UnknownBesideKnown", "{{x}}{{now-1d}}", "{{x}}2026-12-17T18:03:00+00:00"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the server ----

struct HttpAnswer {
    // Stays 0 when no connection was made or the first line can't be read, so a comparison with a
    // real status fails.
    int status = 0;
    // Inserting a name again replaces its value, so of a repeated header only the last one is
    // kept.
    QMap<QByteArray, QByteArray> headers;  // names lower-cased
    QByteArray body;
    // The name asked for is lower-cased to match the stored keys. A header that is absent gives an
    // empty value, the same as one sent empty.
    QByteArray header(const char* name) const { return headers.value(QByteArray(name).toLower()); }
};

// One plain HTTP/1.1 exchange; nwssim closes the connection after every answer.
HttpAnswer Get(int port, const QByteArray& target, const QList<QByteArray>& headers = {}) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    if (!socket.waitForConnected(5000)) return {};
    // Nothing but Host is added here, so a caller can send a request that has no User-Agent.
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const QByteArray& header : headers) request += header + "\r\n";
    socket.write(request + "\r\n");
    QByteArray bytes;
    // The end of the answer is the closing of the connection, so Content-Length is not looked at.
    // A server that keeps silent for 5 s ends the loop too.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        bytes += socket.readAll();
    // Bytes that arrived together with the close are still in the buffer when the loop stops on
    // the changed state. Without this read the end of an answer could be lost.
    bytes += socket.readAll();
    HttpAnswer answer;
    // Without the blank line this is -1. left(-1) then returns everything, so the header lines are
    // still parsed, and the body is set to empty below.
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    // "HTTP/1.1 304 Not Modified" split at the blanks has 304 at index 1. value() gives an empty
    // text for a missing part, which becomes 0.
    answer.status = lines.value(0).split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first colon separates, so the colons in a Location URL stay in its value.
        // Splitting at the line feed left a carriage return at the end of each line, which
        // trimmed() removes.
        const qsizetype colon = lines[i].indexOf(':');
        answer.headers.insert(lines[i].left(colon).trimmed().toLower(),
                              lines[i].mid(colon + 1).trimmed());
    }
    answer.body = headEnd < 0 ? QByteArray() : bytes.mid(headEnd + 4);
    return answer;
}

// Fetch() puts this in front of each request. Calling Get() directly leaves it out, which the
// simulator is expected to answer with 403.
const QByteArray kAgent = "User-Agent: nwssim-test";
// The point is written exactly as in the name of the fixture file that answers it,
// alerts-32.7904,-96.8044.json.
const QByteArray kDallasAlerts = "/alerts/active?point=32.7904,-96.8044&status=actual";

class NwsSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(logDir.isValid() && fixtures.isValid());
        // The server starts on an empty fixture folder. Tests copy files into it while it runs and
        // expect the next request to see them.
        sim = std::make_unique<test::NwsSim>(logDir.path(), QStringList{}, fixtures.path());
        ASSERT_TRUE(sim->started());
    }
    // The copy gets the name under which the server is to find it. Calling this again writes the
    // file anew even when the content is the same.
    void UseFixture(const QString& name, const QString& as) {
        test::WriteAll(fixtures.filePath(as),
                       test::ReadAll(test::NwsFixtureFolder() + u'/' + name));
    }
    HttpAnswer Fetch(const QByteArray& target, QList<QByteArray> headers = {}) {
        headers.prepend(kAgent);
        return Get(sim->port(), target, headers);
    }

    // Declared before sim, so destroyed after it: the server goes first, then the folders it logs
    // to and reads from.
    QTemporaryDir logDir, fixtures;
    std::unique_ptr<test::NwsSim> sim;
};

TEST_F(NwsSimTest, AlertFixtureComesWithItsTimesExpanded) {
    UseFixture(QStringLiteral("alerts-tornado-new.json"),
               QStringLiteral("alerts-32.7904,-96.8044.json"));
    const HttpAnswer answer = Fetch(kDallasAlerts);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.header("Content-Type"), "application/geo+json");
    EXPECT_EQ(answer.header("Cache-Control"), "public, max-age=30");
    EXPECT_FALSE(answer.body.contains("{{"));
    const QJsonObject alert =
        QJsonDocument::fromJson(answer.body)["features"][0]["properties"].toObject();
    const QDateTime sent = QDateTime::fromString(alert["sent"].toString(), Qt::ISODate);
    ASSERT_TRUE(sent.isValid());
    // The alert must have been sent five minutes before now. The tolerance of 60 s accepts an age
    // from 240 to 360 s, which allows for the time the test itself takes.
    EXPECT_NEAR(sent.secsTo(QDateTime::currentDateTimeUtc()), 300, 60);
    const QString vtec = alert["parameters"]["VTEC"][0].toString();
    // The two times move with the clock, so only their shape is checked: six digits for the date
    // and four for the time, twice, with a dash between.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^/O\.NEW\.KFWD\.TO\.W\.0012\.)"
                                                  R"(\d{6}T\d{4}Z-\d{6}T\d{4}Z/$)"))
                    .match(vtec)
                    .hasMatch())
        << vtec.toStdString();
}

TEST_F(NwsSimTest, KeepsTheEntityTagOfAnUnchangedFileAndAnswers304) {
    UseFixture(QStringLiteral("alerts-tornado-new.json"), QStringLiteral("alerts-default.json"));
    const HttpAnswer first = Fetch(kDallasAlerts);
    // Writes the same content a second time. The entity tag must stay equal although the file is
    // newly written and its time templates may expand to later times.
    UseFixture(QStringLiteral("alerts-tornado-new.json"), QStringLiteral("alerts-default.json"));
    const HttpAnswer again = Fetch(kDallasAlerts);
    ASSERT_EQ(first.status, 200);
    ASSERT_FALSE(first.header("ETag").isEmpty());
    EXPECT_EQ(again.header("ETag"), first.header("ETag"));

    // Each validator is sent on its own, as either must be enough for a 304. Last-Modified is
    // taken from the second answer because writing the file again may have moved it on from the
    // first.
    for (const QByteArray& validator : {"If-None-Match: " + first.header("ETag"),
                                        "If-Modified-Since: " + again.header("Last-Modified")}) {
        const HttpAnswer notModified = Fetch(kDallasAlerts, {validator});
        EXPECT_EQ(notModified.status, 304) << validator.toStdString();
        EXPECT_TRUE(notModified.body.isEmpty());
        EXPECT_EQ(notModified.header("ETag"), first.header("ETag"));
        EXPECT_EQ(notModified.header("Cache-Control"), "public, max-age=30");
        EXPECT_FALSE(notModified.header("Expires").isEmpty());
    }

    UseFixture(QStringLiteral("alerts-tornado-update.json"), QStringLiteral("alerts-default.json"));
    // The old tag no longer fits the new content, so the full body must come back, recognisable by
    // O.CON where the first alert had O.NEW.
    const HttpAnswer changed = Fetch(kDallasAlerts, {"If-None-Match: " + first.header("ETag")});
    EXPECT_EQ(changed.status, 200);
    EXPECT_NE(changed.header("ETag"), first.header("ETag"));
    EXPECT_TRUE(changed.body.contains("O.CON.KFWD.TO.W.0012"));
}

struct PointCase {
    const char* name;
    const char* target;
    int status;
    const char* location;  // below the base address; "" when none
};

class NwsSimPointTest : public NwsSimTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(NwsSimPointTest, AnswersThePointAsTheApiDoes) {
    const PointCase& c = GetParam();
    const HttpAnswer answer = Fetch(c.target);
    EXPECT_EQ(answer.status, c.status);
    const QString location = QString::fromLatin1(answer.header("Location"));
    // An empty location in the table means that no Location header may be sent. Otherwise the
    // header must be absolute, with the simulator's own base address in front.
    EXPECT_EQ(location, *c.location ? sim->baseUrl() + QLatin1String(c.location) : QString());
}

// More than four decimals lead to a redirect to the rounded point: 32.79041 becomes 32.7904 and
// -96.80449 becomes -96.8045. Zeros left at the end by rounding are dropped, so 32.700004 goes to
// 32.7, not 32.7000. Places outside the country and text that is not a point both give 404.
INSTANTIATE_TEST_SUITE_P(
    Cases, NwsSimPointTest,
    ::testing::Values(PointCase{"FourDecimals", "/points/32.7904,-96.8044", 200, ""},
                      PointCase{"FiveDecimalsRounded", "/points/32.79041,-96.80449", 301,
                                "/points/32.7904,-96.8045"},
                      PointCase{"TrailingZerosDropped", "/points/32.700004,-96.8", 301,
                                "/points/32.7,-96.8"},
                      PointCase{"OutsideTheCountry", "/points/51.5074,-0.1278", 404, ""},
                      PointCase{"NotAPoint", "/points/..%2F..%2Fetc", 404, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NwsSimTest, StationsOfAGeneratedPointLieAroundItOutOfOrder) {
    const QJsonObject point =
        QJsonDocument::fromJson(Fetch("/points/32.7904,-96.8044").body)["properties"].toObject();
    // The address is taken from the point's answer, as a client has to do. Get() wants only the
    // part after host and port, so the base address is cut off before the request.
    const QString stationsUrl = point["observationStations"].toString();
    ASSERT_TRUE(stationsUrl.startsWith(sim->baseUrl())) << stationsUrl.toStdString();
    const QJsonArray stations =
        QJsonDocument::fromJson(
            Fetch(stationsUrl.mid(sim->baseUrl().size()).toLatin1()).body)["features"]
            .toArray();
    ASSERT_EQ(stations.size(), 12);
    QList<double> kilometres;
    for (const QJsonValue& station : stations) {
        const QJsonArray where = station["geometry"]["coordinates"].toArray();
        // GeoJSON puts longitude first, so index 1 is the latitude. One degree of latitude is
        // about 111.32 km, so 0.1 degree north of the point counts as about 11.1 km.
        const double north = (where[1].toDouble() - 32.7904) * 111.32;
        // Degrees of longitude shrink with the cosine of the latitude: at 32.79 degrees it is
        // about 0.84, which makes one degree about 93.6 km. The longitude is negative, hence the
        // plus sign for the difference.
        const double east =
            (where[0].toDouble() + 96.8044) * 111.32 * qCos(qDegreesToRadians(32.79));
        kilometres << std::hypot(north, east);
        EXPECT_EQ(station["properties"]["stationIdentifier"].toString().size(), 4);
    }
    EXPECT_LT(*std::min_element(kilometres.begin(), kilometres.end()), 5.0);
    EXPECT_LT(*std::max_element(kilometres.begin(), kilometres.end()), 100.0);
    // The list must not come sorted by distance, so that a client which simply takes the first
    // station for the nearest is found out.
    EXPECT_FALSE(std::is_sorted(kilometres.begin(), kilometres.end()));
}

TEST_F(NwsSimTest, ControlFileAndPathPrefixSwitchTheMode) {
    // The control setting changes the running server from the next request on and holds until it
    // is set again, whereas the /mode/ prefix used below affects a single request.
    sim->setControl(QStringLiteral("status-503"));
    const HttpAnswer unavailable = Fetch(kDallasAlerts);
    EXPECT_EQ(unavailable.status, 503);
    EXPECT_EQ(unavailable.header("Content-Type"), "application/problem+json");
    EXPECT_EQ(QJsonDocument::fromJson(unavailable.body)["title"].toString(),
              QStringLiteral("Service Unavailable"));

    sim->setControl(QStringLiteral("html"));
    EXPECT_EQ(Fetch(kDallasAlerts).header("Content-Type"), "text/html");

    // An empty setting returns the server to normal answers. No fixture was copied in this test,
    // and the alerts request is still expected to give 200.
    sim->setControl(QString());
    EXPECT_EQ(Fetch(kDallasAlerts).status, 200);
    const HttpAnswer limited = Fetch("/mode/status-429" + kDallasAlerts);
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.header("Retry-After"), "5");
    EXPECT_EQ(Get(sim->port(), kDallasAlerts).status, 403);  // no User-Agent

    const QList<test::NwsSim::LoggedRequest> logged = sim->requests();
    // The indexes below follow the order of the requests above: 0 for the 503, 1 for the HTML
    // page, 2 for the normal answer, 3 for the prefixed one and 4 for the one without an agent. A
    // request added in between shifts them.
    ASSERT_EQ(logged.size(), 5);
    EXPECT_EQ(logged[3].target, "/mode/status-429" + kDallasAlerts);
    EXPECT_EQ(logged[0].header(QStringLiteral("user-agent")), QStringLiteral("nwssim-test"));
    // isNull() is stricter than isEmpty(): the header must be absent, not just blank. The
    // differing case of the name in these two lines shows that lookup ignores it.
    EXPECT_TRUE(logged[4].header(QStringLiteral("User-Agent")).isNull());
    // The log holds milliseconds since the epoch, so this accepts a difference of up to one minute
    // from the test's own clock.
    EXPECT_NEAR(static_cast<double>(logged[0].millis),
                static_cast<double>(QDateTime::currentMSecsSinceEpoch()), 60000.0);
}

}  // namespace
}  // namespace sb
