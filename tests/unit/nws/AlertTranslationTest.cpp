// The alert translation as a table: NWS documents in the API's shapes, with times relative
// to now, in; the feed document out, read back with the XML parser the program uses.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "nws/AlertTranslation.h"
#include "nws/Json.h"
#include "nws/Times.h"

namespace {

using nlohmann::json;

std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// ISO 8601 with an offset of -05:00, `minutes` from now.
std::string At(int minutes) {
    using namespace std::chrono;
    const sys_seconds t{seconds(Now() + minutes * 60 - 5 * 3600)};
    const auto day = floor<days>(t);
    const year_month_day date(day);
    const hh_mm_ss clock(t - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d-05:00",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string Year() { return std::to_string(nws::YearOf(Now())); }

struct AlertSpec {
    std::string id;
    std::string event = "Tornado Warning";
    std::vector<std::string> vtec;  // none: the product has no VTEC
    std::vector<std::string> references;
    std::string status = "Actual";
    std::string messageType = "Alert";
    int sentMinutes = -10;
    std::optional<int> endsMinutes = 40;  // nothing: "ends" is null
    int expiresMinutes = 40;
    std::string headline = "Tornado Warning issued until 7:45 PM CDT by NWS Fort Worth TX";
    std::string referenceSent;  // "" for 30 minutes before this one
};

std::string Urn(const std::string& id) { return "urn:oid:2.49.0.1.840.0." + id + ".001.1"; }

json Feature(const AlertSpec& spec) {
    json references = json::array();
    for (const std::string& ref : spec.references)
        references.push_back({{"@id", "https://api.weather.gov/alerts/" + Urn(ref)},
                              {"identifier", Urn(ref)},
                              {"sender", "w-nws.webmaster@noaa.gov"},
                              {"sent", spec.referenceSent.empty() ? At(spec.sentMinutes - 30)
                                                                  : spec.referenceSent}});
    json parameters = {{"AWIPSidentifier", {"TORFWD"}}, {"NWSheadline", {spec.headline}}};
    if (!spec.vtec.empty()) parameters["VTEC"] = spec.vtec;
    json properties = {
        {"@id", "https://api.weather.gov/alerts/" + Urn(spec.id)},
        {"@type", "wx:Alert"},
        {"id", Urn(spec.id)},
        {"areaDesc", "Dallas, TX; Tarrant, TX"},
        {"references", references},
        {"sent", At(spec.sentMinutes)},
        {"effective", At(spec.sentMinutes)},
        {"onset", At(spec.sentMinutes)},
        {"expires", At(spec.expiresMinutes)},
        {"ends", spec.endsMinutes ? json(At(*spec.endsMinutes)) : json(nullptr)},
        {"status", spec.status},
        {"messageType", spec.messageType},
        {"category", "Met"},
        {"severity", "Extreme"},
        {"certainty", "Observed"},
        {"urgency", "Immediate"},
        {"event", spec.event},
        {"senderName", "NWS Fort Worth TX"},
        {"headline", spec.headline},
        {"description",
         "At 702 PM CDT, a severe thunderstorm capable of producing a tornado\n"
         "was located near Irving, moving east at 30 mph."},
        {"instruction", "TAKE COVER NOW!"},
        {"parameters", parameters},
    };
    return {{"id", properties["@id"]},
            {"type", "Feature"},
            {"geometry", nullptr},
            {"properties", properties}};
}

std::string Collection(const std::vector<AlertSpec>& specs) {
    json features = json::array();
    for (const AlertSpec& spec : specs) features.push_back(Feature(spec));
    return json{{"type", "FeatureCollection"}, {"features", features}, {"title", "Alerts"}}.dump();
}

std::string Tornado(const std::string& action, int number = 12) {
    char text[80];
    std::snprintf(text, sizeof text, "/O.%s.KFWD.TO.W.%04d.%s-%s/", action.c_str(), number,
                  "260412T2355Z", "260413T0045Z");
    return text;
}

struct ReadAlert {
    std::string id, title, body, nwsId, ends;
};

std::vector<ReadAlert> ReadFeed(const std::string& document) {
    pugi::xml_document xml;
    std::vector<ReadAlert> alerts;
    if (!xml.load_string(document.c_str())) {
        ADD_FAILURE() << "not XML: " << document;
        return alerts;
    }
    for (const auto& node : xml.select_nodes("aws:weather/aws:alerts/aws:alert")) {
        const pugi::xml_node alert = node.node();
        alerts.push_back({alert.child("aws:id").text().get(), alert.child("aws:title").text().get(),
                          alert.child("aws:html-msg-body").text().get(),
                          alert.child("aws:nws-id").text().get(),
                          alert.child("aws:ends").text().get()});
    }
    return alerts;
}

struct TranslationCase {
    const char* name;
    std::vector<AlertSpec> alerts;
    std::vector<std::string> expectedKeys;  // see Expected()
    std::vector<std::string> expectedNwsIds;
    nws::AlertKeys known;
};

// "{year}" is the current year, "{hash:x}" the short hash of alert x's id.
std::string Expected(std::string key) {
    if (const size_t at = key.find("{year}"); at != std::string::npos) key.replace(at, 6, Year());
    if (key.rfind("{hash:", 0) == 0) return nws::ShortHash(Urn(key.substr(6, key.size() - 7)));
    return key;
}

TranslationCase Case(const char* name, std::vector<AlertSpec> alerts,
                     std::vector<std::string> expectedKeys, std::vector<std::string> expectedNwsIds,
                     nws::AlertKeys known = {}) {
    return {name, std::move(alerts), std::move(expectedKeys), std::move(expectedNwsIds),
            std::move(known)};
}

class AlertTranslationTable : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(AlertTranslationTable, WritesOneEntryPerLiveEvent) {
    const TranslationCase& c = GetParam();
    const nws::AlertsTranslation result =
        nws::TranslateAlerts(Collection(c.alerts), Now(), c.known);
    ASSERT_TRUE(result.ok);
    const std::vector<ReadAlert> alerts = ReadFeed(result.document);
    ASSERT_EQ(alerts.size(), c.expectedKeys.size()) << result.document;
    EXPECT_EQ(result.alertCount, alerts.size());
    std::set<std::string> products;
    for (size_t i = 0; i < alerts.size(); ++i) {
        EXPECT_EQ(alerts[i].id, Expected(c.expectedKeys[i])) << i;
        EXPECT_EQ(alerts[i].nwsId, Urn(c.expectedNwsIds[i])) << i;
        // A product is remembered under the key of its first event.
        if (products.insert(alerts[i].nwsId).second) {
            EXPECT_EQ(result.learned.at(alerts[i].nwsId), alerts[i].id) << i;
        }
    }
}

AlertSpec Products(std::string id, std::vector<std::string> vtecs) {
    AlertSpec spec;
    spec.id = std::move(id);
    spec.vtec = std::move(vtecs);
    return spec;
}

AlertSpec Spec(std::string id, std::string vtec = {}) {
    return Products(std::move(id), vtec.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{std::move(vtec)});
}

AlertSpec With(AlertSpec spec, void (*change)(AlertSpec&)) {
    change(spec);
    return spec;
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, AlertTranslationTable,
    ::testing::Values(
        Case("NewWarning", {Spec("a1", Tornado("NEW"))}, {"KFWD.TO.W.0012.2026"}, {"a1"}),
        Case("UpdateKeepsTheEventKeyAndTheLatestProduct",
             {Spec("a1", Tornado("NEW")), With(Spec("a2", Tornado("CON")),
                                               [](AlertSpec& s) {
                                                   s.references = {"a1"};
                                                   s.sentMinutes = -2;
                                               })},
             {"KFWD.TO.W.0012.2026"}, {"a2"}),
        Case("CancelMessageLeftOut",
             {With(Spec("a3", Tornado("CAN")), [](AlertSpec& s) { s.messageType = "Cancel"; })}, {},
             {}),
        Case("CancellingVtecLeftOut",
             {With(Spec("a3", Tornado("CAN")), [](AlertSpec& s) { s.messageType = "Update"; }),
              Spec("a4", "/O.EXP.KFWD.SV.W.0100.260412T2355Z-260413T0045Z/")},
             {}, {}),
        Case("TestAndExerciseLeftOut",
             {With(Spec("t1"), [](AlertSpec& s) { s.status = "Test"; }),
              With(Spec("t2"), [](AlertSpec& s) { s.status = "Exercise"; }),
              Spec("t3", "/T.NEW.KFWD.TO.W.0999.260412T2355Z-260413T0045Z/")},
             {}, {}),
        Case("EndedLeftOut",
             {With(Spec("e1", Tornado("NEW")), [](AlertSpec& s) { s.endsMinutes = -1; }),
              With(Spec("e2"),
                   [](AlertSpec& s) {
                       s.endsMinutes = std::nullopt;
                       s.expiresMinutes = -5;
                   })},
             {}, {}),
        Case("UpgradeTakesTheNewEvent",
             {Products("u1", {"/O.UPG.KFWD.SV.A.0100.000000T0000Z-260413T0300Z/",
                              "/O.NEW.KFWD.TO.A.0200.260412T2300Z-260413T0300Z/"})},
             {"KFWD.TO.A.0200.2026"}, {"u1"}),
        Case("UpgradeAloneEndsTheEvent",
             {Products("u2", {"/O.UPG.KFWD.SV.A.0100.000000T0000Z-260413T0300Z/"})}, {}, {}),
        Case("ContinuedAndNewEventsInOneProductAreTwoEntries",
             {Products("c1", {"/O.CON.KBOU.WS.W.0005.000000T0000Z-260413T0300Z/",
                              "/O.NEW.KBOU.WI.Y.0012.260412T2300Z-260413T0300Z/"})},
             {"KBOU.WS.W.0005.{year}", "KBOU.WI.Y.0012.2026"}, {"c1", "c1"}),
        Case("OngoingEventTakesTheYearItsFirstProductWasSent",
             {With(Products("y1", {"/O.CON.KFWD.FL.W.0007.000000T0000Z-260413T0300Z/"}),
                   [](AlertSpec& s) {
                       s.references = {"y0"};
                       s.referenceSent = "2025-12-31T23:40:00-00:00";
                   })},
             {"KFWD.FL.W.0007.2025"}, {"y1"}),
        Case("OngoingEventTakesTheYearSent",
             {Spec("o1", "/O.CON.KFWD.FA.Y.0033.000000T0000Z-260413T0300Z/")},
             {"KFWD.FA.Y.0033.{year}"}, {"o1"}),
        Case("NoVtecNoReferenceHashesTheId", {Spec("n1")}, {"{hash:n1}"}, {"n1"}),
        Case("NoVtecTakesTheKeyOfAKnownReference",
             {With(Spec("n2"), [](AlertSpec& s) { s.references = {"n1"}; })}, {"earlier-key"},
             {"n2"}, {{Urn("n1"), "earlier-key"}}),
        Case("NoVtecTakesTheKeyOfAReferenceInTheSameAnswer",
             {Spec("n1"), With(Spec("n2"),
                               [](AlertSpec& s) {
                                   s.references = {"n1"};
                                   s.sentMinutes = -1;
                               })},
             {"{hash:n1}"}, {"n2"}),
        Case("SeveralEventsInDocumentOrder",
             {Spec("s1", Tornado("NEW", 12)),
              With(Spec("s2", "/O.NEW.KFWD.SV.A.0101.260412T2200Z-260413T0400Z/"),
                   [](AlertSpec& s) { s.event = "Severe Thunderstorm Watch"; }),
              With(Spec("s3", "/O.NEW.KFWD.FA.Y.0033.260412T2000Z-260413T0100Z/"),
                   [](AlertSpec& s) { s.event = "Flood Advisory"; })},
             {"KFWD.TO.W.0012.2026", "KFWD.SV.A.0101.2026", "KFWD.FA.Y.0033.2026"},
             {"s1", "s2", "s3"})),
    [](const auto& row) { return std::string(row.param.name); });

// A hostile answer of products that each reference the one before: bounded work and
// stack, whatever the order.
TEST(AlertTranslation, LongReferenceChainsAreFollowedOnlySoFar) {
    for (const bool newestFirst : {true, false}) {
        json features = json::array();
        const int count = 80000;
        for (int k = 0; k < count; ++k) {
            const int i = newestFirst ? count - 1 - k : k;
            json properties = {
                {"id", "p" + std::to_string(i)}, {"status", "Actual"}, {"event", "E"}};
            if (i > 0) properties["references"] = {{{"identifier", "p" + std::to_string(i - 1)}}};
            features.push_back({{"properties", properties}});
        }
        const auto result = nws::TranslateAlerts(json{{"features", features}}.dump(), Now(), {});
        ASSERT_TRUE(result.ok);
        EXPECT_GE(result.alertCount, 1u);
        EXPECT_EQ(result.learned.size(), size_t(count));
        if (!newestFirst) {
            EXPECT_EQ(result.alertCount, 1u);  // each one finds its key at once
        }
    }
}

TEST(AlertTranslation, HashedKeyIsTwelveHexCharactersOfTheId) {
    const auto result = nws::TranslateAlerts(Collection({Spec("n1")}), Now(), {});
    const auto alerts = ReadFeed(result.document);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].id.size(), 12u);
    EXPECT_EQ(alerts[0].id.find_first_not_of("0123456789abcdef"), std::string::npos);
    const auto other = ReadFeed(nws::TranslateAlerts(Collection({Spec("n9")}), Now(), {}).document);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0].id, alerts[0].id);
}

TEST(AlertTranslation, TitleBodyAndEndAreReadableAsThePlainTextSent) {
    AlertSpec spec = Spec("m1", Tornado("NEW"));
    spec.event = "Heat & Wind <Advisory>";
    spec.headline = "Heat \"&\" wind ]]> <b>until</b> 9 PM";
    spec.endsMinutes = std::nullopt;  // the end is then when the product expires
    const auto result = nws::TranslateAlerts(Collection({spec}), Now(), {});
    const auto alerts = ReadFeed(result.document);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, spec.event);
    EXPECT_EQ(alerts[0].body.rfind(spec.event + "\n\n" + spec.headline + "\n\nAt 702 PM CDT", 0),
              0u)
        << alerts[0].body;
    EXPECT_NE(alerts[0].body.find("\n\nTAKE COVER NOW!"), std::string::npos);
    EXPECT_EQ(alerts[0].ends, At(spec.expiresMinutes));
    EXPECT_EQ(result.document.find("<b>"), std::string::npos);
}

TEST(AlertTranslation, ExtraElementsFollowTheThreeTheFeedReadsInOrder) {
    const auto result = nws::TranslateAlerts(Collection({Spec("x1", Tornado("NEW"))}), Now(), {});
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(result.document.c_str()));
    std::vector<std::string> names;
    for (const auto& child : xml.select_node("aws:weather/aws:alerts/aws:alert").node().children())
        names.push_back(child.name());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "aws:id", "aws:title", "aws:html-msg-body", "aws:event", "aws:severity",
                         "aws:urgency", "aws:certainty", "aws:headline", "aws:area", "aws:sent",
                         "aws:onset", "aws:ends", "aws:instruction", "aws:nws-id"}));
}

TEST(AlertTranslation, NoActiveAlertGivesTheEmptyAlertList) {
    const auto result = nws::TranslateAlerts(Collection({}), Now(), {});
    ASSERT_TRUE(result.ok);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(result.document.c_str()));
    EXPECT_TRUE(xml.select_node("aws:weather/aws:alerts"));
    EXPECT_FALSE(xml.select_node("aws:weather/aws:alerts/aws:alert"));
}

struct RefusedCase {
    const char* name;
    std::string text;
};

class RefusedAnswer : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAnswer, IsNotAnAlertList) {
    EXPECT_FALSE(nws::TranslateAlerts(GetParam().text, Now(), {}).ok);
}

INSTANTIATE_TEST_SUITE_P(
    NotTheExpectedJson, RefusedAnswer,
    ::testing::Values(
        RefusedCase{"Empty", ""}, RefusedCase{"Html", "<html><body>502 Bad Gateway</body></html>"},
        RefusedCase{"CutOff", R"({"type":"FeatureCollection","features":[{"id":)"},
        RefusedCase{"Array", "[]"},
        RefusedCase{"Problem", R"({"type":"https://api.weather.gov/problems/UnexpectedProblem",)"
                               R"("title":"Unexpected Problem","status":500,"detail":"x"})"},
        RefusedCase{"FeaturesNotAList", R"({"type":"FeatureCollection","features":{}})"},
        RefusedCase{"InvalidUtf8", "{\"features\":[],\"title\":\"\xff\xfe\"}"},
        RefusedCase{"HostileDepth", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
