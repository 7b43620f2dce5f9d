// The alert translation as a table: NWS documents in the API's shapes, with times relative
// to now, in; the feed document out, read back with the XML parser the program uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "nws/AlertGeometry.h"
#include "nws/AlertTranslation.h"
#include "nws/Json.h"
#include "nws/Times.h"

namespace {

using nlohmann::json;

// Builds National Weather Service alert answers as JSON, runs them through nws::TranslateAlerts
// and checks the XML feed that comes back. A test describes products as AlertProduct values;
// Feature and Collection turn them into the JSON text, and ReadFeed parses the resulting document
// into ReadAlert values to compare. Most rules are rows of parameterized tables: event keys and
// lifecycles, the turn of a year, description text, polygons, refused answers and size limits.
// Products hold their times as minutes from now and become text inside the running test, so a row
// built at start-up doesn't go stale. The cases around New Year use fixed times and pass their own
// "now" instead.
std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// ISO 8601 with an offset of -05:00, `minutes` from now.
std::string At(int minutes) {
    using namespace std::chrono;
    // The five hours are taken off first, so that the UTC calendar fields computed below read as
    // the local clock of the -05:00 suffix. An instant of 18:00:00Z is written 13:00:00-05:00,
    // which names the same moment.
    const sys_seconds t{seconds(Now() + minutes * 60 - 5 * 3600)};
    const auto day = floor<days>(t);
    const year_month_day date(day);
    const hh_mm_ss clock(t - day);
    char text[40];
    // Each field is zero-padded to the fixed ISO width. The result is 25 characters for a
    // four-digit year, which fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d-05:00",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// Asked for while a test runs, not when the tables are built. It goes through nws::YearOf, so the
// expected year is reckoned as that function reckons it.
std::string Year() { return std::to_string(nws::YearOf(Now())); }

// The defaults describe a live warning: sent 10 minutes ago, ending in 40, status Actual, and
// neither VTEC nor references. A case changes just the fields it is about.
struct AlertProduct {
    std::string id;
    std::string event = "Tornado Warning";
    std::vector<std::string> vtec;  // none: the product has no VTEC
    std::vector<std::string> references;
    std::string status = "Actual";
    std::string messageType = "Alert";
    int sentMinutes = -10;
    // With no value the JSON carries an explicit null, not a missing key, and the expiry time then
    // decides when the alert is over.
    std::optional<int> endsMinutes = 40;  // nothing: "ends" is null
    int expiresMinutes = 40;
    std::string headline = "Tornado Warning issued until 7:45 PM CDT by NWS Fort Worth TX";
    std::string referenceSent;  // "" for 30 minutes before this one
    std::string description =
        "At 702 PM CDT, a severe thunderstorm capable of producing a tornado\n"
        "was located near Irving, moving east at 30 mph.";
};

// Cases name products by short ids such as "a1". The same function makes a product's own id and
// the identifier others reference it by, so the two match exactly.
std::string Urn(const std::string& id) { return "urn:oid:2.49.0.1.840.0." + id + ".001.1"; }

// Makes one GeoJSON feature in the API's shape. Times are computed from the clock at this call, so
// the feature should be built shortly before it is translated.
json Feature(const AlertProduct& product) {
    // Starting from json::array() keeps a product without references at an empty list; a default
    // json value would be written as null.
    json references = json::array();
    for (const std::string& ref : product.references)
        references.push_back({{"@id", "https://api.weather.gov/alerts/" + Urn(ref)},
                              {"identifier", Urn(ref)},
                              {"sender", "w-nws.webmaster@noaa.gov"},
                              {"sent", product.referenceSent.empty() ? At(product.sentMinutes - 30)
                                                                     : product.referenceSent}});
    // Parameter values are lists even when there is one value, so the inner braces matter: they
    // make ["TORFWD"], not a plain string. The description tests rely on this identifier.
    json parameters = {{"AWIPSidentifier", {"TORFWD"}}, {"NWSheadline", {product.headline}}};
    // Without codes the key is left out altogether. An empty VTEC list would be a different input
    // from a product that has no VTEC.
    if (!product.vtec.empty()) parameters["VTEC"] = product.vtec;
    json properties = {
        {"@id", "https://api.weather.gov/alerts/" + Urn(product.id)},
        {"@type", "wx:Alert"},
        {"id", Urn(product.id)},
        {"areaDesc", "Dallas, TX; Tarrant, TX"},
        {"references", references},
        {"sent", At(product.sentMinutes)},
        {"effective", At(product.sentMinutes)},
        {"onset", At(product.sentMinutes)},
        {"expires", At(product.expiresMinutes)},
        {"ends", product.endsMinutes ? json(At(*product.endsMinutes)) : json(nullptr)},
        {"status", product.status},
        {"messageType", product.messageType},
        {"category", "Met"},
        {"severity", "Extreme"},
        {"certainty", "Observed"},
        {"urgency", "Immediate"},
        {"event", product.event},
        {"senderName", "NWS Fort Worth TX"},
        {"headline", product.headline},
        {"description", product.description},
        {"instruction", "TAKE COVER NOW!"},
        {"parameters", parameters},
    };
    // The feature's own id is the web address, while the "id" among the properties is the bare
    // URN. References and the feed's aws:nws-id use the URN form. Geometry is null here, and the
    // polygon tests put their own in its place.
    return {{"id", properties["@id"]},
            {"type", "Feature"},
            {"geometry", nullptr},
            {"properties", properties}};
}

std::string Collection(const std::vector<AlertProduct>& products) {
    // No products must give "features": [], which is a valid answer with no alerts. A null there
    // would be another shape.
    json features = json::array();
    for (const AlertProduct& product : products) features.push_back(Feature(product));
    return json{{"type", "FeatureCollection"}, {"features", features}, {"title", "Alerts"}}.dump();
}

// The code's times are fixed while the JSON times follow the clock. The start, 260412, supplies
// the year in the expected key, so number 12 gives KFWD.TO.W.0012.2026 whenever the test runs.
// Varying the action with the same number describes the same event at another stage.
std::string Tornado(const std::string& action, int number = 12) {
    char text[80];
    std::snprintf(text, sizeof text, "/O.%s.KFWD.TO.W.%04d.%s-%s/", action.c_str(), number,
                  "260412T2355Z", "260413T0045Z");
    return text;
}

// The number is fixed at 0101, so the NEW and CON codes made here belong to one event. Cases use
// it beside Tornado() to show that ending the warning leaves the watch alone.
std::string SevereWatch(const std::string& action) {
    return "/O." + action + ".KFWD.SV.A.0101.260412T2200Z-260413T0400Z/";
}

// An element that is absent reads as an empty string, the same as one that is present but empty.
// The test of element names tells those two apart.
struct ReadAlert {
    std::string id, title, body, nwsId, ends;
};

// Works for any number of alerts, including none. pugixml doesn't resolve namespaces, so "aws:" is
// simply part of each element name and must be spelled out in the paths.
std::vector<ReadAlert> ReadFeed(const std::string& document) {
    pugi::xml_document xml;
    std::vector<ReadAlert> alerts;
    if (!xml.load_string(document.c_str())) {
        // ADD_FAILURE records the failure and carries on, because the ASSERT macros can't be used
        // in a function that returns a value. The empty list returned then usually fails the
        // caller's count check too.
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

// The two expected lists run in parallel: entry i of the feed must have key i and come from
// product i. One product can therefore appear twice in expectedNwsIds, when it carries two events.
struct TranslationCase {
    const char* name;
    std::vector<AlertProduct> alerts;
    std::vector<std::string> expectedKeys;  // see Expected()
    std::vector<std::string> expectedNwsIds;
    // What earlier translations learned, from product URN to event key. It stands for the memory
    // between two readings of the API.
    nws::AlertKeys known;
};

// "{year}" is the current year, "{hash:x}" the short hash of alert x's id.
std::string Expected(std::string key) {
    // The placeholder is six characters long and is filled in when the test runs, so
    // "KFWD.FA.Y.0033.{year}" ends in the year of that run.
    if (const size_t at = key.find("{year}"); at != std::string::npos) key.replace(at, 6, Year());
    // The seven characters taken off are the six of "{hash:" and the closing brace. "{hash:n1}"
    // has nine, so two are left, "n1", and the hash is taken over its full URN.
    if (key.rfind("{hash:", 0) == 0) return nws::ShortHash(Urn(key.substr(6, key.size() - 7)));
    return key;
}

// A function instead of a braced struct, so that rows can leave out the known keys, which few of
// them need.
TranslationCase Case(const char* name, std::vector<AlertProduct> alerts,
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
    // The fatal checks come before the loop: a refused answer or a wrong count must stop here,
    // since the loop indexes both expected lists by the feed's own size.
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
            // at() throws when the product wasn't learned, which fails the test as well, where
            // operator[] would have compared against an empty key.
            EXPECT_EQ(result.learned.at(alerts[i].nwsId), alerts[i].id) << i;
        }
    }
}

// Takes the codes in the order the product lists them. The order counts, since the first event
// gives the key the product is remembered by.
AlertProduct Products(std::string id, std::vector<std::string> vtecs) {
    AlertProduct product;
    product.id = std::move(id);
    product.vtec = std::move(vtecs);
    return product;
}

// An empty code becomes an empty list, not a list holding an empty string, so that Feature leaves
// the VTEC parameter out.
AlertProduct Product(std::string id, std::string vtec = {}) {
    return Products(std::move(id), vtec.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{std::move(vtec)});
}

// Changes a copy and hands it back, so a variation can be written inside the table's expression.
// The plain function pointer accepts lambdas that capture nothing.
AlertProduct With(AlertProduct product, void (*change)(AlertProduct&)) {
    change(product);
    return product;
}

// Where two products carry the same event, the later one supplies the single entry. Products not
// given a time are all sent 10 minutes ago, so a1 and the cancelling a3 tie in one row, and the
// cancellation listed after it still wins. In the row of an event cancelled for some zones, CAN
// and CON for the same number stand in one product, and the event must stay.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, AlertTranslationTable,
    ::testing::Values(
        Case("NewWarning", {Product("a1", Tornado("NEW"))}, {"KFWD.TO.W.0012.2026"}, {"a1"}),
        Case("UpdateKeepsTheEventKeyAndTheLatestProduct",
             {Product("a1", Tornado("NEW")), With(Product("a2", Tornado("CON")),
                                                  [](AlertProduct& s) {
                                                      s.references = {"a1"};
                                                      // Two minutes ago against ten for a1 makes a2 the
                                                      // later product. Both carry number 12, so one entry
                                                      // is expected, with a2 as its source.
                                                      s.sentMinutes = -2;
                                                  })},
             {"KFWD.TO.W.0012.2026"}, {"a2"}),
        Case("CancelMessageLeftOut",
             {With(Product("a3", Tornado("CAN")),
                   [](AlertProduct& s) { s.messageType = "Cancel"; })},
             {}, {}),
        Case("CancellingVtecLeftOut",
             {With(Product("a3", Tornado("CAN")),
                   [](AlertProduct& s) { s.messageType = "Update"; }),
              Product("a4", "/O.EXP.KFWD.SV.W.0100.260412T2355Z-260413T0045Z/")},
             {}, {}),
        Case("CancelMessageRetiresTheProductsItReferences",
             {Product("a1", Tornado("NEW")), Product("s2", SevereWatch("NEW")),
              With(Product("a3", Tornado("CAN")),
                   [](AlertProduct& s) {
                       s.messageType = "Cancel";
                       // Names a1 alone. The watch s2 is neither referenced nor given the same
                       // event number, so it has to survive the cancellation.
                       s.references = {"a1"};
                       s.sentMinutes = -1;
                   })},
             {"KFWD.SV.A.0101.2026"}, {"s2"}),
        Case("CancelMessageWithoutVtecRetiresItsReference",
             {Product("n1"), With(Product("n2"),
                                  [](AlertProduct& s) {
                                      s.messageType = "Cancel";
                                      // Neither product has a VTEC, so this reference is the one
                                      // link by which the cancellation can find n1.
                                      s.references = {"n1"};
                                  })},
             {}, {}),
        Case("CancellingSegmentEndsTheEventOfEarlierProducts",
             {Product("a1", Tornado("NEW")), Products("a3", {Tornado("CAN"), SevereWatch("CON")}),
              With(Product("s2", SevereWatch("NEW")),
                   [](AlertProduct& s) { s.sentMinutes = -20; })},
             {"KFWD.SV.A.0101.2026"}, {"a3"}),
        Case("EventCancelledForSomeZonesStays",
             {Product("a1", Tornado("NEW")), With(Products("a2", {Tornado("CAN"), Tornado("CON")}),
                                                  [](AlertProduct& s) { s.sentMinutes = -2; })},
             {"KFWD.TO.W.0012.2026"}, {"a2"}),
        Case("TestAndExerciseLeftOut",
             {With(Product("t1"), [](AlertProduct& s) { s.status = "Test"; }),
              With(Product("t2"), [](AlertProduct& s) { s.status = "Exercise"; }),
              Product("t3", "/T.NEW.KFWD.TO.W.0999.260412T2355Z-260413T0045Z/")},
             {}, {}),
        Case("EndedLeftOut",
             {With(Product("e1", Tornado("NEW")), [](AlertProduct& s) { s.endsMinutes = -1; }),
              With(Product("e2"),
                   [](AlertProduct& s) {
                       s.endsMinutes = std::nullopt;
                       // With "ends" null, an expiry five minutes in the past is what makes this
                       // product over. The product before it tests the other path, with a past end
                       // and an expiry still ahead.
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
                   [](AlertProduct& s) {
                       s.references = {"y0"};
                       // The code's start is all zeros, so it gives no year, and y0 itself isn't
                       // in the answer. The year has to come from this sent time of the reference:
                       // 2025, although y1 was sent just now.
                       s.referenceSent = "2025-12-31T23:40:00-00:00";
                   })},
             {"KFWD.FL.W.0007.2025"}, {"y1"}),
        Case("OngoingEventTakesTheYearSent",
             {Product("o1", "/O.CON.KFWD.FA.Y.0033.000000T0000Z-260413T0300Z/")},
             {"KFWD.FA.Y.0033.{year}"}, {"o1"}),
        Case("NoVtecNoReferenceHashesTheId", {Product("n1")}, {"{hash:n1}"}, {"n1"}),
        Case("NoVtecTakesTheKeyOfAKnownReference",
             {With(Product("n2"), [](AlertProduct& s) { s.references = {"n1"}; })}, {"earlier-key"},
             {"n2"}, {{Urn("n1"), "earlier-key"}}),
        Case("NoVtecTakesTheKeyOfAReferenceInTheSameAnswer",
             {Product("n1"), With(Product("n2"),
                                  [](AlertProduct& s) {
                                      s.references = {"n1"};
                                      // Makes n2 the later of the two. It inherits the key hashed
                                      // from n1's id, so the pair becomes one entry, shown with
                                      // n2's content.
                                      s.sentMinutes = -1;
                                  })},
             {"{hash:n1}"}, {"n2"}),
        Case("SeveralEventsInDocumentOrder",
             {Product("s1", Tornado("NEW", 12)),
              With(Product("s2", "/O.NEW.KFWD.SV.A.0101.260412T2200Z-260413T0400Z/"),
                   [](AlertProduct& s) { s.event = "Severe Thunderstorm Watch"; }),
              With(Product("s3", "/O.NEW.KFWD.FA.Y.0033.260412T2000Z-260413T0100Z/"),
                   [](AlertProduct& s) { s.event = "Flood Advisory"; })},
             {"KFWD.TO.W.0012.2026", "KFWD.SV.A.0101.2026", "KFWD.FA.Y.0033.2026"},
             {"s1", "s2", "s3"})),
    [](const auto& row) { return std::string(row.param.name); });

// Both times are fixed texts, so that the turn from 2026 to 2027 can be tested on any day.
struct NewYearCase {
    const char* name;
    std::vector<std::string> vtec;
    const char* sent;
    const char* now;
    nws::AlertKeys known;
    std::vector<std::string> expectedKeys;
};

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of the
// type. Without it a failure would print the struct's raw bytes.
void PrintTo(const NewYearCase& c, std::ostream* out) { *out << c.name; }

class EventAcrossNewYear : public ::testing::TestWithParam<NewYearCase> {};

// Gives seconds since the epoch, the same unit as Now(), so a case can put its own moment in the
// clock's place.
std::int64_t Utc(const char* text) { return nws::ParseIsoTime(text).value(); }

TEST_P(EventAcrossNewYear, KeepsTheYearOfItsFirstProduct) {
    const NewYearCase& c = GetParam();
    AlertProduct product = Products("w1", c.vtec);
    product.event = "Winter Weather Advisory";
    json answer = json::parse(Collection({product}));
    // A reference into the parsed answer, so the changes below are in the text that is dumped and
    // translated.
    json& properties = answer["features"][0]["properties"];
    properties["sent"] = properties["effective"] = c.sent;
    // Later than the "now" of every row, the latest being 03:05 that day, so the advisory is live
    // in all of them and the key alone is under test.
    properties["ends"] = properties["expires"] = "2027-01-01T18:00:00+00:00";
    const auto result = nws::TranslateAlerts(answer.dump(), Utc(c.now), c.known);
    ASSERT_TRUE(result.ok);
    std::vector<std::string> keys;
    for (const ReadAlert& alert : ReadFeed(result.document)) keys.push_back(alert.id);
    // Comparing whole lists also fails when the two segments come out as two entries.
    EXPECT_EQ(keys, c.expectedKeys);
}

// A Winter Weather Advisory of Great Falls, MT, extended on New Year's Eve: one segment for
// the zones where it begins now, one for those where it begins 12 hours later.
const std::vector<std::string> kAdvisorySegments = {
    "/O.EXT.KTFX.WW.Y.0016.261231T1800Z-270101T1800Z/",
    "/O.CON.KTFX.WW.Y.0016.270101T0600Z-270101T1800Z/"};
// A start of all zeros means the event is already under way and carries no date. The year must
// then come from a known key or, failing that, from the time the product was sent.
const std::vector<std::string> kUnderWay = {"/O.CON.KTFX.WW.Y.0016.000000T0000Z-270101T1800Z/"};
// The product under test, w1, doesn't reference w0. The event must therefore be recognized by the
// key stored here, not by the product id it is stored under.
const nws::AlertKeys kKnownAdvisory = {{Urn("w0"), "KTFX.WW.Y.0016.2026"}};

// The first segment starts on 31 December 2026 and the second on 1 January 2027, yet both belong
// to 2026. Reading the same text after midnight must not change that. A known key keeps an undated
// continuation in 2026; without one, the January sent time gives 2027. A NEW code dated 270101 is
// a fresh event of 2027, even when last year's key has the same number.
INSTANTIATE_TEST_SUITE_P(Keys, EventAcrossNewYear,
                         ::testing::Values(NewYearCase{"SegmentsOnBothSidesAreOneEvent",
                                                       kAdvisorySegments,
                                                       "2026-12-31T18:00:00+00:00",
                                                       "2026-12-31T18:05:00+00:00",
                                                       {},
                                                       {"KTFX.WW.Y.0016.2026"}},
                                           NewYearCase{"ReadAfterMidnight",
                                                       kAdvisorySegments,
                                                       "2026-12-31T18:00:00+00:00",
                                                       "2027-01-01T02:00:00+00:00",
                                                       {},
                                                       {"KTFX.WW.Y.0016.2026"}},
                                           NewYearCase{"ContinuationInJanuaryOfAKnownEvent",
                                                       kUnderWay,
                                                       "2027-01-01T03:00:00+00:00",
                                                       "2027-01-01T03:05:00+00:00",
                                                       kKnownAdvisory,
                                                       {"KTFX.WW.Y.0016.2026"}},
                                           NewYearCase{"ContinuationInJanuaryOfAnUnknownEvent",
                                                       kUnderWay,
                                                       "2027-01-01T03:00:00+00:00",
                                                       "2027-01-01T03:05:00+00:00",
                                                       {},
                                                       {"KTFX.WW.Y.0016.2027"}},
                                           NewYearCase{
                                               "NewEventOfTheYearWithLastYearsNumber",
                                               {"/O.NEW.KTFX.WW.Y.0016.270101T0600Z-270101T1800Z/"},
                                               "2027-01-01T03:00:00+00:00",
                                               "2027-01-01T03:05:00+00:00",
                                               kKnownAdvisory,
                                               {"KTFX.WW.Y.0016.2027"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// A hostile answer of products that each reference the one before: bounded work and
// stack, whatever the order.
TEST(AlertTranslation, LongReferenceChainsAreFollowedOnlySoFar) {
    // Newest first is the hard order: a product is met before the one it refers to, so its key
    // can't simply be looked up.
    for (const bool newestFirst : {true, false}) {
        json features = json::array();
        const int count = 80000;
        for (int k = 0; k < count; ++k) {
            // Newest first, k = 0 gives p79999 and the last step gives p0; otherwise i equals k.
            const int i = newestFirst ? count - 1 - k : k;
            json properties = {
                {"id", "p" + std::to_string(i)}, {"status", "Actual"}, {"event", "E"}};
            // p0 has no reference and so starts the chain. The outermost braces make the
            // one-element list that references must be.
            if (i > 0) properties["references"] = {{{"identifier", "p" + std::to_string(i - 1)}}};
            features.push_back({{"properties", properties}});
        }
        const auto result = nws::TranslateAlerts(json{{"features", features}}.dump(), Now(), {});
        ASSERT_TRUE(result.ok);
        // When the chain is cut short, parts of it may end up under different keys, so newest
        // first promises no exact count.
        EXPECT_GE(result.alertCount, 1u);
        // Every product must be remembered, including those whose chain wasn't followed to its
        // start.
        EXPECT_EQ(result.learned.size(), size_t(count));
        if (!newestFirst) {
            EXPECT_EQ(result.alertCount, 1u);  // each one finds its key at once
        }
    }
}

TEST(AlertTranslation, HashedKeyIsTwelveHexCharactersOfTheId) {
    const auto result = nws::TranslateAlerts(Collection({Product("n1")}), Now(), {});
    const auto alerts = ReadFeed(result.document);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].id.size(), 12u);
    // npos means no character lies outside the set, so upper-case hex digits would fail as well.
    EXPECT_EQ(alerts[0].id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A second id must give another key; a constant of twelve hex digits would pass the checks
    // above.
    const auto other =
        ReadFeed(nws::TranslateAlerts(Collection({Product("n9")}), Now(), {}).document);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0].id, alerts[0].id);
}

TEST(AlertTranslation, TitleBodyAndEndAreReadableAsThePlainTextSent) {
    AlertProduct product = Product("m1", Tornado("NEW"));
    product.event = "Heat & Wind <Advisory>";
    // "]]>" would close a CDATA section early, and the quotes, ampersand and tags would break or
    // change unescaped XML. All of it must come back as the same characters.
    product.headline = "Heat \"&\" wind ]]> <b>until</b> 9 PM";
    product.endsMinutes = std::nullopt;  // the end is then when the product expires
    const auto result = nws::TranslateAlerts(Collection({product}), Now(), {});
    const auto alerts = ReadFeed(result.document);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, product.event);
    // rfind with position 0 can match only at the start, so this is a prefix test: event, blank
    // line, headline, blank line, then the description.
    EXPECT_EQ(
        alerts[0].body.rfind(product.event + "\n\n" + product.headline + "\n\nAt 702 PM CDT", 0),
        0u)
        << alerts[0].body;
    EXPECT_NE(alerts[0].body.find("\n\nTAKE COVER NOW!"), std::string::npos);
    EXPECT_EQ(alerts[0].ends, At(product.expiresMinutes));
    // Looks at the raw document, not the parsed text. A CDATA section would read back correctly
    // but leave "<b>" in the document, so this demands escaping.
    EXPECT_EQ(result.document.find("<b>"), std::string::npos);
}

// An empty "shown" means that the description adds nothing to the body, not even its blank lines.
struct DescriptionCase {
    const char* name;
    std::string description;
    std::string shown;  // the body after the headline, before the instruction
};

class DescriptionAsWritten : public ::testing::TestWithParam<DescriptionCase> {};

// The product's AWIPS identifier is TORFWD.
TEST_P(DescriptionAsWritten, LosesOnlyTheProductIdentifierLine) {
    AlertProduct product = Product("d1", Tornado("NEW"));
    product.description = GetParam().description;
    // A one-letter headline keeps the expected body short, so the whole of it can be compared
    // instead of a part.
    product.headline = "H";
    const auto alerts = ReadFeed(nws::TranslateAlerts(Collection({product}), Now(), {}).document);
    ASSERT_EQ(alerts.size(), 1u);
    // The separator goes with the description. When nothing is shown, the instruction follows the
    // headline after a single blank line; otherwise the body would hold two separators in a row.
    const std::string shown = GetParam().shown.empty() ? "" : "\n\n" + GetParam().shown;
    EXPECT_EQ(alerts[0].body, "Tornado Warning\n\nH" + shown + "\n\nTAKE COVER NOW!");
}

// The identifier is dropped when it is the whole of the first line that isn't blank. A line
// holding just a space counts as blank, and a carriage return belongs to the line's end. Another
// product's code, extra words on the line, or a place further down keep the line.
INSTANTIATE_TEST_SUITE_P(
    AwipsLine, DescriptionAsWritten,
    ::testing::Values(
        DescriptionCase{"IdentifierLineDropped", "TORFWD\n\nAt 702 PM CDT, a tornado.",
                        "At 702 PM CDT, a tornado."},
        DescriptionCase{"AfterBlankLines", "\n \nTORFWD\r\n\n\nAt 702 PM.", "At 702 PM."},
        DescriptionCase{"IdentifierAlone", "TORFWD", ""},
        DescriptionCase{"AnotherProductsIdentifierKept", "SVRDMX\nAt 702 PM.",
                        "SVRDMX\nAt 702 PM."},
        DescriptionCase{"IdentifierWithinTheFirstLineKept", "TORFWD follows.\nAt 702 PM.",
                        "TORFWD follows.\nAt 702 PM."},
        DescriptionCase{"LaterLinesKept", "At 702 PM.\n\nTORFWD", "At 702 PM.\n\nTORFWD"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AlertTranslation, ExtraElementsFollowTheThreeTheFeedReadsInOrder) {
    const auto result =
        nws::TranslateAlerts(Collection({Product("x1", Tornado("NEW"))}), Now(), {});
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(result.document.c_str()));
    std::vector<std::string> names;
    // The node handles are small values that point into xml, so xml must outlive the loop.
    for (const auto& child : xml.select_node("aws:weather/aws:alerts/aws:alert").node().children())
        names.push_back(child.name());
    // This product has no geometry and no hail, wind or flood parameters, yet their elements are
    // expected: a missing value gives an empty element, not a missing one. The full comparison
    // fixes names and order together.
    EXPECT_EQ(names, (std::vector<std::string>{"aws:id",
                                               "aws:title",
                                               "aws:html-msg-body",
                                               "aws:event",
                                               "aws:severity",
                                               "aws:urgency",
                                               "aws:certainty",
                                               "aws:headline",
                                               "aws:area",
                                               "aws:sent",
                                               "aws:onset",
                                               "aws:ends",
                                               "aws:instruction",
                                               "aws:nws-id",
                                               "aws:nws-headline",
                                               "aws:tornado-detection",
                                               "aws:max-hail-size",
                                               "aws:max-wind-gust",
                                               "aws:flash-flood-detection",
                                               "aws:flash-flood-damage-threat",
                                               "aws:event-motion",
                                               "aws:vtec-action",
                                               "aws:polygon"}));
}

json Ring(size_t points) {
    json ring = json::array();
    for (size_t i = 0; i < points; ++i)
        ring.push_back({-97.0 + 0.5 * double(i % 2), 32.5 + 1e-5 * double(i)});
    return ring;
}

struct GeometryCase {
    const char* name;
    json geometry;
    std::string polygon;  // "" for none; "thinned" for a bounded, closed ring
};

class AlertGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(AlertGeometry, GivesTheOuterRingAsLatLonText) {
    // Collection writes a null geometry, so the answer is parsed again and the case's geometry is
    // put in before translating.
    json collection = json::parse(Collection({Product("g1", Tornado("NEW"))}));
    collection["features"][0]["geometry"] = GetParam().geometry;
    const auto result = nws::TranslateAlerts(collection.dump(), Now(), {});
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(result.document.c_str()));
    const std::string polygon =
        xml.select_node("aws:weather/aws:alerts/aws:alert/aws:polygon").node().text().get();
    // The other rows compare the exact text, which is empty where no polygon can be given. A
    // missing element would read as empty too.
    if (GetParam().polygon != "thinned") {
        EXPECT_EQ(polygon, GetParam().polygon);
        return;
    }
    // Points are separated by single spaces, so there is one more point than there are spaces.
    const size_t points = size_t(std::count(polygon.begin(), polygon.end(), ' ')) + 1;
    EXPECT_LE(points, nws::kMaxPolygonPoints);
    // A lower bound as well, so that thinning can't pass by throwing away nearly the whole
    // outline.
    EXPECT_GT(points, nws::kMaxPolygonPoints / 2);
    EXPECT_EQ(polygon.substr(0, polygon.find(' ')), "32.5000,-97.0000");
    // Of 100,000 points the last has i = 99999. That is odd, so its longitude is -96.5, and its
    // latitude of 33.49999 rounds to 33.5000.
    EXPECT_EQ(polygon.substr(polygon.rfind(' ') + 1), "33.5000,-96.5000") << "the last point";
}

// Positions are longitude then latitude and the feed's text is the reverse, so [-97.0, 32.7]
// becomes "32.7000,-97.0000". The first position is repeated at the end to close the ring.
const json kSquare = {{-97.0, 32.7}, {-96.6, 32.7}, {-96.6, 32.9}, {-97.0, 32.7}};
// Smaller than kSquare in both extent and number of points, and listed first in the MultiPolygon
// case, so taking simply the first polygon would fail.
const json kTriangle = {{-90.0, 30.0}, {-90.1, 30.0}, {-90.0, 30.0}};
const std::string kSquareText =
    "32.7000,-97.0000 32.7000,-96.6000 32.9000,-96.6000 32.7000,-97.0000";

// Ring(4) is the second ring of its polygon, a hole, and must not show up in the text. One
// position that isn't two numbers costs the whole polygon, not just that point. json::array is
// spelled out because a braced list with one element can be taken for the element itself.
INSTANTIATE_TEST_SUITE_P(
    Areas, AlertGeometry,
    ::testing::Values(
        GeometryCase{"Polygon",
                     {{"type", "Polygon"}, {"coordinates", json::array({kSquare, Ring(4)})}},
                     kSquareText},
        GeometryCase{
            "MultiPolygonGivesItsLargest",
            {{"type", "MultiPolygon"},
             {"coordinates", json::array({json::array({kTriangle}), json::array({kSquare})})}},
            kSquareText},
        GeometryCase{"Null", nullptr, ""},
        GeometryCase{"Point", {{"type", "Point"}, {"coordinates", {-97.0, 32.7}}}, ""},
        GeometryCase{"PositionNotNumbers",
                     {{"type", "Polygon"},
                      {"coordinates", json::array({json::array({{-97.0, 32.7}, {-96.6, "x"}})})}},
                     ""},
        GeometryCase{"HugeRingThinned",
                     {{"type", "Polygon"}, {"coordinates", json::array({Ring(100000)})}},
                     "thinned"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AlertTranslation, NoActiveAlertGivesTheEmptyAlertList) {
    const auto result = nws::TranslateAlerts(Collection({}), Now(), {});
    // An empty list of features is a successful answer. It must stay distinct from a refused one,
    // because it truthfully says that no alert is active.
    ASSERT_TRUE(result.ok);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(result.document.c_str()));
    // The aws:alerts element has to be there even with nothing in it.
    EXPECT_TRUE(xml.select_node("aws:weather/aws:alerts"));
    EXPECT_FALSE(xml.select_node("aws:weather/aws:alerts/aws:alert"));
}

struct RefusedCase {
    const char* name;
    std::string text;
};

class RefusedAnswer : public ::testing::TestWithParam<RefusedCase> {};

// Checks just that ok is false; the rows differ in how the text fails to be a list of alerts.
TEST_P(RefusedAnswer, IsNotAnAlertList) {
    EXPECT_FALSE(nws::TranslateAlerts(GetParam().text, Now(), {}).ok);
}

// The rows run from text that isn't JSON, through JSON without a usable feature list, to lists in
// which no entry looks like an alert. Bad UTF-8 refuses the whole answer even though it sits in
// the title, outside the features. The 100,000 nested brackets must be turned down without
// exhausting the stack.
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
        RefusedCase{"HostileDepth", std::string(100000, '[') + std::string(100000, ']')},
        // A changed schema must not read as "no alerts": that would empty the stored list.
        RefusedCase{"EntriesThatAreNoObjects", R"({"features":[1,"alert",null,[]]})"},
        RefusedCase{"ObjectsWithoutProperties", R"({"features":[{"id":"a"},{"type":"Feature"}]})"},
        RefusedCase{"PropertiesOfAnotherShape",
                    R"({"features":[{"properties":{"kind":"warning","title":"Tornado"}}]})"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AlertTranslation, EntriesThatAreNoAlertsBesideOneThatIsAreSkipped) {
    json answer = json::parse(Collection({Product("a1", Tornado("NEW"))}));
    // A number and an object without alert properties join one real alert. Since that one is
    // recognized, the odd entries are passed over and don't refuse the answer.
    answer["features"].push_back(42);
    answer["features"].push_back({{"properties", {{"title", "x"}}}});
    EXPECT_TRUE(nws::IsAlertCollection(answer.dump()));
    const auto result = nws::TranslateAlerts(answer.dump(), Now(), {});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.alertCount, 1u);
    // A list with entries but no alert among them is rejected, whereas the empty list on the next
    // line is accepted.
    EXPECT_FALSE(nws::IsAlertCollection(R"({"features":[{},null]})"));
    EXPECT_TRUE(nws::IsAlertCollection(Collection({})));
}

TEST(AlertTranslation, AlertsWithoutAnIdGetKeysOfTheirOwnThatLast) {
    auto anonymous = [](const std::string& event) {
        json feature = Feature(With(Product("unused"), [](AlertProduct& s) { s.vtec = {}; }));
        // The id is removed in both places it stands. The "@id" among the properties stays and is
        // the same in all three features, so it can't be what tells their keys apart.
        feature.erase("id");
        feature["properties"].erase("id");
        feature["properties"]["event"] = event;
        return feature;
    };
    // Two of the three have the same event and wording, so a key taken from the content alone
    // would clash.
    const json answer = {
        {"features", {anonymous("Heat Advisory"), anonymous("Heat Advisory"), anonymous("Fog")}}};
    const auto first = nws::TranslateAlerts(answer.dump(), Now(), {});
    ASSERT_TRUE(first.ok);
    const auto alerts = ReadFeed(first.document);
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(std::set<std::string>({alerts[0].id, alerts[1].id, alerts[2].id}).size(), 3u);
    EXPECT_TRUE(alerts[0].nwsId.empty());
    EXPECT_TRUE(first.learned.empty());  // nothing can reference them
    // Translating the same answer again must give the same text, keys included. A random key, or a
    // counter running on between calls, would make old alerts look new at each reading.
    EXPECT_EQ(nws::TranslateAlerts(answer.dump(), Now(), {}).document, first.document);
}

// Each row sets the size of an answer by three numbers, so the large texts are built inside the
// test and not held in the table.
struct LimitCase {
    const char* name;
    int products;
    int eventsPerProduct;
    size_t descriptionBytes;
};

// Makes failure messages show the row's name instead of the struct's bytes.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class TranslationLimit : public ::testing::TestWithParam<LimitCase> {};

// The n-th of more events than one office and kind can number (four digits).
std::string NthEvent(int n) {
    char text[80];
    // Number 9999 is the last with W. After that the letter changes to A and counting restarts at
    // 0000, so 10020 becomes TO.A.0020 and doesn't repeat an earlier event.
    std::snprintf(text, sizeof text, "/O.NEW.KFWD.TO.%c.%04d.260412T2355Z-260413T0045Z/",
                  n < 10000 ? 'W' : 'A', n % 10000);
    return text;
}

// A product listing many events once copied its whole text per event before any limit
// was checked: an answer of a megabyte became gigabytes.
TEST_P(TranslationLimit, RefusesTheAnswerBeforeCopyingPastIt) {
    const LimitCase& c = GetParam();
    std::vector<AlertProduct> products;
    for (int p = 0; p < c.products; ++p) {
        std::vector<std::string> events;
        // Product p takes the numbers from p * eventsPerProduct + 1 on, so no event occurs twice
        // in the answer. Repeated events would merge into one entry and might stay under the limit
        // being tested.
        for (int e = 0; e < c.eventsPerProduct; ++e)
            events.push_back(NthEvent(p * c.eventsPerProduct + e + 1));
        products.push_back(Products("big" + std::to_string(p), events));
    }
    json answer = json::parse(Collection(products));
    for (json& feature : answer["features"])
        feature["properties"]["description"] = std::string(c.descriptionBytes, 'x');
    const nws::TranslationLimits limits;  // 10,000 alerts, 16 MiB, 20 events a product
    const auto result = nws::TranslateAlerts(answer.dump(), Now(), {}, limits);
    // tooLarge sets this refusal apart from an answer that isn't an alert list; ok is false in
    // both cases.
    EXPECT_TRUE(result.tooLarge);
    EXPECT_FALSE(result.ok);
    // A refusal must leave no half-written document behind.
    EXPECT_TRUE(result.document.empty());
}

// 500 and 21 events both exceed the 20 allowed in a product. Twenty events with a text of 1 MiB
// each pass that count but would make 20 MiB of entries, over the 16 MiB limit. 501 products of 20
// events make 10,020 entries, over 10,000, with no description at all.
INSTANTIATE_TEST_SUITE_P(HostileAnswers, TranslationLimit,
                         ::testing::Values(LimitCase{"ManyEventsOfAHugeProduct", 1, 500, 1 << 20},
                                           LimitCase{"JustTooManyEventsInOneProduct", 1, 21, 10},
                                           LimitCase{"BytesOfTheEntriesMade", 1, 20, 1 << 20},
                                           LimitCase{"EntriesMade", 501, 20, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// The counterpart to the row with 21 events: exactly 20 in one product is still allowed, and each
// becomes an entry of its own. No limits are passed, so the defaults apply.
TEST(AlertTranslation, AnswerJustWithinTheLimitsIsTranslated) {
    std::vector<std::string> events;
    for (int e = 1; e <= 20; ++e) events.push_back(Tornado("NEW", e));
    const auto result = nws::TranslateAlerts(Collection({Products("p", events)}), Now(), {});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.alertCount, 20u);
}

}  // namespace
