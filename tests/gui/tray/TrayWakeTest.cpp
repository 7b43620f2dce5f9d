// The tray window's pass after a wake, with the minute shortened to a few milliseconds:
// the fake system events report the wake.
#include <gtest/gtest.h>

#include <QTest>

#include "support/FakeSeams.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

constexpr int kMinuteMs = 3;

struct Pass {
    bool showErrors;
    int countAtPass;      // updateMinuteCount when the pass came
    bool minuteTimerRan;  // either minute timer active during the pass
};

class TrayWake : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    QList<Pass> passes;
    std::unique_ptr<TrayController> form;

    void SetUp() override {
        p.hooks.retrieveAlerts = [this](bool showErrors) {
            passes << Pass{showErrors, p.trayActions.updateMinuteCount,
                           form->oddMinuteTimer.isActive() || form->evenMinuteTimer.isActive()};
        };
        form = std::make_unique<TrayController>(p, TimerIntervals{kMinuteMs, 5, 1, 1});
    }
    void HoldMinuteCount() {
        form->oddMinuteTimer.stop();
        form->evenMinuteTimer.stop();
        form->oddMinuteTimer.start();  // the minute goes on, but no tick comes before the wake
    }
};

}  // namespace

TEST_F(TrayWake, WakeRunsOneQuietPassAndRestartsTheIntervalCount) {
    p.trayActions.autoUpdateInterval = "Every 5 minutes";
    form->StartAutoUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.trayActions.updateMinuteCount >= 3; }, 5000));
    HoldMinuteCount();  // at three ticks of five
    ASSERT_TRUE(passes.isEmpty());

    t.systemEvents.Wake();
    ASSERT_EQ(passes.size(), 1);
    EXPECT_FALSE(passes[0].showErrors);
    EXPECT_FALSE(passes[0].minuteTimerRan) << "a tick inside the pass would queue another";
    EXPECT_EQ(p.trayActions.updateMinuteCount, 0);
    EXPECT_TRUE(form->oddMinuteTimer.isActive());

    t.systemEvents.NetworkUp();  // the reconnect of the same wake
    EXPECT_EQ(passes.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return passes.size() >= 2; }, 5000));
    EXPECT_EQ(passes[1].countAtPass, 5) << "a whole interval after the wake's pass";
}

TEST_F(TrayWake, NoPassWhenTheIntervalIsNever) {
    form->ApplyAutoUpdateInterval("Never");
    t.systemEvents.Wake();
    t.systemEvents.NetworkUp();
    EXPECT_TRUE(passes.isEmpty());
    EXPECT_FALSE(form->oddMinuteTimer.isActive());
}

TEST_F(TrayWake, TheWindowStopsListeningWhenItGoes) {
    ASSERT_NE(t.systemEvents.listener, nullptr);
    form.reset();
    EXPECT_EQ(t.systemEvents.listener, nullptr);
}
