// What is read aloud for new alerts, and that the tray hands it to the speech seam.
#include <gtest/gtest.h>

#include "alerts/AlertSpeech.h"
#include "support/FakeSeams.h"
#include "tray/RetrievalDisplay.h"

namespace sb {
namespace {

using alertnotice::SoundLevel;

// Table rows fill these fields by position, so their order matters: a row that stops after the end
// time gets no area, code 75201 and the title "Title".
struct Spoken {
    const char* event;
    const char* severity;
    const char* ends;
    const char* area = "";
    const char* code = "75201";
    const char* title = "Title";
};

// The body and the id are the same for each alert built here, so cases differ only in the title,
// the code and the four extras set below.
StoredAlert AlertOf(const Spoken& s) {
    StoredAlert alert{"body", s.title, s.code, "id", {}};
    alert.extras[size_t(AlertExtra::Event)] = s.event;
    alert.extras[size_t(AlertExtra::Severity)] = s.severity;
    alert.extras[size_t(AlertExtra::Ends)] = s.ends;
    alert.extras[size_t(AlertExtra::Area)] = s.area;
    return alert;
}

// Builds the expected time with Qt's own English short format, because the space before AM or PM
// can differ between Qt releases and a written-out string would then fail.
QString Time(int hour, int minute) {
    return QLocale(QLocale::English).toString(QTime(hour, minute), QLocale::ShortFormat);
}

struct SpeechCase {
    const char* name;
    QList<Spoken> alerts;
    SoundLevel level;
    // Empty when no alert reaches the level.
    QString expected;
};

class SpokenTextTest : public ::testing::TestWithParam<SpeechCase> {};

// Now is Friday 18 December 2026, 15:04 in the user's time (UTC in tests); code 75201 is
// Dallas, Texas, and 10001 has no saved place.
TEST_P(SpokenTextTest, SaysEventPlaceAndEnd) {
    QList<StoredAlert> alerts;
    for (const Spoken& s : GetParam().alerts) alerts << AlertOf(s);
    // An empty answer means no saved place: the text then falls back to the alert's area, and with
    // no area either it leaves out the "for" part.
    const auto placeOf = [](const QString& code) {
        return code == "75201" ? QString("Dallas, Texas") : QString();
    };
    // Built without a zone, so this is local time. An end with an offset must be converted before
    // its hour is spoken or its day compared with this one.
    const QDateTime now(QDate(2026, 12, 18), QTime(15, 4, 5));
    EXPECT_EQ(alertspeech::SpokenText(alerts, GetParam().level, placeOf, now), GetParam().expected);
}

// 13:15 at -06:00 is 19:15 UTC, so the first two rows expect the same words; 20 December is
// another day than the 18th, so its weekday comes before the time. An end of "soon" is dropped
// like an empty one. In the last row B (Extreme) and C (Moderate) come first, then A as the
// earliest of three Minor alerts; with three spoken, D and E become "2 more new alerts".
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenTextTest,
    ::testing::Values(
        SpeechCase{"EventPlaceAndEnd",
                   {{"Tornado Warning", "Extreme", "2026-12-18T19:15:00+00:00"}},
                   SoundLevel::AllAlerts,
                   "Tornado Warning for Dallas, Texas, until " + Time(19, 15)},
        SpeechCase{"EndInTheUsersTime",
                   {{"Tornado Warning", "Extreme", "2026-12-18T13:15:00-06:00"}},
                   SoundLevel::AllAlerts,
                   "Tornado Warning for Dallas, Texas, until " + Time(19, 15)},
        SpeechCase{"EndOnAnotherDayNamesTheDay",
                   {{"Winter Storm Warning", "Severe", "2026-12-20T06:00:00+00:00"}},
                   SoundLevel::AllAlerts,
                   "Winter Storm Warning for Dallas, Texas, until Sunday " + Time(6, 0)},
        SpeechCase{"NoOrBadEnd",
                   {{"Flood Watch", "Moderate", ""}, {"Flood Watch", "Moderate", "soon"}},
                   SoundLevel::AllAlerts,
                   "Flood Watch for Dallas, Texas. Flood Watch for Dallas, Texas"},
        SpeechCase{"NoSavedPlaceSaysTheArea",
                   {{"Wind Advisory", "Minor", "", "Dallas; Tarrant", "10001"}},
                   SoundLevel::AllAlerts,
                   "Wind Advisory for Dallas; Tarrant"},
        SpeechCase{"NoPlaceAtAll",
                   {{"Wind Advisory", "Minor", "2026-12-18T19:15:00Z", "", "10001"}},
                   SoundLevel::AllAlerts,
                   "Wind Advisory until " + Time(19, 15)},
        SpeechCase{"NoEventSaysTheTitle",
                   {{"", "", "", "", "10001", "Special Statement"}},
                   SoundLevel::AllAlerts,
                   "Special Statement"},
        SpeechCase{"BelowTheLevelIsNotRead",
                   {{"Flood Advisory", "Minor", ""}, {"Tornado Watch", "Severe", ""}},
                   SoundLevel::SevereAndExtreme,
                   "Tornado Watch for Dallas, Texas"},
        SpeechCase{
            "NothingAtTheLevel", {{"Flood Advisory", "Minor", ""}}, SoundLevel::ExtremeOnly, ""},
        SpeechCase{"GravestFirstAndTheRestCounted",
                   {{"A", "Minor", "", "", "10001"},
                    {"B", "Extreme", "", "", "10001"},
                    {"C", "Moderate", "", "", "10001"},
                    {"D", "Minor", "", "", "10001"},
                    {"E", "Minor", "", "", "10001"}},
                   SoundLevel::AllAlerts,
                   "B. C. A. 2 more new alerts"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpeechDisplay, TheTrayReadsTheOutcomesTextInTheProgramsLanguage) {
    test::TestProgram fixture;
    RetrievalOutcome outcome;
    // Stays true for both calls below, so in the second one only the cleared text can keep the
    // speech back.
    outcome.announce = true;
    outcome.speechText = "Tornado Warning for Dallas, Texas, until 7:15 PM";
    retrievaldisplay::ShowOutcome(fixture.program, outcome);
    EXPECT_EQ(fixture.speech.said, QStringList{outcome.speechText});
    ASSERT_EQ(fixture.speech.languages.size(), 1);
    EXPECT_EQ(fixture.speech.languages[0].language(), QLocale::English);

    outcome.speechText.clear();
    retrievaldisplay::ShowOutcome(fixture.program, outcome);
    // The fake still holds the text of the first call, so a count of 1 means the second call added
    // nothing.
    EXPECT_EQ(fixture.speech.said.size(), 1) << "no text, nothing read";
}

}  // namespace
}  // namespace sb
