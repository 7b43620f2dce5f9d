/*
 * Checks what the tray icon functions ask of the tray by reading the requests and balloons that a
 * fake tray records. The fixture settles where the settings are stored and sets two distinct
 * pictures, because adding the icon takes its tooltip from the stored update time and the tests
 * tell the alert state by the picture in the last request.
 */
#include <gtest/gtest.h>

#include <QPixmap>

#include "settings/IniOpenSave.h"
#include "support/FakeSeams.h"
#include "tray/TrayIcon.h"

using namespace sb;
using namespace sb::test;

class TrayIconShown : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    void SetUp() override {
        // Selects the INI file in the program folder; this must come before any test writes a
        // setting.
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        QPixmap normal(16, 16), alert(16, 16);
        normal.fill(Qt::blue);
        alert.fill(Qt::red);
        p.trayIcon.normalPicture = QIcon(normal);
        p.trayIcon.alertPicture = QIcon(alert);
    }
    // Valid only once a request has been recorded, since back() on an empty list is undefined.
    const TrayCall& Last() const { return t.tray.calls.back(); }
    bool ShowsAlertImage(const TrayIconView& v) const {
        return v.picture.cacheKey() == p.trayIcon.alertPicture.cacheKey();
    }
};

TEST_F(TrayIconShown, AddCarriesTheTipAndTheNormalImage) {
    trayicon::AddTrayIcon(p);
    ASSERT_EQ(t.tray.calls.size(), 1);  // no stored time: no tooltip request before the add
    EXPECT_EQ(Last().operation, TrayOperation::Add);
    EXPECT_EQ(Last().view.toolTip, "Stormbell Alerts");
    EXPECT_FALSE(ShowsAlertImage(Last().view));
}

struct TipCase {
    const char* name;
    QString lastUpdated;
    QString tip;
};

// TrayIconShown already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LastUpdatedTip : public TrayIconShown, public ::testing::WithParamInterface<TipCase> {};

TEST_P(LastUpdatedTip, ShowsTheTimeForTodayAndTheDateOtherwise) {
    // Fixes what counts as today, and has to be set before the icon is added, when the tooltip is
    // worked out.
    t.clock.now = QDateTime(QDate(2026, 12, 18), QTime(16, 0));
    IniOpenSave::WriteSetting(p.settings, "Misc", "LastUpdated", GetParam().lastUpdated);
    trayicon::AddTrayIcon(p);
    EXPECT_EQ(Last().operation, TrayOperation::Add);
    EXPECT_EQ(Last().view.toolTip, GetParam().tip);
}

// Today's update shows only its time, another day's shows date and time. A stored value without a
// time counts as midnight and shows only its date, even when that is today.
INSTANTIATE_TEST_SUITE_P(
    Tips, LastUpdatedTip,
    ::testing::Values(
        TipCase{"Today", "12/18/26 3:04:05 PM", "Stormbell Alerts (Last Updated: 3:04:05 PM)"},
        TipCase{"OtherDay", "1/2/08 3:04:05 PM",
                "Stormbell Alerts (Last Updated: 1/2/08 @ 3:04:05 PM)"},
        TipCase{"MidnightHasNoBlank", "1/2/08", "Stormbell Alerts (Last Updated: 1/2/08)"},
        TipCase{"MidnightToday", "12/18/26", "Stormbell Alerts (Last Updated: 12/18/26)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayIconShown, TheBalloonIsShownOnlyByShowTrayBalloon) {
    trayicon::AddTrayIcon(p);
    trayicon::ShowAlertIcon(p);
    trayicon::ShowTrayBalloon(p, "New severe weather alerts have been discovered.");
    ASSERT_EQ(t.tray.balloons.size(), 1);
    EXPECT_EQ(t.tray.balloons[0].title, "Stormbell Alerts");
    EXPECT_EQ(t.tray.balloons[0].timeoutMs, 10000);
    EXPECT_EQ(t.tray.balloons[0].text, "New severe weather alerts have been discovered.");
    // Later requests change the icon's view and announce nothing again.
    trayicon::ShowLastUpdatedTip(p, "12/18/26 3:05:00 PM");
    trayicon::RestoreNormalIcon(p);
    EXPECT_EQ(t.tray.balloons.size(), 1);
    // The last two requests are the new tooltip, which keeps the alert picture, and the restore,
    // which brings back the normal one.
    EXPECT_TRUE(ShowsAlertImage(t.tray.calls[t.tray.calls.size() - 2].view));
    EXPECT_FALSE(ShowsAlertImage(Last().view));
}

TEST_F(TrayIconShown, AlertFlagFollowsShowAndRestoreButNotRefresh) {
    trayicon::AddTrayIcon(p);
    trayicon::RestoreNormalIcon(p);
    // With no alert picture shown, the restore sends no request, so the count stays at the one
    // from the add.
    EXPECT_EQ(t.tray.calls.size(), 1);  // nothing to restore
    trayicon::ShowAlertIcon(p);
    EXPECT_TRUE(p.trayIcon.alertPictureShown);
    trayicon::RefreshTrayIcon(p);
    // Refreshing draws the normal picture but leaves the flag set, so the restore below still has
    // work to do. The four requests are add, alert, refresh and restore.
    EXPECT_FALSE(ShowsAlertImage(Last().view));
    EXPECT_TRUE(p.trayIcon.alertPictureShown);
    trayicon::RestoreNormalIcon(p);
    EXPECT_FALSE(p.trayIcon.alertPictureShown);
    EXPECT_EQ(t.tray.calls.size(), 4);
}

TEST_F(TrayIconShown, TextsAreCutToTheirFields) {
    trayicon::SetTrayTip(p, QString(300, u't'));
    trayicon::ShowTrayBalloon(p, QString(300, u'b'), QString(100, u'h'));
    // The limits 127, 255 and 63 are one less than 128, 256 and 64, the text field sizes of the
    // Windows notification icon structure, where the last place holds the closing null.
    EXPECT_EQ(Last().view.toolTip.size(), 127);
    ASSERT_EQ(t.tray.balloons.size(), 1);
    EXPECT_EQ(t.tray.balloons[0].text.size(), 255);
    EXPECT_EQ(t.tray.balloons[0].title.size(), 63);
}
