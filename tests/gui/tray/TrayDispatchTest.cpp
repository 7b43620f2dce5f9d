// Clicks on the icon and choices in the popup menu, as the tray window receives them.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QTimer>

#include "alerts/AlertMenuModel.h"
#include "links/WebLinks.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "tray/TrayController.h"
#include "tray/TrayIcon.h"

using namespace sb;
using namespace sb::test;

namespace {

// Plays the tray host's part by calling the controller's click, menu and exit entry points
// directly, then checks what reached the fakes: opened addresses, icon calls and the options hook.
// A single click acts only after a delay, during which a second click can replace it, so the tests
// wait several times this shortened delay before concluding that nothing more happens. Deferred
// work, such as the exit, needs the event loop that QTest's waits run.
constexpr int kClickDelayMs = 40;

class TrayDispatch : public ::testing::Test {
protected:
    TestProgram t;
    // A reference into t, which is declared first; form comes last and is destroyed first, while
    // the Program it uses still exists.
    Program& p = t.program;
    int optionsShown = 0;
    std::unique_ptr<TrayController> form;

    void SetUp() override {
        p.arguments = {"-id"};
        p.addresses.feedBaseUrl = "http://feed.test";  // the original feed's pages
        p.addresses.makerSiteUrl = "http://maker.test";
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        // The single click opens an address and the double click does nothing, so an entry in
        // t.urls.opened shows that the single-click action ran.
        p.trayActions.singleClickAction = "View National Severe Weather Alerts";
        p.trayActions.doubleClickAction = "No Action";
        p.trayActions.singleClickDelayMs = kClickDelayMs;
        // Two separate icons have different cache keys, by which the tests tell which picture the
        // tray was given.
        p.trayIcon.normalPicture = QIcon(QPixmap(16, 16));
        p.trayIcon.alertPicture = QIcon(QPixmap(24, 24));
        p.hooks.showOptions = [this] { ++optionsShown; };
        form = std::make_unique<TrayController>(p);
        form->SetUpTrayMenu();
    }
    // Goes by id rather than through a QAction, so a test can also send ids that have no entry in
    // the menu.
    void Command(int id) { form->OpenMenuEntry(id); }
    int AddCalls() const {
        int n = 0;
        for (const TrayCall& call : t.tray.calls) n += call.operation == TrayOperation::Add;
        return n;
    }
    void AddStation(const QString& display, const QString& code) {
        p.stations.entries << stationlist::JoinStationEntry(display,
                                                            {"KDAL", code, "32.8", "-96.8"});
    }
    // Writes Title1, ZipCode1, Title2 and so on, then the count. Higher-numbered keys from an
    // earlier call stay in the settings, so the count alone says how many are current; an empty
    // list just writes 0.
    void StoreAlerts(const QList<QPair<QString, QString>>& titleAndCode) {
        int n = 0;
        for (const auto& [title, code] : titleAndCode) {
            ++n;
            IniOpenSave::WriteSetting(p.settings, "Alerts", "Title" + QString::number(n), title);
            IniOpenSave::WriteSetting(p.settings, "Alerts", "ZipCode" + QString::number(n), code);
        }
        IniOpenSave::WriteSetting(p.settings, "Alerts", "Count", QString::number(n));
    }
    QStringList Captions(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->isVisible()) out << (a->isSeparator() ? "-" : a->text());
        return out;
    }
    // Opens the popup with a right click and reports what it showed, then closes it.
    QString DefaultItemOfRightClick() {
        // Stays as it is if the menu is not visible when the timer fires, and differs from the
        // empty string that means a menu without a default item.
        QString shownDefault = "<menu did not open>";
        // Armed before the menu is requested because that call has to last until the menu closes.
        // The lambda runs inside it, closes the menu and so lets it return, while the locals
        // captured by reference are still alive.
        QTimer::singleShot(50, [&] {
            QMenu* menu = form->PopupMenu();
            if (!menu->isVisible()) return;
            shownDefault = menu->defaultAction() ? menu->defaultAction()->text() : "";
            menu->close();
        });
        form->OnTrayMenuRequested();
        return shownDefault;
    }
};

}  // namespace

TEST_F(TrayDispatch, SingleClickActsAfterTheDoubleClickTime) {
    form->OnTrayClicked();
    // Checked before the event loop has run: the click itself opens nothing, it just starts the
    // wait.
    EXPECT_TRUE(t.urls.opened.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.urls.opened.isEmpty(); }, 2000));
    // Three more delays, 120 ms, would let a repeated action show up as a second address.
    QTest::qWait(3 * kClickDelayMs);
    EXPECT_EQ(t.urls.opened, QStringList{weblinks::NationalAlertMapUrl(p.addresses, p.stations)});
}

// StatusNotifierItem hosts send a double click as two activations.
TEST_F(TrayDispatch, TwoClicksWithinTheDoubleClickTimeAreADoubleClick) {
    p.trayActions.doubleClickAction = "Open Stormbell Alerts Options";
    form->OnTrayClicked();
    form->OnTrayClicked();
    // Four delays, 160 ms, are enough for a single-click action that was not cancelled to fire.
    QTest::qWait(4 * kClickDelayMs);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_TRUE(t.urls.opened.isEmpty()) << "the single-click action does not run";
    form->OnTrayClicked();  // a click of its own again
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.urls.opened.isEmpty(); }, 2000));
    EXPECT_EQ(optionsShown, 1);
}

TEST_F(TrayDispatch, DoubleClickWithNoActionCancelsTheSingleClickToo) {
    form->OnTrayClicked();
    form->OnTrayDoubleClicked();
    QTest::qWait(4 * kClickDelayMs);
    EXPECT_TRUE(t.urls.opened.isEmpty());
    // "No Action" still counts as a double click: it has to stop the pending timer, not merely
    // skip its own action.
    EXPECT_FALSE(form->singleClickTimer.isActive());
}

TEST_F(TrayDispatch, DoubleClickOpeningOptionsRunsOnlyThat) {
    p.trayActions.doubleClickAction = "Open Stormbell Alerts Options";
    form->OnTrayClicked();
    form->OnTrayDoubleClicked();
    form->OnTrayDoubleClicked();  // late: the single-click time is over for it
    QTest::qWait(4 * kClickDelayMs);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_TRUE(t.urls.opened.isEmpty());
}

TEST_F(TrayDispatch, ActionLabelsMatchExactlyOrDoNothing) {
    // Differs from the real label only in its capitals, which is enough for the click to do
    // nothing.
    p.trayActions.singleClickAction = "visit brightfold";
    form->OnTrayClicked();
    QTest::qWait(4 * kClickDelayMs);
    EXPECT_TRUE(t.urls.opened.isEmpty());
    p.trayActions.singleClickAction = "Visit Brightfold";
    form->OnTrayClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.urls.opened.isEmpty(); }, 2000));
    EXPECT_EQ(t.urls.opened, QStringList{weblinks::MakerHomeUrl(p.addresses)});
}

TEST_F(TrayDispatch, RightClickRestoresTheNormalIconAndBoldsThePlaceholderWithoutAlerts) {
    trayicon::AddTrayIcon(p);
    // Puts the alert picture up first, so that the checks below prove the right click took it down
    // again.
    trayicon::ShowAlertIcon(p);
    EXPECT_EQ(DefaultItemOfRightClick(), "(No Alerts Available)");
    EXPECT_FALSE(p.trayIcon.alertPictureShown);
    EXPECT_EQ(t.tray.calls.last().view.picture.cacheKey(), p.trayIcon.normalPicture.cacheKey());
}

TEST_F(TrayDispatch, AlertEntriesStandAtTheTopAndOpenTheirPages) {
    AddStation("Dallas (Love Field)", "75201");
    form->RebuildStationMenu();
    // The first and third alerts share title and code and collapse into one entry, so three stored
    // alerts give two rows.
    StoreAlerts(
        {{"Tornado Warning", "75201"}, {"Flood Watch", "75201"}, {"Tornado Warning", "75201"}});
    form->RebuildAlertMenu();
    const QStringList top = Captions(form->PopupMenu()).mid(0, 3);
    EXPECT_EQ(top.size(), 3);
    EXPECT_EQ(top.at(2), "-") << "two distinct captions, then the separator";
    EXPECT_EQ(p.alerts.alertEntryCount, 2);
    EXPECT_EQ(DefaultItemOfRightClick(), "") << "no default item while alerts are listed";

    const QList<AlertMenuEntry> entries = BuildAlertEntries(p);
    ASSERT_EQ(entries.size(), 2);
    // Uses the id the model gave the second entry, so the menu and BuildAlertEntries must number
    // the alerts alike.
    Command(entries[1].id);
    EXPECT_EQ(t.urls.opened, QStringList{AlertPageUrl(p.addresses, "75201")});

    StoreAlerts({});
    IniOpenSave::WriteSetting(p.settings, "Alerts", "Count", "0");
    form->RebuildAlertMenu();
    EXPECT_EQ(Captions(form->PopupMenu()).first(), "(No Alerts Available)");
    EXPECT_EQ(p.alerts.alertEntryCount, 0);
}

TEST_F(TrayDispatch, ViewWeatherListsStationsAndRoutesTheirIds) {
    form->RebuildStationMenu();
    QMenu* weather = form->Menu().weatherSubmenu;
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(Captions(weather), (QStringList{"Add New Station...", "-"}));
    // The index counts separators and the single placeholder row at the top, and skips hidden
    // actions.
    EXPECT_EQ(Captions(form->PopupMenu()).indexOf("View Weather"), 4);

    AddStation("Dallas (Love Field)", "75201");
    AddStation("New York (Central Park)", "10001");
    form->RebuildStationMenu();
    // The submenu pointer from before the rebuild is still used: the stations are refilled into
    // the same QMenu.
    EXPECT_EQ(Captions(weather), (QStringList{"Add New Station...", "-", "Dallas (Love Field)",
                                              "New York (Central Park)"}));
    // Station ids count from kFirstStationId in list order, so + 1 is the second entry, New York
    // with code 10001.
    Command(kFirstStationId + 1);
    EXPECT_EQ(t.urls.opened, QStringList{StationPageUrl(p.addresses, "10001")});
    // Two stations fill slots 0 and 1; slot 7 lies past the list and must be ignored, leaving the
    // one address opened above.
    Command(kFirstStationId + 7);  // no such slot
    EXPECT_EQ(t.urls.opened.size(), 1);

    // Besides showing the options once, this stores "Stations" as the last option.
    Command(kAddNewStationId);
    EXPECT_EQ(IniOpenSave::ReadSetting(p.settings, "Options", "LastOption"), "Stations");
    EXPECT_EQ(optionsShown, 1);
}

TEST_F(TrayDispatch, DesignedItemsReachTheirHandlers) {
    AddStation("Dallas (Love Field)", "75201");
    form->RebuildStationMenu();
    const struct {
        const char* item;
        QString url;
    } links[] = {
        {"nationalAlertsItem", weblinks::NationalAlertMapUrl(p.addresses, p.stations)},
        {"supportForumsItem", weblinks::SupportForumsUrl(p.addresses)},
        {"bugReportItem", weblinks::BugReportUrl(p.addresses)},
        {"makerHomeItem", weblinks::MakerHomeUrl(p.addresses)},
        {"supportMakerItem", weblinks::SupportMakerUrl(p.addresses)},
    };
    for (const auto& link : links) {
        // Looks the action up by object name, so these names must stay as they are even if a
        // caption changes. A null result stops the test before the trigger.
        auto* action = form->PopupMenu()->findChild<QAction*>(link.item);
        ASSERT_NE(action, nullptr) << link.item;
        // Emptied for each link, so the comparison sees just the address this item opened.
        t.urls.opened.clear();
        action->trigger();
        EXPECT_EQ(t.urls.opened, QStringList{link.url}) << link.item;
    }
    // The station's code goes on the end of the national map address.
    EXPECT_TRUE(weblinks::NationalAlertMapUrl(p.addresses, p.stations).endsWith("&zip=75201"));
    form->PopupMenu()->findChild<QAction*>("optionsItem")->trigger();
    EXPECT_EQ(optionsShown, 1);
}

TEST_F(TrayDispatch, CheckForNewVersionIsDisabledWhileItRuns) {
    int checks = 0;
    p.hooks.checkForNewVersion = [&] {
        ++checks;
        EXPECT_FALSE(form->Menu().checkForNewVersionItem->isEnabled());
        // Triggering a disabled action does nothing, so this nested call cannot enter the hook
        // again and the count stays at 1. The item is enabled again once the hook has returned.
        form->Menu().checkForNewVersionItem->trigger();  // a second choice during the wait
    };
    form->Menu().checkForNewVersionItem->trigger();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(form->Menu().checkForNewVersionItem->isEnabled());
}

TEST_F(TrayDispatch, ExitIsDeferredToTheMessageLoopAndRunsTheExitSequence) {
    // A value the exit does not pass, so it marks that the exit callback has not run yet.
    int endedWith = -1;
    form->SetExitSupport(nullptr, [&](int code) { endedWith = code; });
    trayicon::AddTrayIcon(p);
    form->PopupMenu()->findChild<QAction*>("exitItem")->trigger();
    // The trigger has returned and only the timer is set; the exit sequence runs from the event
    // loop, in the wait below.
    EXPECT_EQ(endedWith, -1);
    EXPECT_TRUE(form->exitTimer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return endedWith != -1; }, 2000));
    EXPECT_EQ(endedWith, 0);
    // Removing the icon is the last thing the tray is told, and by then the menu is detached.
    EXPECT_EQ(t.tray.calls.last().operation, TrayOperation::Delete);
    EXPECT_FALSE(form->Menu().commandsRouted);
}

TEST_F(TrayDispatch, ClosingTheWindowDetachesTheMenuAndRequestsTheExit) {
    form->close();
    EXPECT_FALSE(form->Menu().commandsRouted);
    // No event loop runs after this, so the test sees the exit requested but not carried out.
    EXPECT_TRUE(form->exitTimer.isActive());
}

// An alert nobody has seen keeps its picture on the icon a returning tray host gets; once
// the exit sequence stops the watch, a host that comes back gets nothing.
TEST_F(TrayDispatch, ReturningTrayHostGetsTheIconAgainWithTheAlertPictureWhileUnseen) {
    trayicon::AddTrayIcon(p);
    trayicon::ShowAlertIcon(p);
    form->OnTrayHostAppeared();
    // One add came from AddTrayIcon and one from the host's return.
    ASSERT_EQ(AddCalls(), 2);
    EXPECT_EQ(t.tray.calls.last().view.picture.cacheKey(), p.trayIcon.alertPicture.cacheKey());
    EXPECT_TRUE(p.trayIcon.alertPictureShown);
    // From here a returning host must not bring the icon back, so the count of adds stays at 2.
    form->StopWatchingTrayHost();
    form->OnTrayHostAppeared();
    EXPECT_EQ(AddCalls(), 2);
}

// Choosing a station after the exit sequence detached the menu opens nothing.
TEST_F(TrayDispatch, DetachedMenuNoLongerOpensStations) {
    AddStation("Dallas (Love Field)", "75201");
    form->RebuildStationMenu();
    form->DetachTrayMenu();
    // The station still exists and this id would have opened its page before; detaching the menu
    // is what makes it do nothing.
    Command(kFirstStationId);
    Command(kAddNewStationId);
    EXPECT_TRUE(t.urls.opened.isEmpty());
    EXPECT_EQ(optionsShown, 0);
}
