// Which stored alerts have ended at a moment and when the next one ends, over a real store.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "alerts/AlertExpiry.h"

namespace sb {
namespace {

using alertexpiry::DecideEnds;
using alertexpiry::ParseEndTime;
using alertexpiry::RemoveEndedAlerts;
using alertexpiry::WaitBeforeCheck;

// The fixed moment for these tests, 18:00 UTC. Other times are written as distances from it, so no
// result depends on the real clock.
const QDateTime kNow(QDate(2026, 12, 18), QTime(18, 0), Qt::UTC);

struct EndTextCase {
    const char* name;
    QString text;
    // Holds no value when the text names no moment, which means the alert has no known end.
    std::optional<QDateTime> end;
};

class EndTimeText : public ::testing::TestWithParam<EndTextCase> {};

TEST_P(EndTimeText, GivesTheMomentOrNoEnd) {
    const std::optional<QDateTime> end = ParseEndTime(GetParam().text);
    // Asserted, not expected, because the comparison below dereferences the case's end, which is
    // only valid when both sides have a value.
    ASSERT_EQ(end.has_value(), GetParam().end.has_value());
    if (end) {
        EXPECT_EQ(end->toUTC(), *GetParam().end);
    }
}

// 12:40 at -06:00 is 18:40 UTC, 40 minutes after kNow. Fractions of a second are kept. A date
// alone or a time without an offset gives no end, and neither does an impossible month, so such
// alerts are not treated as ended.
INSTANTIATE_TEST_SUITE_P(
    Texts, EndTimeText,
    ::testing::Values(
        EndTextCase{"OffsetBehindUtc", "2026-12-18T12:40:00-06:00", kNow.addSecs(40 * 60)},
        EndTextCase{"Utc", "2026-12-18T18:00:00+00:00", kNow},
        EndTextCase{"Zulu", "2026-12-18T18:00:00Z", kNow},
        EndTextCase{"FractionOfASecond", "2026-12-18T18:00:00.250Z", kNow.addMSecs(250)},
        EndTextCase{"FiftyYearsAway", "2076-12-18T18:00:00+00:00", kNow.addYears(50)},
        EndTextCase{"NoOffsetNamesNoMoment", "2026-12-18T18:00:00", std::nullopt},
        EndTextCase{"DateOnly", "2026-12-18", std::nullopt},
        EndTextCase{"NoSuchMonth", "2026-13-18T18:00:00Z", std::nullopt},
        EndTextCase{"Words", "until further notice", std::nullopt},
        EndTextCase{"Empty", "", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DecideEnds, AnEndAtNowHasPassedAndTheNextIsTheEarliestLaterOne) {
    const QList<std::optional<QDateTime>> ends{
        kNow.addSecs(600), std::nullopt,     kNow,
        kNow.addSecs(-1),  kNow.addSecs(60), kNow.addSecs(3600)};
    const alertexpiry::EndsDecision decision = DecideEnds(ends, kNow);
    // The results are zero-based positions in the input: 2 ends exactly at now and 3 a second
    // before it. The entry without an end is skipped but still takes up position 1.
    EXPECT_EQ(decision.ended, (QList<qsizetype>{2, 3}));
    // Of the later ends at 600, 60 and 3600 seconds the smallest wins, although it is not the
    // first in the list.
    EXPECT_EQ(decision.nextEnd, kNow.addSecs(60));
    EXPECT_FALSE(DecideEnds({std::nullopt, std::nullopt}, kNow).nextEnd);
}

struct WaitCase {
    const char* name;
    std::optional<QDateTime> nextEnd;
    // No value means there is nothing to wait for, which differs from 0, a check that is due at
    // once.
    std::optional<int> waitMs;
};

class WaitBeforeCheckTable : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitBeforeCheckTable, WaitsUntilTheEndAtMostAnHour) {
    EXPECT_EQ(WaitBeforeCheck(kNow, GetParam().nextEnd), GetParam().waitMs);
}

// The cap is 3,600,000 ms, and an end one millisecond under it is waited for exactly. Fifty years
// is about 1.6 x 10^12 ms, far beyond a 32-bit int, so the cap must apply before the wait is
// narrowed to int. An end already past gives 0, not a negative wait.
INSTANTIATE_TEST_SUITE_P(
    Ends, WaitBeforeCheckTable,
    ::testing::Values(WaitCase{"NothingEnds", std::nullopt, std::nullopt},
                      WaitCase{"TenMinutes", kNow.addSecs(600), 600'000},
                      WaitCase{"JustUnderTheCap", kNow.addMSecs(3'599'999), 3'599'999},
                      WaitCase{"FiftyYearsIsCapped", kNow.addYears(50), 3'600'000},
                      WaitCase{"AlreadyDue", kNow.addSecs(-5), 0}),
    [](const auto& row) { return std::string(row.param.name); });

class RemoveEndedAlertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = test::MakeSettings(dir.path(), test::StoreKind::Ini);
    }
    void Store(const QList<StoredAlert>& alerts) { ReplaceStoredAlerts(settings, alerts); }
    static StoredAlert Alert(const QString& id, const QString& ends) {
        StoredAlert alert{"body " + id, "title " + id, "75201", id, {}};
        // Extras are indexed by the AlertExtra value. Severity is filled as well, so a test can
        // see that other extras move together with their alert.
        alert.extras[size_t(AlertExtra::Ends)] = ends;
        alert.extras[size_t(AlertExtra::Severity)] = "Severe";
        return alert;
    }
    QStringList StoredIds() {
        // Reads through a new SettingsState on the same folder, so the answer does not lean on
        // what the fixture's own settings object holds.
        SettingsState reader = test::MakeSettings(dir.path(), test::StoreKind::Ini);
        QStringList ids;
        // Stored entries are numbered from 1, so the last one has the number of the count.
        for (int n = 1; n <= StoredAlertCount(reader); ++n) ids << ReadStoredAlert(reader, n).id;
        return ids;
    }

    // Declared before settings and so destroyed after it: the folder outlasts the settings object
    // that uses it.
    QTemporaryDir dir;
    SettingsState settings;
};

TEST_F(RemoveEndedAlertsTest, EndedOnesLeaveAndTheRestMoveUpWithAllTheirFields) {
    // "past" and "now" have ended at kNow. "none" and "garbled" have no readable end and stay.
    // "later" is 13:00 at -06:00, or 19:00 UTC, which makes it the next end, 3600 seconds away.
    Store({Alert("past", "2026-12-18T17:59:59Z"), Alert("none", ""), Alert("garbled", "soon"),
           Alert("later", "2026-12-18T13:00:00-06:00"), Alert("now", "2026-12-18T18:00:00Z")});
    const alertexpiry::Sweep sweep = RemoveEndedAlerts(settings, kNow);
    EXPECT_EQ(sweep.removed, 2);
    EXPECT_EQ(sweep.remaining, 3);
    EXPECT_EQ(sweep.nextEnd, kNow.addSecs(3600));
    EXPECT_EQ(StoredIds(), (QStringList{"none", "garbled", "later"}));
    SettingsState reader = test::MakeSettings(dir.path(), test::StoreKind::Ini);
    // "later" was entry 4 and becomes 3 once "past" has gone from in front of it.
    const StoredAlert moved = ReadStoredAlert(reader, 3);
    EXPECT_EQ(moved.body, "body later");
    EXPECT_EQ(moved.title, "title later");
    EXPECT_EQ(moved.code, "75201");
    // The end keeps its original text and offset and is not rewritten in UTC.
    EXPECT_EQ(moved.Extra(AlertExtra::Ends), "2026-12-18T13:00:00-06:00");
    EXPECT_EQ(moved.Extra(AlertExtra::Severity), "Severe");
    EXPECT_EQ(ReadStoredAlertExtra(reader, 4, AlertExtra::Ends), "") << "no stale entry 4";
}

TEST_F(RemoveEndedAlertsTest, TheLastEndLeavesAnEmptyListWithCountZero) {
    Store({Alert("a", "2026-12-18T17:00:00Z")});
    const alertexpiry::Sweep sweep = RemoveEndedAlerts(settings, kNow);
    EXPECT_EQ(sweep.remaining, 0);
    EXPECT_FALSE(sweep.nextEnd);
    SettingsState reader = test::MakeSettings(dir.path(), test::StoreKind::Ini);
    // The count is written as 0, not removed, and the fields of the former first entry are cleared
    // with it.
    EXPECT_EQ(IniOpenSave::ReadSetting(reader, "Alerts", "Count"), "0");
    EXPECT_EQ(IniOpenSave::ReadSetting(reader, "Alerts", "Id1"), "");
}

TEST_F(RemoveEndedAlertsTest, AClockSetBackRemovesNothing) {
    Store({Alert("a", "2026-12-18T18:30:00Z"), Alert("b", "2026-12-18T19:00:00Z")});
    const alertexpiry::Sweep sweep = RemoveEndedAlerts(settings, kNow.addDays(-2));
    EXPECT_EQ(sweep.removed, 0);
    // The next end is a fixed moment, 18:30 UTC on the 18th. It does not shift with the clock,
    // which here stands two days earlier.
    EXPECT_EQ(sweep.nextEnd, kNow.addSecs(1800));
    EXPECT_EQ(StoredIds(), (QStringList{"a", "b"}));
}

TEST_F(RemoveEndedAlertsTest, TenThousandAlertsInOneSweep) {
    // Alert i ends 5000 - i seconds after kNow: number 0 at +5000, 4999 at +1, 5000 exactly at now
    // and 9999 at -4999. Numbers 5000 to 9999 are therefore removed, and the next end is one
    // second away.
    constexpr int kCount = 10'000;
    QList<StoredAlert> alerts;
    // Ends one second apart, latest first, so the earliest future end is the last written.
    for (int i = 0; i < kCount; ++i)
        alerts << Alert(QString::number(i),
                        kNow.addSecs(kCount / 2 - i).toString(Qt::ISODateWithMs));
    Store(alerts);
    const alertexpiry::Sweep sweep = RemoveEndedAlerts(settings, kNow);
    EXPECT_EQ(sweep.removed, kCount / 2);  // the one ending at now among them
    EXPECT_EQ(sweep.remaining, kCount / 2);
    EXPECT_EQ(sweep.nextEnd, kNow.addSecs(1));
    const QStringList ids = StoredIds();
    // Asserted because first() and last() below need a list that is not empty.
    ASSERT_EQ(ids.size(), kCount / 2);
    // The survivors are 0 to 4999 and keep their stored order.
    EXPECT_EQ(ids.first(), "0");
    EXPECT_EQ(ids.last(), QString::number(kCount / 2 - 1));
}

}  // namespace
}  // namespace sb
