// Stored alerts leaving the tray menu when they end, through the real tray window with the
// fake clock: the window's one end timer, armed at start-up, after passes and removals.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "alerts/AlertFeed.h"
#include "alerts/StoredAlerts.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "support/FakeSeams.h"
#include "support/TestFiles.h"
#include "tray/RetrievalDisplay.h"
#include "tray/TrayController.h"
#include "tray/TrayIcon.h"

using namespace sb;
using namespace sb::test;

namespace {

// Drives the real tray window with alerts written as feed documents and a clock that the tests
// move by hand. Pass() stores a set of alerts and reports it through the same hook as a finished
// retrieval, and the tests then read the menu, the icon and the end timer. The timer runs in real
// time while the ends are judged by the fake clock, so tests that wait for a removal use a very
// short wait or start the timer themselves. The form has to exist before Pass() is called.
constexpr int kHourMs = 3'600'000;

struct Ending {
    QString title;
    QString ends;  // as the feed writes it
};

class TrayAlertEnds : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    std::unique_ptr<TrayController> form;
    int documents = 0;

    void SetUp() override {
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        p.trayIcon.normalPicture = QIcon(QPixmap(16, 16));
        p.trayIcon.alertPicture = QIcon(QPixmap(24, 24));
        // Looks up form when it is called, so the hook can be installed before MakeForm has
        // created the window.
        p.hooks.rebuildAlertMenu = [this] { form->RebuildAlertMenu(); };
        retrievaldisplay::Install(p);
    }
    // maxWaitMs short: the timer looks at the fake clock every few milliseconds.
    void MakeForm(int maxWaitMs = kHourMs) {
        TimerIntervals intervals;
        // The longest single wait of the timer. At the default of an hour it does not fire during
        // a test, so its interval can be read; at 5 ms it soon notices a moved clock.
        intervals.alertEndsMaxWaitMs = maxWaitMs;
        form = std::make_unique<TrayController>(p, intervals);
        form->SetUpTrayMenu();
        form->AddTrayIcon();
    }
    // Counted from the fake clock and written in UTC, so the text carries an offset whatever the
    // machine's zone is.
    QString In(qint64 seconds) const {
        return t.clock.now.addSecs(seconds).toUTC().toString(Qt::ISODate);
    }
    // Stores the alerts through the feed reader, from a document in the NWS source's form.
    int Store(const QList<Ending>& alerts) {
        // The title also serves as id and body, so alerts with different titles are different
        // alerts. An empty end is written as an empty element.
        QString xml = "<aws:weather xmlns:aws=\"http://www.stormbell.example/aws\"><aws:alerts>";
        for (const Ending& a : alerts)
            xml += "<aws:alert><aws:id>" + a.title + "</aws:id><aws:title>" + a.title +
                   "</aws:title><aws:html-msg-body>" + a.title +
                   "</aws:html-msg-body><aws:severity>Severe</aws:severity><aws:ends>" + a.ends +
                   "</aws:ends></aws:alert>";
        xml += "</aws:alerts></aws:weather>";
        const QString path = p.programFolder + "/feed-" + QString::number(++documents) + ".xml";
        WriteAll(path, xml.toUtf8());
        return ParseAlertFile(p.settings, p.alerts, path, "75201");
    }
    // The tray's side of a finished pass that stored `alerts`.
    void Pass(const QList<Ending>& alerts) {
        // Cleared first, so the new set replaces the old one. The hook comes last, when the alerts
        // and the update time are already stored for the tray to read.
        ClearStoredAlerts(p.settings);
        RetrievalOutcome outcome;
        outcome.finished = true;
        outcome.announce = Store(alerts) > 0;
        outcome.lastUpdated = generaldate::Format(t.clock.now);
        IniOpenSave::WriteSetting(p.settings, keys::kLastUpdated, outcome.lastUpdated);
        p.hooks.showRetrievalOutcome(outcome);
    }
    QStringList AlertTitles() {
        QStringList titles;
        // Takes what follows the first '(' and drops the closing bracket: an entry ending in
        // "(First)" gives "First".
        for (QAction* entry : form->Menu().alertEntries)
            titles << entry->text().section('(', 1).chopped(1);
        return titles;
    }
    bool WaitForEntries(int n) {
        return QTest::qWaitFor([&] { return p.alerts.alertEntryCount == n; }, 5000);
    }
    // An inactive timer still reports its last interval, so -1 stands for "not running".
    int Interval() const {
        return form->alertEndsTimer.isActive() ? form->alertEndsTimer.interval() : -1;
    }
    bool NormalIconShown() const {
        // cacheKey identifies the picture itself, so this checks what the tray was last given as
        // well as the flag.
        return !p.trayIcon.alertPictureShown && !t.tray.calls.isEmpty() &&
               t.tray.calls.last().view.picture.cacheKey() == p.trayIcon.normalPicture.cacheKey();
    }
};

}  // namespace

TEST_F(TrayAlertEnds, AlertsLeaveInTheOrderTheyEndAndTheNormalIconReturnsAfterTheLast) {
    MakeForm(5);
    // Stored out of order on purpose: the menu keeps the stored order while the alerts leave by
    // their end times.
    Pass({{"Second", In(7200)}, {"First", In(3600)}, {"Third", In(10800)}});
    ASSERT_EQ(AlertTitles(), (QStringList{"Second", "First", "Third"}));
    ASSERT_TRUE(p.trayIcon.alertPictureShown);
    const QString tipAfterPass = p.trayIcon.shown.toolTip;

    // Moves the clock exactly to the first end; an alert leaves at its end, not just after it.
    t.clock.now = t.clock.now.addSecs(3600);
    ASSERT_TRUE(WaitForEntries(2));
    EXPECT_EQ(AlertTitles(), (QStringList{"Second", "Third"}));
    EXPECT_TRUE(p.trayIcon.alertPictureShown) << "alerts remain";
    t.clock.now = t.clock.now.addSecs(3600);
    ASSERT_TRUE(WaitForEntries(1));
    EXPECT_EQ(AlertTitles(), QStringList{"Third"});
    t.clock.now = t.clock.now.addSecs(3600);
    ASSERT_TRUE(WaitForEntries(0));

    EXPECT_TRUE(form->Menu().noAlertsItem->isVisible());
    EXPECT_TRUE(NormalIconShown());
    EXPECT_EQ(p.trayIcon.shown.toolTip, tipAfterPass) << "the last pass's time stays";
    EXPECT_TRUE(t.tray.balloons.isEmpty());
    EXPECT_EQ(StoredAlertCount(p.settings), 0);
    // A second settings object reads the store afresh, so the 0 comes from what was written and
    // not from p.settings.
    SettingsState reader;
    IniOpenSave::ChooseStorageMode(reader, p.arguments, p.programFolder, "");
    EXPECT_EQ(IniOpenSave::ReadSetting(reader, "Alerts", "Count"), "0") << "rewritten on disk";
    EXPECT_FALSE(form->alertEndsTimer.isActive());
}

TEST_F(TrayAlertEnds, EachPassAndEachRemovalArmsTheTimerForTheNextEnd) {
    MakeForm();
    Pass({{"Watch", In(1800)}, {"Statement", ""}});
    // 1800 seconds are 1,800,000 ms, below the one-hour limit, so the timer waits for the end
    // itself. The alert without an end plays no part.
    EXPECT_EQ(Interval(), 1'800'000);
    Pass({{"Warning", In(600)}, {"Watch", In(1800)}});
    EXPECT_EQ(Interval(), 600'000) << "the pass's sooner end";
    Pass({{"Statement", ""}});
    EXPECT_EQ(Interval(), -1) << "nothing ends: no timer";
    Pass({{"Warning", In(600)}, {"Watch", In(1800)}});
    t.clock.now = t.clock.now.addSecs(600);
    form->alertEndsTimer.start(0);  // the wait is ten real minutes; let it come now
    ASSERT_TRUE(WaitForEntries(1));
    // The next end was 1800 seconds from the start and 600 have passed, which leaves 1200 seconds.
    EXPECT_EQ(Interval(), 1'200'000) << "re-armed after the removal";
}

TEST_F(TrayAlertEnds, AClockSetBackRemovesNothingEarly) {
    MakeForm(5);
    Pass({{"Warning", In(3600)}});
    const QDateTime start = t.clock.now;
    t.clock.now = start.addDays(-2);
    // With a wait of 5 ms, the timer fires repeatedly in this time and has to arm itself again
    // each time.
    QTest::qWait(60);  // the timer re-checks many times meanwhile
    EXPECT_EQ(AlertTitles(), QStringList{"Warning"});
    EXPECT_TRUE(form->alertEndsTimer.isActive());
    t.clock.now = start.addSecs(3600);
    EXPECT_TRUE(WaitForEntries(0));
}

TEST_F(TrayAlertEnds, AFarEndIsWaitedForInSteps) {
    MakeForm(5);
    // Fifty years are about 1.6 million million milliseconds, far more than the int interval of a
    // timer holds, so the wait has to be split.
    Pass({{"Warning", In(50LL * 365 * 86400)}});
    QTest::qWait(30);
    EXPECT_EQ(AlertTitles(), QStringList{"Warning"});
    t.clock.now = t.clock.now.addYears(51);
    EXPECT_TRUE(WaitForEntries(0));
}

struct StartUpCase {
    const char* name;
    qint64 endsIn;  // seconds from now; 0: the text below instead
    QString text;
    int entries;
    int intervalMs;  // -1: no timer
};

class TrayAlertEndsAtStartUp : public TrayAlertEnds,
                               public ::testing::WithParamInterface<StartUpCase> {};

// Start-up rebuilds the alert menu from the stored list, as start-up does once the icon is up.
TEST_P(TrayAlertEndsAtStartUp, ShowsOnlyAlertsInForceAndArmsTheTimer) {
    const StartUpCase& c = GetParam();
    // Stored before the form exists, as alerts left over from an earlier run would be.
    ASSERT_EQ(Store({{"Warning", c.endsIn != 0 ? In(c.endsIn) : c.text}}), 1);
    MakeForm();
    form->RebuildAlertMenu();
    EXPECT_EQ(p.alerts.alertEntryCount, c.entries);
    EXPECT_EQ(StoredAlertCount(p.settings), c.entries);
    EXPECT_EQ(Interval(), c.intervalMs);
    EXPECT_FALSE(p.trayIcon.alertPictureShown) << "nothing is announced at start-up";
    EXPECT_TRUE(t.tray.balloons.isEmpty());
}

// The far end is cut to the one-hour limit. An end that cannot be read, has no offset or is empty
// gives no moment to wait for, so the alert stays and no timer runs.
INSTANTIATE_TEST_SUITE_P(
    Ends, TrayAlertEndsAtStartUp,
    ::testing::Values(StartUpCase{"AlreadyPastIsRemoved", -60, "", 0, -1},
                      StartUpCase{"TenMinutesAway", 600, "", 1, 600'000},
                      StartUpCase{"FiftyYearsAwayWaitsAnHourAtATime", 50LL * 365 * 86400, "", 1,
                                  kHourMs},
                      StartUpCase{"UnparsableNeverEnds", 0, "next Tuesday", 1, -1},
                      StartUpCase{"NoOffsetNeverEnds", 0, "2026-12-18T16:00:00", 1, -1},
                      StartUpCase{"NoEndNeverEnds", 0, "", 1, -1}),
    [](const auto& row) { return std::string(row.param.name); });
