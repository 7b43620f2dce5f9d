// When the listed alerts count as stale, and how the tip says they are not current.
#include <gtest/gtest.h>

#include "alerts/AlarmRepeat.h"
#include "alerts/Freshness.h"

namespace sb {
namespace {

// In UTC, so that adding 86400 seconds is exactly one day and no daylight saving change can shift
// an age.
const QDateTime kLastGood(QDate(2026, 12, 18), QTime(14, 5), Qt::UTC);

struct StaleCase {
    const char* name;
    qint64 secondsLater;  // negative: the clock was set back
    int intervalMinutes;  // 0: "Never"
    bool stale;
};

class Staleness : public ::testing::TestWithParam<StaleCase> {};

TEST_P(Staleness, TwoIntervalsOrHalfAnHourWithoutRetrieval) {
    const StaleCase& c = GetParam();
    EXPECT_EQ(freshness::IsStale(kLastGood, kLastGood.addSecs(c.secondsLater), c.intervalMinutes),
              c.stale);
}

// The limit is two intervals and is itself still fresh: 5 minutes give 600 seconds, so 600 passes
// and 601 is stale; 15 minutes give 1800, so 1799 passes. With interval 0 the limit is 1800
// seconds. A negative age is not stale.
INSTANTIATE_TEST_SUITE_P(Ages, Staleness,
                         ::testing::Values(StaleCase{"JustAfterAPass", 60, 5, false},
                                           StaleCase{"TwoIntervalsExactly", 600, 5, false},
                                           StaleCase{"PastTwoIntervals", 601, 5, true},
                                           StaleCase{"FifteenMinuteInterval", 1799, 15, false},
                                           StaleCase{"NeverWithinHalfAnHour", 1800, 0, false},
                                           StaleCase{"NeverPastHalfAnHour", 1801, 0, true},
                                           StaleCase{"ClockSetBack", -7200, 5, false},
                                           StaleCase{"AfterASleepOfADay", 86400, 60, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Staleness, AShortenedMinuteScalesTheAge) {
    // The last argument is the length of a minute in milliseconds. At 1000, two intervals of five
    // minutes last 2 x 5 x 1000 = 10000 ms, so one millisecond more makes the alerts stale.
    EXPECT_FALSE(freshness::IsStale(kLastGood, kLastGood.addMSecs(10000), 5, 1000));
    EXPECT_TRUE(freshness::IsStale(kLastGood, kLastGood.addMSecs(10001), 5, 1000));
    EXPECT_FALSE(freshness::IsStale(QDateTime(), kLastGood, 5)) << "no pass yet: nothing to age";
}

struct LineCase {
    const char* name;
    // An invalid date means that no retrieval has succeeded yet.
    QDateTime lastGood;
    QString line;
};

class NotUpdatedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(NotUpdatedLine, SaysSinceWhenAndWhyWithTheDateWhenNotToday) {
    // The same day as kLastGood, so that case shows the time alone; one day earlier the date
    // 12/17/26 is put before it.
    const QDateTime now(QDate(2026, 12, 18), QTime(15, 0), Qt::UTC);
    EXPECT_EQ(freshness::NotUpdatedLine(GetParam().lastGood, now,
                                        "National Weather Service did not answer"),
              GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Times, NotUpdatedLine,
    ::testing::Values(
        LineCase{"Today", kLastGood,
                 "Alerts not updated since 2:05 PM (National Weather Service did not answer)"},
        LineCase{"Yesterday", kLastGood.addDays(-1),
                 "Alerts not updated since 12/17/26 2:05 PM (National Weather Service did "
                 "not answer)"},
        LineCase{"Never", QDateTime(),
                 "Alerts not retrieved yet (National Weather Service did not answer)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SourceName, NamesTheServiceTheAlertsComeFrom) {
    AddressSettings nws;
    nws.feedBaseUrl = "nws:";
    EXPECT_EQ(freshness::NoAnswerReason(nws), "National Weather Service did not answer");
    AddressSettings feed;
    // Only the host is named in the reason; the scheme and the port are left out.
    feed.feedBaseUrl = "http://feed.example:8080";
    EXPECT_EQ(freshness::NoAnswerReason(feed), "feed.example did not answer");
}

// The repeat of a grave alert's sound, over a clock the test moves.
class AlarmRepeatRules : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test begins with no repeat running.
    AlarmState alarm;
    const QDateTime start = kLastGood;
};

TEST_F(AlarmRepeatRules, RepeatsUntilTheLimitThenEnds) {
    ASSERT_TRUE(alarmrepeat::Start(alarm, "/s/Siren.wav", start));
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(20)), "/s/Siren.wav");
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(599)), "/s/Siren.wav");
    // Asking at the limit also ends the repeat, which is why Running is false below without a call
    // to Stop. At 599 seconds the sound is still due.
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(600)), "") << "at most ten minutes";
    EXPECT_FALSE(alarmrepeat::Running(alarm));
}

TEST_F(AlarmRepeatRules, ASecondAlertDuringTheRepeatStartsNoSecondLoop) {
    ASSERT_TRUE(alarmrepeat::Start(alarm, "/s/Siren.wav", start));
    // The refused start must change neither the sound nor the start time. If it moved the start,
    // only 300 seconds would have passed at the last check and the siren would go on.
    EXPECT_FALSE(alarmrepeat::Start(alarm, "/s/Bell.wav", start.addSecs(300)));
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(320)), "/s/Siren.wav");
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(600)), "") << "the first limit holds";
}

TEST_F(AlarmRepeatRules, LookingEndsItAndANewAlertMayStartAgain) {
    ASSERT_TRUE(alarmrepeat::Start(alarm, "/s/Siren.wav", start));
    alarmrepeat::Stop(alarm);
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(20)), "");
    // Stop frees the state, so this start is accepted well inside the ten minutes of the first
    // one.
    EXPECT_TRUE(alarmrepeat::Start(alarm, "/s/Siren.wav", start.addSecs(30)));
}

TEST_F(AlarmRepeatRules, NoSoundOrAClockSetBackStartsOrKeepsNothing) {
    EXPECT_FALSE(alarmrepeat::Start(alarm, "", start)) << "a missing sound: no loop";
    // Succeeds because the refused start above left the state free.
    ASSERT_TRUE(alarmrepeat::Start(alarm, "/s/Siren.wav", start));
    // The elapsed time is -3600 seconds here. A plain test against the 600 second limit would let
    // the siren sound for an extra hour, so a negative time ends the repeat.
    EXPECT_EQ(alarmrepeat::DueAgain(alarm, start.addSecs(-3600)), "")
        << "a clock set back must not stretch the repeat";
}

}  // namespace
}  // namespace sb
