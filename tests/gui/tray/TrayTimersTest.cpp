// The automatic retrieval and the deferred commands, with the minute shortened to a few
// milliseconds: what counts is the tick at which a pass comes, not the wall time.
#include <gtest/gtest.h>

#include <QTest>

#include "support/FakeSeams.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

// Runs the controller's timers on a clock whose minute lasts this many milliseconds and replaces
// the retrieval with a hook that notes the minute count at each pass. Two minute timers share the
// work with at most one active, so the fixture counts the timeouts of both. The tests compare
// counts of ticks, which stay the same on a slow machine, and use elapsed time only to show that
// nothing more happens.
constexpr int kMinuteMs = 3;

class TrayTimers : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    int ticks = 0;            // minute ticks seen
    QList<int> passesAtTick;  // updateMinuteCount at every pass: the ticks since the last
    QList<bool> passShowErrors;
    std::unique_ptr<TrayController> form;

    void SetUp() override {
        // Reads the count inside the pass, before it is reset, so a pass on the fifth tick is
        // noted as 5.
        p.hooks.retrieveAlerts = [this](bool showErrors) {
            passesAtTick << p.trayActions.updateMinuteCount;
            passShowErrors << showErrors;
        };
        form = std::make_unique<TrayController>(p, TimerIntervals{kMinuteMs, 5, 1, 1});
        for (QTimer* timer : {&form->oddMinuteTimer, &form->evenMinuteTimer})
            QObject::connect(timer, &QTimer::timeout, [this] { ++ticks; });
    }
    // Gives false when the time runs out, so callers assert on it before reading passesAtTick.
    bool WaitForPasses(int n, int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return passesAtTick.size() >= n; }, timeoutMs);
    }
    void WaitForTicks(int n) {
        // A failed assertion here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= n; }, 5000));
    }
};

struct IntervalCase {
    // Becomes part of the test's name, where googletest accepts letters and digits but no spaces;
    // label holds the real text.
    const char* name;
    QString label;
    int firstPassTick;
};

class IntervalTable : public TrayTimers, public ::testing::WithParamInterface<IntervalCase> {};

}  // namespace

TEST_P(IntervalTable, FirstAutomaticPassComesAtTheIntervalsTick) {
    p.trayActions.autoUpdateInterval = GetParam().label;
    form->StartAutoUpdate();
    ASSERT_TRUE(WaitForPasses(2));
    EXPECT_EQ(passesAtTick[0], GetParam().firstPassTick);
    // For "Every 5 minutes" the second pass is noted as 5 again; without the reset it would be 10
    // or later. An unknown label gives 1 both times, a pass at each tick.
    EXPECT_EQ(passesAtTick[1], GetParam().firstPassTick) << "the count restarts after a pass";
    EXPECT_FALSE(passShowErrors[0]);
}

INSTANTIATE_TEST_SUITE_P(Labels, IntervalTable,
                         ::testing::Values(IntervalCase{"Every15Minutes", "Every 15 minutes", 15},
                                           IntervalCase{"Every5Minutes", "Every 5 minutes", 5},
                                           IntervalCase{"UnknownLabelEveryTick", "Every fortnight",
                                                        1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayTimers, OnlyOneMinuteTimerRunsAtATime) {
    // Long enough that no pass comes in the few ticks watched here.
    p.trayActions.autoUpdateInterval = "Every hour";
    form->StartAutoUpdate();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(1);
        EXPECT_LE(int(form->oddMinuteTimer.isActive()) + int(form->evenMinuteTimer.isActive()), 1);
    }
    // Four ticks show that the timers keep going from one to the next and do not stop after the
    // first.
    WaitForTicks(4);
    EXPECT_TRUE(form->oddMinuteTimer.isActive() || form->evenMinuteTimer.isActive());
}

TEST_F(TrayTimers, NeverStopsBothTimersAndANewIntervalCountsFromZero) {
    p.trayActions.autoUpdateInterval = "Every 15 minutes";
    form->StartAutoUpdate();
    WaitForTicks(3);
    form->ApplyAutoUpdateInterval("Never");
    EXPECT_FALSE(p.trayActions.autoUpdateOn);
    EXPECT_FALSE(form->oddMinuteTimer.isActive());
    EXPECT_FALSE(form->evenMinuteTimer.isActive());
    // No timer is active now, so this number has to hold through the ten shortened minutes that
    // follow.
    const int ticksWhenStopped = ticks;
    QTest::qWait(10 * kMinuteMs);
    EXPECT_EQ(ticks, ticksWhenStopped);
    form->ApplyAutoUpdateInterval("Every 5 minutes");
    ASSERT_TRUE(WaitForPasses(1));
    EXPECT_EQ(passesAtTick[0], 5);
    // The noted count alone cannot show a restart: going on from 3 would also reach 5, after two
    // ticks. Five new ticks prove that it began at zero.
    EXPECT_GE(ticks - ticksWhenStopped, 5);
}

TEST_F(TrayTimers, AShorterIntervalAppliesAtTheNextTick) {
    p.trayActions.autoUpdateInterval = "Every 15 minutes";
    form->StartAutoUpdate();
    // Hold the clock at seven ticks; the count stays where it was.
    WaitForTicks(7);
    form->oddMinuteTimer.stop();  // tick 8 could otherwise land before the switch
    form->evenMinuteTimer.stop();
    const int at = ticks;
    // No pass has come before the fifteenth tick, so the count has not been reset and equals the
    // ticks seen.
    ASSERT_EQ(p.trayActions.updateMinuteCount, at);
    form->ApplyAutoUpdateInterval("Every 5 minutes");  // one interval for another: no reset
    EXPECT_EQ(p.trayActions.updateMinuteCount, at);
    // Both timers were stopped by hand above, so one has to be started again. With the count at 7,
    // already past 5, the pass comes on tick 8 and does not wait for a full new interval.
    form->oddMinuteTimer.start();
    ASSERT_TRUE(WaitForPasses(1));
    EXPECT_EQ(passesAtTick[0], at + 1);
    EXPECT_EQ(ticks, at + 1);
}

TEST_F(TrayTimers, DelayedStartUpRetrievalRunsOnce) {
    form->ScheduleStartupRetrieval();
    ASSERT_TRUE(WaitForPasses(1));
    // The minute timers were not started in this test, so a second pass could come only from the
    // start-up timer firing again.
    QTest::qWait(30);
    EXPECT_EQ(passesAtTick.size(), 1);
    EXPECT_FALSE(passShowErrors[0]);
}

TEST_F(TrayTimers, RequestedRetrievalRunsAfterTheHandlerWithTheItemDisabled) {
    QAction* item = form->Menu().retrieveItem;
    QList<bool> enabledDuringPass;
    // Takes the place of the fixture's hook, so passesAtTick stays empty here and the wait below
    // looks at passShowErrors.
    p.hooks.retrieveAlerts = [&](bool showErrors) {
        passShowErrors << showErrors;
        enabledDuringPass << item->isEnabled();
    };
    item->trigger();
    EXPECT_TRUE(passShowErrors.isEmpty()) << "the pass must wait for the message loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !passShowErrors.isEmpty(); }, 2000));
    // A retrieval the user asked for reports its errors, unlike the automatic and start-up passes.
    EXPECT_TRUE(passShowErrors[0]);
    EXPECT_FALSE(enabledDuringPass[0]);
    EXPECT_TRUE(item->isEnabled());
}
