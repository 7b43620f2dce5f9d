// The severity and event filter beside the word filter, applied while a document is parsed:
// what neither keeps is neither stored nor known, so it is never announced.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "alerts/AlertFeed.h"
#include "alerts/AlertFilter.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

// One stored configuration and one alert. A null pointer means the setting or element is absent,
// which differs from an empty text: event "" writes an empty element, nullptr writes none.
struct KindCase {
    const char* name;
    const char* minimumSeverity;  // nullptr: not stored
    QString hiddenEvents;         // empty: not stored
    const char* words;            // the word filter, Ignore mode; nullptr: none
    const char* severity;         // nullptr: the document gives none
    const char* event;            // nullptr: the document gives none
    bool kept;
};

// One aws:alert as the NWS source writes it: the body first, then the extras.
QByteArray Document(const KindCase& c) {
    // Severity and event come after the body, so the parser cannot judge the alert at the moment
    // it reads the body. The fixed word "creek" in the body is what the word filter cases match or
    // miss.
    QString alert =
        "<aws:alert><aws:id>A1</aws:id><aws:title>T</aws:title>"
        "<aws:html-msg-body>Water rising near the creek</aws:html-msg-body>";
    if (c.event) alert += "<aws:event>" + test::XmlEscaped(c.event) + "</aws:event>";
    if (c.severity) alert += "<aws:severity>" + test::XmlEscaped(c.severity) + "</aws:severity>";
    return ("<aws:weather><aws:alerts>" + alert + "</aws:alert></aws:alerts></aws:weather>")
        .toUtf8();
}

// Puts the one real name behind 10,000 made-up ones, so a reader that cuts a long list short would
// miss it.
QString ManyNamesEndingWith(const QString& last) {
    QStringList names;
    for (int i = 0; i < 10'000; ++i) names << "Made-up Event " + QString::number(i);
    names << last;
    return names.join("|||||");
}

class KindFilterInThePass : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so nothing is written when
        // the temporary folder could not be made.
        ASSERT_TRUE(dir.isValid());
        program().settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
    }
    Program& program() { return fixture.program; }
    void Store(const char* key, const QString& value) {
        IniOpenSave::WriteSetting(program().settings, "Options", key, value);
    }

    QTemporaryDir dir;
    test::TestProgram fixture;
};

TEST_P(KindFilterInThePass, StoresAndKnowsOnlyWhatBothFiltersKeep) {
    const KindCase& c = GetParam();
    // Only what the case gives is stored, so a missing setting is tested as missing and not as an
    // empty text.
    if (c.minimumSeverity) Store("MinimumSeverity", c.minimumSeverity);
    if (!c.hiddenEvents.isEmpty()) Store("HiddenEvents", c.hiddenEvents);
    if (c.words) Store("AlertFilters", c.words);
    const QString path = dir.filePath("feed.xml");
    test::WriteAll(path, Document(c));

    // The result is the number of alerts kept. The two checks after it look at the other effects
    // of the same pass: the stored count, which must be written as "0" and not left out, and the
    // list of known ids.
    EXPECT_EQ(ParseAlertFile(program().settings, program().alerts, path, "75201"), c.kept ? 1 : 0);
    EXPECT_EQ(IniOpenSave::ReadSetting(program().settings, "Alerts", "Count"), c.kept ? "1" : "0");
    EXPECT_EQ(program().alerts.announcedIds, c.kept ? "A1" : "");
}

// A minimum of Severe keeps Extreme, and a minimum of Extreme hides Severe. An alert whose
// severity is missing or not recognised is shown even at the highest minimum, and a stored minimum
// that is not recognised, "Loud", hides nothing. Hidden events are compared as whole names,
// ignoring case and extra blanks: " flood   ADVISORY" hides "Flood Advisory", but "Flood" does
// not. In the last three cases each filter drops an alert that the other would keep, then both
// keep one.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindFilterInThePass,
    ::testing::Values(
        KindCase{"NothingStoredShowsMinor", nullptr, {}, nullptr, "Minor", "Flood Advisory", true},
        KindCase{"ModerateHidesMinor", "Moderate", {}, nullptr, "Minor", "Flood Advisory", false},
        KindCase{"ModerateKeepsModerate", "Moderate", {}, nullptr, "Moderate", "Flood Watch", true},
        KindCase{"SevereKeepsExtreme", "Severe", {}, nullptr, "Extreme", "Tornado Warning", true},
        KindCase{"ExtremeHidesSevere", "Extreme", {}, nullptr, "Severe", "Tornado Warning", false},
        KindCase{"NoSeverityIsShown", "Extreme", {}, nullptr, nullptr, "Tornado Warning", true},
        KindCase{"UnknownSeverityIsShown", "Extreme", {}, nullptr, "Unknown", "Test", true},
        KindCase{"StoredWordReadLoosely", " moderate ", {}, nullptr, "minor", "Flood", false},
        KindCase{"UnknownStoredWordShowsAll", "Loud", {}, nullptr, "Minor", "Flood", true},
        KindCase{"HiddenEventIsDropped", nullptr, "Wind Advisory|||||Flood Advisory", nullptr,
                 "Minor", "Flood Advisory", false},
        KindCase{"HiddenEventMatchesCaseAndBlanksLoosely", nullptr, " flood   ADVISORY", nullptr,
                 "Minor", "Flood Advisory", false},
        KindCase{"HiddenEventIsAWholeName", nullptr, "Flood", nullptr, "Minor", "Flood Advisory",
                 true},
        KindCase{"NoEventIsShown", nullptr, "|||||Flood Advisory", nullptr, "Minor", nullptr, true},
        KindCase{"EmptyHiddenNamesHideNothing", nullptr, "|||||  |||||", nullptr, "Minor", "",
                 true},
        KindCase{"TenThousandHiddenNames", nullptr, ManyNamesEndingWith("Flood Advisory"), nullptr,
                 "Minor", "Flood Advisory", false},
        KindCase{"WordFilterAloneDrops", "Minor", "Heat Advisory", "creek", "Severe",
                 "Flood Warning", false},
        KindCase{
            "KindFilterAloneDrops", "Severe", {}, "tornado", "Moderate", "Flood Warning", false},
        KindCase{"BothKeep", "Severe", "Heat Advisory", "tornado", "Severe", "Flood Warning",
                 true}),
    [](const auto& row) { return std::string(row.param.name); });

// Extras belong to their own aws:alert: a hidden first alert does not take the second.
TEST(KindFilterElements, EachAlertIsJudgedByItsOwnSeverity) {
    // With a minimum of Moderate, F is Minor and falls out while T is Extreme and stays. State
    // left over from F would either drop T or give it the wrong severity.
    QTemporaryDir dir;
    test::TestProgram fixture;
    Program& program = fixture.program;
    program.settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
    IniOpenSave::WriteSetting(program.settings, "Options", "MinimumSeverity", "Moderate");
    test::WriteAll(dir.filePath("feed.xml"),
                   "<aws:weather><aws:alerts>"
                   "<aws:alert><aws:id>F</aws:id><aws:html-msg-body>f</aws:html-msg-body>"
                   "<aws:severity>Minor</aws:severity></aws:alert>"
                   "<aws:alert><aws:id>T</aws:id><aws:html-msg-body>t</aws:html-msg-body>"
                   "<aws:severity>Extreme</aws:severity></aws:alert>"
                   "</aws:alerts></aws:weather>");
    EXPECT_EQ(ParseAlertFile(program.settings, program.alerts, dir.filePath("feed.xml"), "75201"),
              1);
    // The numbering counts kept alerts only, so the second alert of the document is stored as
    // number 1.
    EXPECT_EQ(IniOpenSave::ReadSetting(program.settings, "Alerts", "Id1"), "T");
}

struct ChoicesCase {
    const char* name;
    // The three sources in order of precedence, then the merged list they must give.
    QStringList seen, hidden, shipped, expected;
};

class EventChoicesTest : public ::testing::TestWithParam<ChoicesCase> {};

TEST_P(EventChoicesTest, OrdersAndKeepsOneOfEach) {
    const ChoicesCase& c = GetParam();
    EXPECT_EQ(EventChoices(c.seen, c.hidden, c.shipped), c.expected);
}

// "tornado warning" from the shipped list repeats a seen name in another case, so it is left out
// and the first spelling wins. "A|||||B" contains the separator and would come back as two names
// once stored, so it cannot be offered. Runs of blanks shrink to one: " Wind   Advisory " becomes
// "Wind Advisory".
INSTANTIATE_TEST_SUITE_P(
    Cases, EventChoicesTest,
    ::testing::Values(ChoicesCase{"SeenFirstThenHiddenThenShipped",
                                  {"Tornado Warning"},
                                  {"Odd Local Event"},
                                  {"Flood Advisory", "tornado warning"},
                                  {"Tornado Warning", "Odd Local Event", "Flood Advisory"}},
                      ChoicesCase{"UnstorableNamesLeftOut",
                                  {"A|||||B", "", "   "},
                                  {"Heat Advisory"},
                                  {},
                                  {"Heat Advisory"}},
                      ChoicesCase{
                          "BlankRunsTidied", {" Wind   Advisory "}, {}, {}, {"Wind Advisory"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb
