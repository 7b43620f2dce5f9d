// The alert entries of the real tray popup: feed text drawn as it is, tooltips and severity
// marks, and the station submenus that keep a long list from pushing the commands down.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include "alerts/AlertMenuModel.h"
#include "alerts/StoredAlerts.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "support/DrawnText.h"
#include "support/FakeSeams.h"
#include "tray/MenuText.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

// Feeds stored alerts through a TrayController built on fakes and reads the popup back, both as
// raw action text and as the text drawn. The stations are set before the controller is built,
// because an alert carries just a station code and its caption takes the display name from the
// matching station. The tests write alerts to the settings and then call RebuildAlertMenu, which
// refills the same popup that SetUp fetched once.
class TrayAlertMenu : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.program;
    std::unique_ptr<TrayController> form;
    QMenu* menu = nullptr;

    void SetUp() override {
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        p.stations.entries = {Station("Dallas, TX", "75201"), Station("A&M, TX", "77843")};
        form = std::make_unique<TrayController>(p);
        form->SetUpTrayMenu();
        form->RebuildStationMenu();
        menu = form->PopupMenu();
    }
    static QString Station(const QString& display, const QString& code) {
        // The code is the second of the four joined fields, and it is what an alert's code has to
        // equal to land under this station.
        return stationlist::JoinStationEntry(display, {"KDAL", code, "32.8", "-96.8"});
    }
    // `count` alerts, every third for the second station.
    void StoreMany(int count) {
        QList<StoredAlert> alerts;
        // With 20 alerts, i = 2, 5, 8, 11, 14 and 17 go to 77843, which gives 6 there and 14 for
        // 75201.
        for (int i = 0; i < count; ++i)
            alerts.append({{},
                           "Alert " + QString::number(i),
                           i % 3 == 2 ? "77843" : "75201",
                           "id" + QString::number(i),
                           {}});
        ReplaceStoredAlerts(p.settings, alerts);
    }
    static QStringList Captions(QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            if (a->isVisible()) out << (a->isSeparator() ? "-" : a->text());
        return out;
    }
};

}  // namespace

TEST_F(TrayAlertMenu, TwentyAlertsGoIntoStationSubmenusAndTheCommandsStayBelow) {
    // Taken while no alert is listed, so dropping the placeholder row leaves exactly the commands
    // that must follow the alerts later.
    const QStringList commands = Captions(menu).mid(1);  // below "(No Alerts Available)"
    StoreMany(20);
    form->RebuildAlertMenu();
    EXPECT_EQ(p.alerts.alertEntryCount, 20);
    EXPECT_EQ(Captions(menu),
              QStringList({"Dallas, TX (14 alerts)", "A&&M, TX (6 alerts)"}) + commands);
    EXPECT_EQ(menu->actions().last()->objectName(), "exitItem");
    EXPECT_TRUE(DrawnText(*menu).contains("A&M, TX (6 alerts)"));

    // A QPointer turns null when the submenu is destroyed, which the second half of the test
    // relies on.
    QPointer<QMenu> second = form->Menu().alertEntries.at(1)->menu<QMenu*>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(QKeySequence::mnemonic(second->title()).isEmpty());
    ASSERT_EQ(second->actions().size(), 6);
    // The second station holds alerts 2, 5, 8 and so on, so index 1 is "Alert 5".
    EXPECT_EQ(second->actions().at(1)->toolTip(), "Alert 5");
    EXPECT_TRUE(second->toolTipsVisible());
    second->actions().at(1)->trigger();  // reaches the popup's command route
    EXPECT_EQ(t.urls.opened, QStringList{AlertPageUrl(p.addresses, "77843")});

    StoreMany(12);
    form->RebuildAlertMenu();
    // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second) << "the old submenu is gone with its entries";
    const QStringList rows = Captions(menu);
    EXPECT_EQ(rows.first(), "Dallas, TX (Alert 0)");
    EXPECT_EQ(rows.mid(12), commands) << "twelve alerts stay rows";
}

TEST_F(TrayAlertMenu, FeedTextShowsAsItIsWithItsTooltipAndSeverityMark) {
    StoredAlert heat{{}, "Heat & Wind Advisory", "77843", "KHGX.HT.Y.0001.2026", {}};
    // The extras are an array indexed by the enum, hence the cast.
    heat.extras[size_t(AlertExtra::Severity)] = "Severe";
    StoredAlert flood{{}, "<b>Flood</b> Watch", "75201", "KFWD.FA.A.0002.2026", {}};
    flood.extras[size_t(AlertExtra::Severity)] = "Unknown";
    ReplaceStoredAlerts(p.settings, {heat, flood});
    form->RebuildAlertMenu();

    ASSERT_EQ(form->Menu().alertEntries.size(), 2);
    QAction* heatItem = form->Menu().alertEntries.at(0);
    EXPECT_TRUE(QKeySequence::mnemonic(heatItem->text()).isEmpty());
    EXPECT_EQ(heatItem->toolTip(), "Heat & Wind Advisory");
    EXPECT_TRUE(menu->toolTipsVisible());
    // Equal cache keys mean shared icon data, so this holds as long as SeverityMark hands out the
    // same icon again for the same word.
    EXPECT_EQ(heatItem->icon().cacheKey(), menutext::SeverityMark("Severe").cacheKey());
    EXPECT_TRUE(form->Menu().alertEntries.at(1)->icon().isNull()) << "no mark for Unknown";
    const QStringList drawn = DrawnText(*menu);
    EXPECT_TRUE(drawn.contains("A&M, TX (Heat & Wind Advisory)")) << drawn.join('|').toStdString();
    EXPECT_TRUE(drawn.contains("Dallas, TX (<b>Flood</b> Watch)"));

    QMenu* weather = form->Menu().weatherSubmenu;
    EXPECT_TRUE(DrawnText(*weather).contains("A&M, TX"));
    for (QAction* station : weather->actions())
        EXPECT_TRUE(QKeySequence::mnemonic(station->text()).isEmpty());
}
