/*
 * Checks that the waits last at least as long as asked while Qt events are still handled. A queued
 * call that raises a counter, or a running timer, shows whether events were processed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include "alerts/EventWait.h"

namespace sb::eventwait {
namespace {

// Posts a call that only event processing runs.
void PostCounter(int& counter) {
    // Queued even though the target may live in this thread: a direct call would run at once and
    // prove nothing. The counter is held by reference, so it must outlive the event.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&counter] { ++counter; }, Qt::QueuedConnection);
}

TEST(WaitSeconds, WaitsAtLeastTheTimeAndHandlesEventsMeanwhile) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    QElapsedTimer clock;
    clock.start();
    WaitSeconds(0.3);
    EXPECT_GE(clock.nsecsElapsed(), 300'000'000);
    // About 15 ticks fit into 300 ms; asking for 3 leaves room for a busy machine.
    EXPECT_GE(ticks, 3);  // a timer kept firing during the wait
}

TEST(WaitSeconds, TinyWaitIsOnePassOfEventProcessing) {
    int runs = 0;
    PostCounter(runs);
    WaitSeconds(0.000001);
    EXPECT_EQ(runs, 1);
}

TEST(WaitSeconds, ZeroAndNegativeStillProcessPendingEvents) {
    int runs = 0;
    PostCounter(runs);
    WaitSeconds(0);
    // The first wait has used up its event, so a second one is needed to check the negative wait.
    PostCounter(runs);
    WaitSeconds(-5);
    EXPECT_EQ(runs, 2);
}

TEST(PumpingSleep, SleepsTenMillisecondsPerCountAndProcessesEvents) {
    int runs = 0;
    PostCounter(runs);
    QElapsedTimer clock;
    clock.start();
    PumpingSleep(2);
    EXPECT_GE(clock.elapsed(), 20);
    EXPECT_EQ(runs, 1);
}

TEST(PumpingSleep, NothingHappensBelowOne) {
    int runs = 0;
    PostCounter(runs);
    PumpingSleep(0);
    PumpingSleep(-3);
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();  // drain, so the counter outlives its event
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace sb::eventwait
