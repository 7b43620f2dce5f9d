// The announcement of a pass's new alerts: the balloon's title and text, its urgency and
// the alert its action opens, and the alerts the sound is played for.
#include <gtest/gtest.h>

#include <QMap>

#include "alerts/AlertNotice.h"

namespace sb::alertnotice {
namespace {

// Both ratings default to the empty string, so a row can leave them out: {"Minor"} is an alert
// whose urgency is unsaid, and {} one that says neither.
struct Weight {
    const char* severity = "";
    const char* urgency = "";
};

// Builds an alert that carries extras. The default code is one PlaceOf knows, so an alert is in
// Dallas unless a row passes another code, and an event or headline left out is stored as a null
// string.
StoredAlert Alert(const QString& id, Weight weight, const QString& event = {},
                  const QString& headline = {}, const QString& code = "75201") {
    // The braces fill the fields by position: body, title, station code, id, then the extras.
    // Title and body are derived from the id, so an expected "title of a" also tells which alert
    // was picked.
    StoredAlert alert{"body of " + id, "title of " + id, code, id, {}};
    alert.extras[size_t(AlertExtra::Severity)] = weight.severity;
    alert.extras[size_t(AlertExtra::Urgency)] = weight.urgency;
    alert.extras[size_t(AlertExtra::Event)] = event;
    alert.extras[size_t(AlertExtra::Headline)] = headline;
    return alert;
}

// Takes the alert by value and hands back the changed copy, so it can wrap a call to Alert inside
// a table row. The ordinary headline stays in place, which lets a row show which of the two is
// used when both are there.
StoredAlert WithForecastersHeadline(StoredAlert alert, const QString& headline) {
    alert.extras[size_t(AlertExtra::NwsHeadline)] = headline;
    return alert;
}

// As the original feed gives them: id, title and body only.
StoredAlert PlainAlert(const QString& id) {
    return {"body of " + id, "title of " + id, "75201", id, {}};
}

// Stands in for the station lookup that DecideNotice is given as its second argument. A code
// outside the map, such as 99999, gives an empty string, and the expected title then has neither
// dash nor place.
QString PlaceOf(const QString& code) {
    static const QMap<QString, QString> places{{"75201", "Dallas, TX"}, {"10001", "New York"}};
    return places.value(code);
}

const QString kTornado = QStringLiteral("Tornado Warning");
// Begins with the very words of kTornado. That overlap is what gets cut: with this event in the
// title, the text line starts at "Issued", its first letter raised.
const QString kHeadline = QStringLiteral("Tornado Warning issued December 18 at 3:45PM CST");

// One set of new alerts with the single notice expected for it. alertId is the id of the alert the
// notice speaks for, and is empty when the set holds plain alerts only.
struct NoticeCase {
    const char* name;
    QList<StoredAlert> alerts;
    QString title;
    QString text;
    QString alertId;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of NoticeCase. Without it a failing row would be printed as raw bytes instead of by name.
void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class NoticeText : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeText, SaysWhatAndWhere) {
    const Notice notice = DecideNotice(GetParam().alerts, PlaceOf);
    EXPECT_EQ(notice.title, GetParam().title);
    EXPECT_EQ(notice.text, GetParam().text);
    EXPECT_EQ(notice.extras.alertId, GetParam().alertId);
    // The limits are checked on each row besides the exact strings, so an expected text that is
    // itself too long fails as well.
    EXPECT_LE(notice.title.size(), kTitleLimit);
    EXPECT_LE(notice.text.size(), kTextLimit);
}

// The title names the event already: the headline's line goes on from there.
const QString kWithHeadline = "Issued December 18 at 3:45PM CST\r\n" + kPlainText;

// Severity ranks first, then urgency, then position in the set; "Unknown" and unsaid severities
// rank below Minor. A long title loses its place and the end of its event, never the count: 49
// letters, the ellipsis and the 13 characters of " (and 1 more)" make 63. A long headline is cut
// so that the closing plain text stays whole: kTextLimit - kPlainText.size() - 3 letters, one
// ellipsis and two characters of line break fill kTextLimit exactly. The event is cut from a
// headline only as whole words, so "Flood Warnings for three rivers" stays uncut under the event
// "Flood Warning".
INSTANTIATE_TEST_SUITE_P(
    Sets, NoticeText,
    ::testing::Values(
        NoticeCase{"PlainAlertsKeepTheOldBalloon",
                   {PlainAlert("a"), PlainAlert("b")},
                   kPlainTitle,
                   kPlainText,
                   ""},
        NoticeCase{"AloneHasNoCount",
                   {Alert("a", {"Extreme", "Immediate"}, kTornado, kHeadline)},
                   "Tornado Warning \u2013 Dallas, TX",
                   kWithHeadline,
                   "a"},
        NoticeCase{"OneMore",
                   {Alert("a", {"Minor"}, "Wind Advisory"), Alert("b", {"Severe"}, kTornado)},
                   "Tornado Warning \u2013 Dallas, TX (and 1 more)",
                   kPlainText,
                   "b"},
        NoticeCase{"SeverityFirst",
                   {Alert("a", {"Moderate", "Immediate"}, "Flood Warning"),
                    Alert("b", {"Extreme", "Future"}, kTornado, kHeadline, "10001"),
                    Alert("c", {"Severe", "Immediate"}, "Storm Warning")},
                   "Tornado Warning \u2013 New York (and 2 more)",
                   kWithHeadline,
                   "b"},
        NoticeCase{"UrgencyBreaksATie",
                   {Alert("a", {"Severe", "Future"}, "Future Storm"),
                    Alert("b", {"Severe", "Expected"}, "Expected Storm"),
                    Alert("c", {"Severe", "Immediate"}, "Immediate Storm")},
                   "Immediate Storm \u2013 Dallas, TX (and 2 more)",
                   kPlainText,
                   "c"},
        NoticeCase{"TheEarliestOfEquals",
                   {Alert("a", {"Severe", "Expected"}, "First"),
                    Alert("b", {"Severe", "Expected"}, "Second")},
                   "First \u2013 Dallas, TX (and 1 more)",
                   kPlainText,
                   "a"},
        NoticeCase{"MinorOutranksUnknownAndUnsaid",
                   {Alert("a", {"Unknown", "Unknown"}, "First"), Alert("b", {}, "Second"),
                    Alert("c", {"Minor", "Future"}, "Minor One")},
                   "Minor One \u2013 Dallas, TX (and 2 more)",
                   kPlainText,
                   "c"},
        NoticeCase{"AnAlertWithExtrasOutranksAPlainOne",
                   {PlainAlert("a"), Alert("b", {"Minor"}, "Frost Advisory")},
                   "Frost Advisory \u2013 Dallas, TX (and 1 more)",
                   kPlainText,
                   "b"},
        NoticeCase{"NoEventNamesTheTitle",
                   {Alert("a", {"Severe"})},
                   "title of a \u2013 Dallas, TX",
                   kPlainText,
                   "a"},
        NoticeCase{"AnUnknownStationHasNoPlace",
                   {Alert("a", {"Severe"}, kTornado, {}, "99999")},
                   kTornado,
                   kPlainText,
                   "a"},
        // Plain text: whatever shows it decides about markup.
        NoticeCase{"MarkupStaysText",
                   {Alert("a", {"Severe"}, "Flood & <b>Flash</b>", "Rivers <i>&amp;</i> creeks")},
                   "Flood & <b>Flash</b> \u2013 Dallas, TX",
                   "Rivers <i>&amp;</i> creeks\r\n" + kPlainText,
                   "a"},
        NoticeCase{"ALongTitleKeepsItsCount",
                   {Alert("a", {"Severe"}, QString(80, u'E')), Alert("b", {"Minor"}, "x")},
                   QString(49, u'E') + QChar(0x2026) + " (and 1 more)",
                   kPlainText,
                   "a"},
        NoticeCase{"AHeadlineThatIsTheEventAddsNothing",
                   {Alert("a", {"Severe"}, kTornado, " tornado warning ")},
                   "Tornado Warning \u2013 Dallas, TX",
                   kPlainText,
                   "a"},
        NoticeCase{"TheEventGoesWithItsSeparator",
                   {Alert("a", {"Severe"}, "Flood Watch", "Flood Watch: rivers rise tonight")},
                   "Flood Watch \u2013 Dallas, TX",
                   "Rivers rise tonight\r\n" + kPlainText,
                   "a"},
        NoticeCase{"AnotherEventInTheHeadlineStays",
                   {Alert("a", {"Severe"}, "Flood Warning", "Flood Warnings for three rivers")},
                   "Flood Warning \u2013 Dallas, TX",
                   "Flood Warnings for three rivers\r\n" + kPlainText,
                   "a"},
        NoticeCase{"TheHeadlineIsOneLine",
                   {Alert("a", {"Severe"}, kTornado, "Rivers rise\r\nnear Dallas\n\tand Irving")},
                   "Tornado Warning \u2013 Dallas, TX",
                   "Rivers rise near Dallas and Irving\r\n" + kPlainText,
                   "a"},
        NoticeCase{"WithoutAnEventTheTitleIsNotRepeated",
                   {Alert("a", {"Severe"}, {}, "title of a issued at noon")},
                   "title of a \u2013 Dallas, TX",
                   "Issued at noon\r\n" + kPlainText,
                   "a"},
        NoticeCase{
            "TheForecastersHeadlineSaysWhatChanged",
            {WithForecastersHeadline(Alert("a", {"Extreme"}, kTornado, kHeadline),
                                     "TORNADO WARNING REMAINS IN EFFECT UNTIL\n1015 PM CDT")},
            "Tornado Warning \u2013 Dallas, TX",
            "TORNADO WARNING REMAINS IN EFFECT UNTIL 1015 PM CDT\r\n" + kPlainText,
            "a"},
        NoticeCase{
            "ALongHeadlineGivesWay",
            {Alert("a", {"Severe"}, kTornado, QString(300, u'h'))},
            "Tornado Warning \u2013 Dallas, TX",
            QString(kTextLimit - kPlainText.size() - 3, u'h') + QChar(0x2026) + "\r\n" + kPlainText,
            "a"}),
    [](const auto& row) { return std::string(row.param.name); });

// A set of alerts and whether its notice is to be marked critical. The flag belongs to the whole
// set, not to one alert.
struct UrgencyCase {
    const char* name;
    QList<StoredAlert> alerts;
    bool critical;
};

class NoticeUrgency : public ::testing::TestWithParam<UrgencyCase> {};

TEST_P(NoticeUrgency, CriticalForExtremeOrImmediateSevere) {
    // Reads the flag from the same DecideNotice call that makes the texts, so wording and urgency
    // are decided together from one list.
    EXPECT_EQ(DecideNotice(GetParam().alerts, PlaceOf).extras.critical, GetParam().critical);
}

// Extreme is enough by itself, whatever the urgency says. Severe needs Immediate beside it, and
// Immediate lifts neither Moderate nor an unsaid severity. In AnyOneOfTheSet the first alert is
// Minor and Future, yet the Severe and Immediate second one makes the notice critical. Ratings are
// compared without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Sets, NoticeUrgency,
    ::testing::Values(
        UrgencyCase{"Plain", {PlainAlert("a")}, false},
        UrgencyCase{"ExtremeFuture", {Alert("a", {"Extreme", "Future"})}, true},
        UrgencyCase{"ExtremeUnsaidUrgency", {Alert("a", {"Extreme"})}, true},
        UrgencyCase{"SevereImmediate", {Alert("a", {"Severe", "Immediate"})}, true},
        UrgencyCase{"SevereExpected", {Alert("a", {"Severe", "Expected"})}, false},
        UrgencyCase{"ModerateImmediate", {Alert("a", {"Moderate", "Immediate"})}, false},
        UrgencyCase{"UnsaidImmediate", {Alert("a", {"", "Immediate"})}, false},
        UrgencyCase{"AnyOneOfTheSet",
                    {Alert("a", {"Minor", "Future"}), Alert("b", {"Severe", "Immediate"})},
                    true},
        UrgencyCase{"WordsInAnyCase", {Alert("a", {"SEVERE", "immediate"})}, true}),
    [](const auto& row) { return std::string(row.param.name); });

// The level the user has set, the new alerts of one pass, and whether the sound is heard for them.
struct SoundCase {
    const char* name;
    SoundLevel level;
    QList<StoredAlert> alerts;
    bool plays;
};

class SoundByWeight : public ::testing::TestWithParam<SoundCase> {};

// ReachesSoundLevel weighs severity without needing an urgency: none of the rows gives one. A
// single alert that reaches the level is enough for the whole set.
TEST_P(SoundByWeight, PlaysWhenAnyNewAlertReachesTheLevel) {
    EXPECT_EQ(ReachesSoundLevel(GetParam().alerts, GetParam().level), GetParam().plays);
}

// Short names for the three levels, so that a table row fits on a line. kAll is also the expected
// fallback in the label test below.
constexpr SoundLevel kAll = SoundLevel::AllAlerts;
constexpr SoundLevel kSevere = SoundLevel::SevereAndExtreme;
constexpr SoundLevel kExtreme = SoundLevel::ExtremeOnly;

// An alert without a usable severity counts differently here than in the notice's ranking. At
// kSevere, plain and "Unknown" alerts do play, since they may be severe, while Minor and Moderate
// ones are known to fall short. At kExtreme a plain alert stays silent, because that level wants
// the word itself, in either case: "extreme" will do.
INSTANTIATE_TEST_SUITE_P(
    Levels, SoundByWeight,
    ::testing::Values(
        SoundCase{"AllMinor", kAll, {Alert("a", {"Minor"})}, true},
        SoundCase{"AllPlain", kAll, {PlainAlert("a")}, true},
        SoundCase{"SevereMinor", kSevere, {Alert("a", {"Minor"})}, false},
        SoundCase{"SevereModerate", kSevere, {Alert("a", {"Moderate"})}, false},
        SoundCase{"SevereSevere", kSevere, {Alert("a", {"Severe"})}, true},
        SoundCase{"SevereExtreme", kSevere, {Alert("a", {"Extreme"})}, true},
        SoundCase{"SeverePlain", kSevere, {PlainAlert("a")}, true},
        SoundCase{"SevereUnknown", kSevere, {Alert("a", {"Unknown"})}, true},
        SoundCase{"ExtremeSevere", kExtreme, {Alert("a", {"Severe"})}, false},
        SoundCase{"ExtremePlain", kExtreme, {PlainAlert("a")}, false},
        SoundCase{"ExtremeExtreme", kExtreme, {Alert("a", {"extreme"})}, true},
        SoundCase{"OneOfTheSet", kSevere, {Alert("a", {"Minor"}), Alert("b", {"Severe"})}, true}),
    [](const auto& row) { return std::string(row.param.name); });

// The settings hold the label's text, not a number, so the labels must read back exactly.
// Rewording one would turn a stored choice into the fallback, AllAlerts.
TEST(SoundLevelChoice, StoredLabelsReadBackAndAnythingElseMeansAll) {
    const QStringList& labels = SoundLevelLabels();
    // Stops the test here if the count is off, since the next line indexes the list.
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0], "All new alerts");
    // The cast ties the order of the labels to the order of the enumerators: label 0 must read as
    // SoundLevel(0), and so on. Moving an entry in only one of the two breaks this.
    for (qsizetype i = 0; i < labels.size(); ++i)
        EXPECT_EQ(SoundLevelFromLabel(labels[i]), SoundLevel(i)) << labels[i].toStdString();
    // Labels match whole and with their case. "extreme alerts only" differs from a real label by
    // its first letter alone and still falls back, as do a null string and the bare word "Severe".
    for (const QString& other :
         {QString(), QStringLiteral("extreme alerts only"), QStringLiteral("Severe")})
        EXPECT_EQ(SoundLevelFromLabel(other), kAll) << other.toStdString();
}

// With nothing to pick from, the result is -1, which cannot be a position in a list, so callers
// have to test for it first.
TEST(MostSevere, NoneOfAnEmptySet) { EXPECT_EQ(MostSevere({}), -1); }

}  // namespace
}  // namespace sb::alertnotice
