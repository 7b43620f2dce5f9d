// A warning's threat parameters, as the NWS writes them, in words.
#include <gtest/gtest.h>

#include "alerts/AlertThreat.h"

namespace sb::alertthreat {
namespace {

struct ThreatCase {
    const char* name;
    // Extras not named here stay empty and add no line.
    QList<std::pair<AlertExtra, QString>> extras;
    QStringList lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ThreatCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const ThreatCase& c, std::ostream* out) { *out << c.name; }

class ThreatWords : public ::testing::TestWithParam<ThreatCase> {};

TEST_P(ThreatWords, SayWhatTheWarningStates) {
    StoredAlert alert;
    for (const auto& [which, value] : GetParam().extras) alert.extras[size_t(which)] = value;
    // A fixed locale keeps the decimal point in "1.75" independent of the machine's settings. The
    // lists are compared whole, so the order of the lines counts too.
    EXPECT_EQ(DescribeThreat(alert, QLocale(QLocale::English, QLocale::UnitedStates)),
              GetParam().lines);
}

// The motion value is split at "...": 294DEG and 29KT give the direction and the speed, while the
// time, the word "storm" and the position are not shown. Units keep their kind and change only in
// form, so 34 KTS becomes "34 kt" and is not converted to mph.
INSTANTIATE_TEST_SUITE_P(
    Parameters, ThreatWords,
    ::testing::Values(
        ThreatCase{"NoneStated", {}, {}},
        ThreatCase{"TornadoHailAndWind",
                   {{AlertExtra::TornadoDetection, "OBSERVED"},
                    {AlertExtra::MaxHailSize, "1.75"},
                    {AlertExtra::MaxWindGust, "70 MPH"}},
                   {"Tornado: observed", "Hail up to 1.75 in", "Wind gusts up to 70 mph"}},
        ThreatCase{"RadarIndicatedAndPossible",
                   {{AlertExtra::TornadoDetection, "RADAR INDICATED"},
                    {AlertExtra::FlashFloodDetection, "POSSIBLE"}},
                   {"Tornado: radar indicated", "Flash flooding: possible"}},
        ThreatCase{"NoHailIsNotShown",
                   {{AlertExtra::MaxHailSize, "0.00"}, {AlertExtra::MaxWindGust, "40 MPH"}},
                   {"Wind gusts up to 40 mph"}},
        ThreatCase{"MarineGustsInKnots",
                   {{AlertExtra::MaxWindGust, "34 KTS"}},
                   {"Wind gusts up to 34 kt"}},
        ThreatCase{"FlashFloodEmergency",
                   {{AlertExtra::FlashFloodDetection, "OBSERVED"},
                    {AlertExtra::FlashFloodDamageThreat, "CATASTROPHIC"}},
                   {"Flash flooding: observed", "Flash flood damage threat: catastrophic"}},
        ThreatCase{"Motion",
                   {{AlertExtra::EventMotion,
                     "2026-07-15T19:52:00-00:00...storm...294DEG...29KT...41.26,-76.18"}},
                   {"Moving from 294\u00b0 at 29 kt"}},
        // A value the NWS may add later is shown as sent; an unreadable size or speed is not.
        ThreatCase{"UnknownWordsAsSentUnreadableNumbersLeftOut",
                   {{AlertExtra::TornadoDetection, "LIKELY"},
                    {AlertExtra::MaxHailSize, "large"},
                    {AlertExtra::MaxWindGust, "strong"},
                    {AlertExtra::EventMotion, "storm"}},
                   {"Tornado: LIKELY"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ThreatValues, CompareAcrossUnits) {
    StoredAlert alert;
    alert.extras[size_t(AlertExtra::MaxWindGust)] = "50 KTS";
    // 50 knots are about 57.5 mph, rounded to 58.
    EXPECT_EQ(GustMph(alert), 58);
    alert.extras[size_t(AlertExtra::MaxHailSize)] = "2.50";
    // 2.5 is exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(HailInches(alert), 2.5);
    // The two words differ in case on purpose of the check: ranking must not depend on it.
    EXPECT_LT(DetectionRank("RADAR INDICATED"), DetectionRank("observed"));
    EXPECT_EQ(DetectionRank(""), 0);
}

}  // namespace
}  // namespace sb::alertthreat
