// The quiet pass after a wake or a reconnect, decided from events alone: the fake system
// events, the fake network and the fake clock stand in for the system.
#include <gtest/gtest.h>

#include <vector>

#include "support/FakeSeams.h"
#include "tray/WakeRetrieval.h"

using namespace sb;
using namespace sb::test;

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kWindow = WakeRetrieval::kWindowMs;

// One step of a case: an event, a change of the network's answer, or time going by.
struct Step {
    enum Kind { Wake, NetworkUp, Offline, Online, Wait } kind;
    qint64 ms = 0;
};

const Step kWake{Step::Wake};
const Step kUp{Step::NetworkUp};
const Step kOffline{Step::Offline};
const Step kOnline{Step::Online};
Step After(qint64 ms) { return {Step::Wait, ms}; }

class WakeRetrievalTest : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    int passes = 0;
    WakeRetrieval policy{p.trayActions, p.alerts, p.seams, [this] { ++passes; }};

    void SetUp() override {
        p.trayActions.autoUpdateInterval = "Every 15 minutes";
        p.trayActions.autoUpdateOn = true;
        t.systemEvents.SetListener(&policy);
    }
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) Apply(step);
    }
    void Apply(const Step& step) {
        switch (step.kind) {
            case Step::Wake:
                t.systemEvents.Wake();
                break;
            case Step::NetworkUp:
                t.network.reachable = true;
                t.systemEvents.NetworkUp();
                break;
            case Step::Offline:
                t.network.reachable = false;
                break;
            case Step::Online:
                t.network.reachable = true;
                break;
            case Step::Wait:
                t.clock.now = t.clock.now.addMSecs(step.ms);
                break;
        }
    }
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    int passes;
};

class Sequences : public WakeRetrievalTest, public ::testing::WithParamInterface<SequenceCase> {};

}  // namespace

TEST_P(Sequences, RunTheExpectedNumberOfPasses) {
    Run(GetParam().steps);
    EXPECT_EQ(passes, GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Sequences,
    ::testing::Values(
        SequenceCase{"WakeWithNetwork", {kWake}, 1}, SequenceCase{"Reconnect", {kOffline, kUp}, 1},
        SequenceCase{"WakeWithoutNetworkWaits", {kOffline, kWake, After(kWindow - 1)}, 0},
        SequenceCase{"WakeThenItsNetworkUp", {kOffline, kWake, After(30 * kSecond), kUp}, 1},
        SequenceCase{"WakeWithNetworkThenItsNetworkUp", {kWake, After(10 * kSecond), kUp}, 1},
        SequenceCase{"SecondWakeInTheWindow", {kWake, After(kWindow - 1), kWake}, 1},
        SequenceCase{"SecondReconnectInTheWindow", {kUp, After(kWindow - 1), kUp}, 1},
        SequenceCase{"ReconnectAfterTheWindow", {kUp, After(kWindow), kUp}, 2},
        SequenceCase{"WakeInsideAReconnectsWindow", {kUp, After(kSecond), kWake}, 1},
        // The wall clock counts the sleep that the wake ends.
        SequenceCase{"SleepEndsAWindow", {kUp, After(3600 * kSecond), kWake}, 2},
        SequenceCase{"ClockSetBackEndsAWindow", {kUp, After(-60 * kSecond), kUp}, 2},
        // A wake still waiting for the network ignores a second one...
        SequenceCase{"WaitingWakeIgnoresAnotherWake",
                     {kOffline, kWake, After(kWindow - 1), kOnline, kWake},
                     0},
        // ...until it gives up after the window: then a wake is a wake of its own.
        SequenceCase{"GivenUpWakeLeavesTheNextWakeItsPass",
                     {kOffline, kWake, After(kWindow), kOnline, kWake},
                     1},
        // Given up, the wake's network-up is a reconnect, which has a pass of its own.
        SequenceCase{"NetworkUpAfterTheGiveUpIsAReconnect",
                     {kOffline, kWake, After(kWindow + kSecond), kUp, kUp},
                     1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WakeRetrievalTest, NothingWithAutomaticRetrievalOff) {
    p.trayActions.autoUpdateInterval = "Never";
    p.trayActions.autoUpdateOn = false;
    Run({kWake, After(kWindow), kOffline, kUp});
    EXPECT_EQ(passes, 0);
}

TEST_F(WakeRetrievalTest, TurnedOffWhileWaitingForTheNetworkRunsNoPass) {
    Run({kOffline, kWake});
    p.trayActions.autoUpdateOn = false;
    Run({After(10 * kSecond), kUp});
    EXPECT_EQ(passes, 0);
    p.trayActions.autoUpdateOn = true;
    Run({After(kWindow), kOffline, kUp});
    EXPECT_EQ(passes, 1) << "turned on again, the next reconnect has its pass";
}

TEST_F(WakeRetrievalTest, APassRunningAlreadyIsTheWindowsPass) {
    p.alerts.passRunning = true;
    Run({kWake});
    EXPECT_EQ(passes, 0);
    p.alerts.passRunning = false;
    Run({After(kSecond), kUp});
    EXPECT_EQ(passes, 0) << "the window was served by the running pass";
    Run({After(kWindow), kUp});
    EXPECT_EQ(passes, 1);
}
