// The alert window's words: local times, severity, urgency and certainty, and which alerts
// have text.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "alerts/AlertDetails.h"

namespace sb {
namespace {

using alertdetails::LocalAlertTime;

// The dates expected below are in US English, so the locale is fixed rather than taken from the
// machine.
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// One row: the time text as a feed might send it, the zone to show it in, and the words expected.
struct TimeCase {
    const char* name;
    QString text;
    const char* zone;
    QString shown;
};

// GoogleTest finds this by argument type and prints the row's name instead of its bytes.
void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.name; }

class AlertTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(AlertTime, IsTheMomentInTheZoneOrUnknown) {
    const QTimeZone zone(GetParam().zone);
    // Without this check a machine lacking time zone data would fail with a puzzling difference in
    // text.
    ASSERT_TRUE(zone.isValid()) << GetParam().zone;
    EXPECT_EQ(LocalAlertTime(GetParam().text, zone, kUsEnglish).toStdString(),
              GetParam().shown.toStdString());
}

// The rows convert through the moment: 12:40 at -06:00 is 18:40 UTC, which in Tokyo (+9) is 3:40
// the next morning, so the weekday changes too. Chicago is at -5 in July, hence 18:00Z gives 1:00
// PM CDT, and Kolkata's +5:30 turns 18:00 into 11:30 PM. A text without an offset names no moment,
// and February 30 does not exist, so both are unknown.
INSTANTIATE_TEST_SUITE_P(
    Times, AlertTime,
    ::testing::Values(TimeCase{"OffsetToChicago", "2026-12-18T12:40:00-06:00", "America/Chicago",
                               "Friday, December 18, 2026 12:40:00 PM CST"},
                      TimeCase{"OffsetToTokyo", "2026-12-18T12:40:00-06:00", "Asia/Tokyo",
                               "Saturday, December 19, 2026 3:40:00 AM JST"},
                      TimeCase{"ZuluToChicago", "2026-07-04T18:00:00Z", "America/Chicago",
                               "Saturday, July 4, 2026 1:00:00 PM CDT"},
                      TimeCase{"HalfHourZone", "2026-12-18T18:00:00+00:00", "Asia/Kolkata",
                               "Friday, December 18, 2026 11:30:00 PM IST"},
                      TimeCase{"NoOffsetNamesNoMoment", "2026-12-18T12:40:00", "America/Chicago",
                               "unknown"},
                      TimeCase{"NoSuchDay", "2026-02-30T12:00:00Z", "America/Chicago", "unknown"},
                      TimeCase{"Words", "tomorrow evening", "Asia/Tokyo", "unknown"},
                      TimeCase{"Empty", "", "Asia/Tokyo", "unknown"}),
    [](const auto& row) { return std::string(row.param.name); });

// The function is part of the row, so one test body covers severity, urgency and certainty.
struct WordCase {
    const char* name;
    QString (*word)(const QString&);
    QString value;
    QString shown;
};

void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class AlertWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(AlertWord, IsTheSourcesWordOrUnknown) {
    EXPECT_EQ(GetParam().word(GetParam().value), GetParam().shown);
}

// Blanks at the edges and letter case are forgiven: " minor " gives Minor. Each function knows
// only its own vocabulary, so Severe is no urgency, and a word outside it or an empty value
// becomes the lower-case unknown.
INSTANTIATE_TEST_SUITE_P(
    Words, AlertWord,
    ::testing::Values(
        WordCase{"Extreme", &alertdetails::SeverityWord, "Extreme", "Extreme"},
        WordCase{"MinorAnyCase", &alertdetails::SeverityWord, " minor ", "Minor"},
        WordCase{"SourceUnknown", &alertdetails::SeverityWord, "Unknown", "unknown"},
        WordCase{"Undefined", &alertdetails::SeverityWord, "Catastrophic", "unknown"},
        WordCase{"MissingSeverity", &alertdetails::SeverityWord, "", "unknown"},
        WordCase{"Immediate", &alertdetails::UrgencyWord, "Immediate", "Immediate"},
        WordCase{"Past", &alertdetails::UrgencyWord, "PAST", "Past"},
        WordCase{"SeverityIsNoUrgency", &alertdetails::UrgencyWord, "Severe", "unknown"},
        WordCase{"Observed", &alertdetails::CertaintyWord, "Observed", "Observed"},
        WordCase{"UnlikelyAnyCase", &alertdetails::CertaintyWord, " UNLIKELY", "Unlikely"},
        WordCase{"UrgencyIsNoCertainty", &alertdetails::CertaintyWord, "Immediate", "unknown"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AlertDetails, AnAlertWithOnlyATitleHasNoTextAndIsNamedByIt) {
    // The fields are body, title, code, id and extras, in that order.
    StoredAlert alert{"", "Flood Watch", "75201", "id-1", {}};
    EXPECT_FALSE(alertdetails::HasAlertText(alert));
    const auto d = alertdetails::DescribeAlert(alert, "", QTimeZone::utc(), kUsEnglish);
    EXPECT_EQ(d.windowTitle, "Flood Watch - Stormbell Alerts");
    EXPECT_EQ(d.place, "Place: 75201") << "a code no station has names itself";

    alert.extras[size_t(AlertExtra::Instruction)] = "Move to higher ground.";
    EXPECT_TRUE(alertdetails::HasAlertText(alert)) << "any extra element is text";
    // Clearing the extras again leaves the body as the one thing under test.
    alert.extras = {};
    alert.body = "<p>Rain.</p>";
    EXPECT_FALSE(alertdetails::HasAlertText(alert)) << "the original feed's alerts keep the page";
}

TEST(AlertDetails, FindsAStoredAlertByItsWholeId) {
    QTemporaryDir folder;
    SettingsState settings = test::MakeSettings(folder.path(), test::StoreKind::Ini);
    // The first id begins with the second one, so a prefix match would return First.
    ReplaceStoredAlerts(settings, {{"a", "First", "75201", "KFWD.TO.W.0012.2026", {}},
                                   {"b", "Second", "75201", "KFWD.TO.W.0012", {}}});
    const auto found = alertdetails::FindStoredAlert(settings, "KFWD.TO.W.0012");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->title, "Second");
    // The start of a stored id is not enough, and an empty id matches nothing.
    EXPECT_FALSE(alertdetails::FindStoredAlert(settings, "KFWD.TO.W"));
    EXPECT_FALSE(alertdetails::FindStoredAlert(settings, ""));
}

}  // namespace
}  // namespace sb
