// Recorded answers of the real API (tests/fixtures/nws/real, times shifted to now) through the
// real dl and nwssim; what each entry must say is read from the recorded JSON by hand.
#include <pugixml.hpp>

#include "DlNwsFixture.h"

namespace sb {
namespace {

using namespace dlnws;

// Answer can run more than once in a test: two tests below fetch a second recording and start the
// sim again for it. Each test keeps the returned document in a local, because the nodes Alerts
// hands out point into it.
class DlRealAnswersTest : public DlNwsTest {
protected:
    // The feed document dl writes for the real answer `name`.
    pugi::xml_document Answer(const QString& name) {
        ServeAlerts(QStringLiteral("real/") + name);
        StartSim();
        const DlRun run = Run(AlertsUrl(QString::fromLatin1(kZip)));
        // These are EXPECTs since an ASSERT needs a function returning void. After a failed run
        // the document may come back empty, and the caller's ASSERT on the number of alerts then
        // stops the test.
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.status, 0);
        pugi::xml_document xml;
        EXPECT_TRUE(xml.load_buffer(run.data.constData(), size_t(run.data.size())));
        return xml;
    }
};

std::vector<pugi::xml_node> Alerts(const pugi::xml_document& xml) {
    std::vector<pugi::xml_node> alerts;
    // pugixml knows no namespaces: "aws:" is matched as plain text of the element name, so no
    // prefix has to be registered for the XPath.
    for (const auto& node : xml.select_nodes("aws:weather/aws:alerts/aws:alert"))
        alerts.push_back(node.node());
    return alerts;
}

// A null node is harmless in pugixml, so a child that is missing reads as "", just as an empty one
// does.
std::string Text(const pugi::xml_node& alert, const char* name) {
    return alert.child(name).text().get();
}

TEST_F(DlRealAnswersTest, BodyLosesTheAwipsIdentifierLine) {
    const auto xml = Answer(QStringLiteral("alerts-severe-thunderstorm-binghamton.json"));
    const auto alerts = Alerts(xml);
    ASSERT_EQ(alerts.size(), 1u);
    // The recorded times are shifted to now, so the year at the end of the id is worked out at run
    // time and not written down.
    EXPECT_EQ(Text(alerts[0], "aws:id"), "KBGM.SV.W.0113." + ThisYear());
    const std::string body = Text(alerts[0], "aws:html-msg-body");
    EXPECT_EQ(body.find("SVRBGM"), std::string::npos) << body;
    // The match runs across the seam: one blank line lies between the headline's end and the
    // forecast text, so dropping the identifier line may leave neither a remnant nor an extra gap.
    EXPECT_NE(body.find("by NWS Binghamton NY\n\nThe National Weather Service in Binghamton has "
                        "issued a\n\n* Severe Thunderstorm Warning for..."),
              std::string::npos)
        << body;
}

TEST_F(DlRealAnswersTest, ForecastersHeadlineIsAnElementOfItsOwn) {
    const auto xml = Answer(QStringLiteral("alerts-flash-flood-emergency-dhanis.json"));
    const auto alerts = Alerts(xml);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Text(alerts[0], "aws:id"), "KEWX.FF.W.0077." + ThisYear());
    EXPECT_EQ(Text(alerts[0], "aws:nws-headline"), "FLASH FLOOD EMERGENCY FOR D'HANIS");
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // body opens with the event name, a blank line and then the headline.
    EXPECT_EQ(Text(alerts[0], "aws:html-msg-body")
                  .rfind("Flash Flood Warning\n\nFlash Flood "
                         "Warning issued July 15 at 12:42PM CDT",
                         0),
              0u);
    // Binghamton's warning has none: the element is there, empty.
    const auto without = Answer(QStringLiteral("alerts-severe-thunderstorm-binghamton.json"));
    ASSERT_EQ(Alerts(without).size(), 1u);
    EXPECT_EQ(Text(Alerts(without)[0], "aws:nws-headline"), "");
}

TEST_F(DlRealAnswersTest, ThreatParametersAreElementsAsSent) {
    const auto flood = Answer(QStringLiteral("alerts-flash-flood-emergency-dhanis.json"));
    ASSERT_EQ(Alerts(flood).size(), 1u);
    EXPECT_EQ(Text(Alerts(flood)[0], "aws:flash-flood-detection"), "OBSERVED");
    EXPECT_EQ(Text(Alerts(flood)[0], "aws:flash-flood-damage-threat"), "CATASTROPHIC");
    // The flood warning carries no tornado parameter, so the value must not be filled in from
    // anything else.
    EXPECT_EQ(Text(Alerts(flood)[0], "aws:tornado-detection"), "");
    const auto storm = Answer(QStringLiteral("alerts-severe-thunderstorm-jacksonville.json"));
    ASSERT_EQ(Alerts(storm).size(), 1u);
    const pugi::xml_node alert = Alerts(storm)[0];
    EXPECT_EQ(Text(alert, "aws:id"), "KJAX.SV.W.0011." + ThisYear());
    EXPECT_EQ(Text(alert, "aws:tornado-detection"), "POSSIBLE");
    // Values stay text exactly as received: hail is a bare "0.75", while the gust keeps its unit
    // in "70 MPH".
    EXPECT_EQ(Text(alert, "aws:max-hail-size"), "0.75");
    EXPECT_EQ(Text(alert, "aws:max-wind-gust"), "70 MPH");
    // The time inside this value keeps its 2024 date: it is part of an opaque string, which the
    // shifting of times leaves alone.
    EXPECT_EQ(Text(alert, "aws:event-motion"),
              "2024-01-09T18:48:00-00:00...storm...238DEG...52KT...31.86,-82.01 "
              "31.53,-82.17 31.36,-82.3");
}

TEST_F(DlRealAnswersTest, TheWarnedAreaIsItsRingAsLatLonPairs) {
    const auto storm = Answer(QStringLiteral("alerts-severe-thunderstorm-binghamton.json"));
    ASSERT_EQ(Alerts(storm).size(), 1u);
    // GeoJSON puts longitude first, so each pair is swapped on the way, and numbers are written
    // with four decimals. The ring stays closed: four corners give five pairs, the last repeating
    // the first.
    EXPECT_EQ(Text(Alerts(storm)[0], "aws:polygon"),
              "41.2400,-76.2800 41.3300,-76.2000 41.2100,-75.7500 41.0400,-75.9000 "
              "41.2400,-76.2800");
    // A watch for whole zones comes without geometry: the element is there, empty.
    const auto watch = Answer(QStringLiteral("alerts-flood-watch-billings.json"));
    ASSERT_EQ(Alerts(watch).size(), 1u);
    EXPECT_EQ(Text(Alerts(watch)[0], "aws:polygon"), "");
}

// One message of two segments: the zones where the watch continues, and those it now adds.
TEST_F(DlRealAnswersTest, SegmentsOfOneEventAreOneEntryThatSaysWhatTheProductDid) {
    const auto xml = Answer(QStringLiteral("alerts-flood-watch-billings.json"));
    const auto alerts = Alerts(xml);
    // Two segments with the same event id must collapse here; a count of 2 would mean that each
    // became its own entry.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Text(alerts[0], "aws:id"), "KBYZ.FA.A.0002." + ThisYear());
    EXPECT_EQ(Text(alerts[0], "aws:nws-id"),
              "urn:oid:2.49.0.1.840.0.9b03e6a31c9f53ef2e4b325396ced7785523172b.001.1");
    // EXA is the VTEC action for an event extended in area. It stands for the whole entry,
    // although one of the segments merely continues the watch.
    EXPECT_EQ(Text(alerts[0], "aws:vtec-action"), "EXA");
    EXPECT_EQ(Text(alerts[0], "aws:nws-headline"), "FLOOD WATCH IN EFFECT THROUGH LATE TONIGHT");
}

}  // namespace
}  // namespace sb
