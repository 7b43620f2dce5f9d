// The tray window keeping the user informed, with the fake clock and fake seams: the sound of
// a grave alert repeats until the user looks, stale alerts get a badge and one quiet
// notification, and an alert that leaves the list takes its notification with it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "alerts/StoredAlerts.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "support/FakeSeams.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

// Timers run in real milliseconds while ages are judged by the fake clock, so a test moves hours
// by assignment and then waits only long enough for a tick.
constexpr int kCheckMs = 20;
constexpr int kRepeatMs = 15;
const QString kSiren = QStringLiteral("/sounds/Siren.wav");

// QIcon has no equality operator, so two pictures are compared by what they draw at 32 pixels.
QImage PixelsOf(const QIcon& icon) { return icon.pixmap(32).toImage(); }

class TrayWarning : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    std::unique_ptr<TrayController> form;

    void SetUp() override {
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        // Two plain colours, so that a badge drawn over the normal picture shows up as a pixel
        // difference.
        QPixmap normal(32, 32), alert(32, 32);
        normal.fill(Qt::blue);
        alert.fill(Qt::red);
        p.trayIcon.normalPicture = QIcon(normal);
        p.trayIcon.alertPicture = QIcon(alert);
        p.stations.entries = {"Dallas"};
        p.stations.count = 1;
        TimerIntervals intervals;
        intervals.staleCheckMs = kCheckMs;
        intervals.alarmRepeatMs = kRepeatMs;
        form = std::make_unique<TrayController>(p, intervals);
        // Both hooks go through form and are therefore set after it is built. Show() hands
        // outcomes straight to the second one.
        p.hooks.rebuildAlertMenu = [this] { form->RebuildAlertMenu(); };
        p.hooks.showRetrievalOutcome = [this](const RetrievalOutcome& o) {
            form->ShowRetrievalOutcome(o);
        };
        form->SetUpTrayMenu();
        form->AddTrayIcon();
    }
    RetrievalOutcome GoodPass() {
        RetrievalOutcome outcome;
        outcome.finished = true;
        // Stamped with the fake clock's present time; a test that moves the clock on afterwards
        // has a good pass that lies in the past.
        outcome.lastUpdated = generaldate::Format(t.clock.now);
        return outcome;
    }
    RetrievalOutcome GraveAlert(const QString& sound = kSiren) {
        RetrievalOutcome outcome = GoodPass();
        outcome.announce = true;
        outcome.balloonText = "Tornado Warning";
        outcome.balloonExtras = {true, "KFWD.TO.W.0012.2026"};
        outcome.soundPath = sound;
        outcome.repeatSound = true;
        return outcome;
    }
    // Sets the reason only; finished, announce and lastUpdated keep their defaults.
    RetrievalOutcome FailedPass() {
        RetrievalOutcome outcome;
        outcome.failure = "National Weather Service did not answer";
        return outcome;
    }
    void Show(const RetrievalOutcome& outcome) { p.hooks.showRetrievalOutcome(outcome); }
    // Lets the repeat timer fire `times` times, the clock moving 20 s each time.
    void LetRepeatRun(int times) {
        // The clock moves before the wait, so that a tick during the wait sees the new time. Three
        // intervals, 45 ms, leave room for a late tick and may bring more than one, so the tests
        // compare against a lower bound.
        for (int i = 0; i < times; ++i) {
            t.clock.now = t.clock.now.addSecs(20);
            QTest::qWait(kRepeatMs * 3);
        }
    }
    // Something must have drawn the icon before this is called, because last() may not be used on
    // an empty list.
    const TrayIconView& Shown() const { return t.tray.calls.last().view; }
};

TEST_F(TrayWarning, AGraveAlertsSoundRepeatsUntilTheUserLooks) {
    Show(GraveAlert());
    // The first sound comes inside Show(), before the event loop has run any timer.
    ASSERT_EQ(t.sound.played, QStringList{kSiren});
    LetRepeatRun(2);
    // The first play and at least one for each of the two rounds: 1 + 2 = 3.
    EXPECT_GE(t.sound.played.size(), 3) << "played again while nobody looked";
    Show(GraveAlert("/sounds/Bell.wav"));  // a second grave alert during the repeat
    LetRepeatRun(1);
    EXPECT_EQ(t.sound.played.filter("Bell").size(), 1) << "announced once, no second loop";
    EXPECT_EQ(t.sound.played.last(), kSiren);
    EXPECT_TRUE(p.trayIcon.alertPictureShown);

    form->OnNotificationAction("KFWD.TO.W.0012.2026");  // the user clicks the notification
    // Counted after the click, so a tick that still played in the next three rounds would raise
    // it.
    const qsizetype heard = t.sound.played.size();
    LetRepeatRun(3);
    EXPECT_EQ(t.sound.played.size(), heard) << "looking stops the repeat";
    EXPECT_FALSE(form->alarmRepeatTimer.isActive());
    EXPECT_FALSE(p.trayIcon.alertPictureShown) << "and brings back the normal picture";
}

TEST_F(TrayWarning, TheRepeatEndsAfterTenMinutesAndSurvivesAFailedPass) {
    Show(GraveAlert());
    Show(FailedPass());
    LetRepeatRun(1);
    EXPECT_GE(t.sound.played.size(), 2) << "a failed pass does not stop the repeat";
    // One round has already moved the clock 20 s, so this jump makes it 620 s since the alert,
    // past the limit of 600 s. The wait lets a tick notice that and stop the timer.
    t.clock.now = t.clock.now.addSecs(10 * 60);
    QTest::qWait(kRepeatMs * 3);
    EXPECT_FALSE(form->alarmRepeatTimer.isActive());
    const qsizetype heard = t.sound.played.size();
    LetRepeatRun(2);
    EXPECT_EQ(t.sound.played.size(), heard);
}

TEST_F(TrayWarning, ASoundThatCannotBePlayedIsNotRepeated) {
    // Set before the alert, since the first play decides whether a repeat begins. The fake records
    // the attempt even when it fails, so one entry below means one attempt.
    t.sound.failed = true;
    Show(GraveAlert());
    LetRepeatRun(2);
    EXPECT_EQ(t.sound.played, QStringList{kSiren}) << t.sound.played.join(",").toStdString();
    EXPECT_FALSE(form->alarmRepeatTimer.isActive());
    ASSERT_EQ(t.tray.balloons.size(), 1) << "the notification still goes";
}

TEST_F(TrayWarning, StaleAlertsAreMarkedOnceAndAGoodPassClearsTheMark) {
    p.trayActions.autoUpdateInterval = "Every 5 minutes";
    form->StartAutoUpdate();
    Show(GoodPass());
    // Taken straight after a good pass, as the picture without a badge that both later comparisons
    // use.
    const QImage fresh = PixelsOf(Shown().picture);
    t.clock.now = t.clock.now.addSecs(3 * 60);
    Show(FailedPass());
    EXPECT_TRUE(Shown().toolTip.startsWith("Stormbell Alerts\nAlerts not updated since "))
        << Shown().toolTip.toStdString();
    EXPECT_TRUE(Shown().toolTip.endsWith("(National Weather Service did not answer)"));
    EXPECT_FALSE(p.freshness.staleMarked) << "three minutes are not two intervals";

    // Ten minutes and a bit after the last good pass, as the minute timer sees it.
    form->oddMinuteTimer.stop();
    form->evenMinuteTimer.stop();
    // 3 min and 7 min 1 s make 10:01 since the good pass, one second past two intervals of five
    // minutes.
    t.clock.now = t.clock.now.addSecs(7 * 60 + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.freshness.staleMarked; }, 2000));
    EXPECT_NE(PixelsOf(Shown().picture), fresh) << "the badge is drawn";
    ASSERT_EQ(t.tray.balloons.size(), 1);
    EXPECT_EQ(t.tray.balloons[0].title, "Alerts are not current");
    EXPECT_TRUE(t.tray.balloons[0].text.startsWith("Alerts not updated since "));
    EXPECT_TRUE(t.tray.balloonExtras[0].low);

    // The clock goes back and forth: the mark neither flickers nor is announced again.
    t.clock.now = t.clock.now.addSecs(-3600);
    // The good pass now lies 49:59 in the future. A negative age must not take the mark away.
    QTest::qWait(kCheckMs * 3);
    EXPECT_TRUE(p.freshness.staleMarked);
    t.clock.now = t.clock.now.addSecs(7200);
    Show(FailedPass());
    // The age is now 70:01 and another pass has failed, yet the count of notifications has to stay
    // at one.
    QTest::qWait(kCheckMs * 3);
    EXPECT_EQ(t.tray.balloons.size(), 1);

    Show(GoodPass());
    EXPECT_FALSE(p.freshness.staleMarked);
    EXPECT_EQ(PixelsOf(Shown().picture), fresh) << "the badge is gone";
    EXPECT_TRUE(Shown().toolTip.startsWith("Stormbell Alerts (Last Updated: "));
}

TEST_F(TrayWarning, WithoutAStationOrWithRetrievalOffNothingIsMarkedEarly) {
    p.trayActions.autoUpdateOn = false;
    Show(GoodPass());
    // With automatic retrieval off there is no interval to double, and the limit is half an hour:
    // 29 minutes stay unmarked.
    t.clock.now = t.clock.now.addSecs(29 * 60);
    QTest::qWait(kCheckMs * 3);
    EXPECT_FALSE(p.freshness.staleMarked) << "half an hour with \"Never\"";
    p.stations.count = 0;
    // 29 + 2 = 31 minutes is past the limit, so only the missing station holds the mark back.
    t.clock.now = t.clock.now.addSecs(2 * 60);
    QTest::qWait(kCheckMs * 3);
    EXPECT_FALSE(p.freshness.staleMarked) << "no station: nothing to be current";
    // The clock stays where it is. The station's return alone brings the mark, so the condition is
    // judged afresh at a later check.
    p.stations.count = 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.freshness.staleMarked; }, 2000));
    EXPECT_TRUE(t.tray.balloons.last().text.endsWith("(automatic retrieval is off)"));
}

TEST_F(TrayWarning, AnAlertThatLeavesTheListWithdrawsItsNotification) {
    StoredAlert alert;
    alert.body = "Take cover";
    alert.title = "Tornado Warning";
    alert.code = "75201";
    alert.id = "KFWD.TO.W.0012.2026";
    // The stored id equals the one in GraveAlert()'s extras; that match is what keeps the
    // notification in force.
    ReplaceStoredAlerts(p.settings, {alert});
    Show(GraveAlert());
    EXPECT_TRUE(t.tray.withdrawn.isEmpty()) << "still in force";
    ClearStoredAlerts(p.settings);  // the NWS cancelled it
    // This outcome carries no alert id, so the one to withdraw must have been remembered from the
    // earlier notification.
    Show(GoodPass());
    EXPECT_EQ(t.tray.withdrawn, QStringList{"KFWD.TO.W.0012.2026"});
    Show(GoodPass());
    EXPECT_EQ(t.tray.withdrawn.size(), 1) << "withdrawn once";
}

}  // namespace
