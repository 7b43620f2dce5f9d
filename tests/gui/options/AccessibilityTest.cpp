// Every page of the Options dialog, walked as a screen reader and the keyboard walk it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include "OptionsFixture.h"
#include "options/AlertFiltersPage.h"
#include "options/GeneralPage.h"
#include "options/InternetPage.h"
#include "options/StationComboBox.h"
#include "options/StationsPage.h"
#include "options/TrayAlertsPage.h"
#include "options/TrayIconPage.h"
#include "support/AccessibilityWalk.h"

using namespace sb;
using namespace sb::test;

namespace {

class OptionsAccessibility : public OptionsFixture {
protected:
    // A station and a filter word, so the buttons that act on them are enabled and walked.
    OptionsDialog& OpenFilled() {
        // The station file is written before the dialog opens, so that the station is there when
        // the pages are filled.
        WriteStationFile({Entry("Dallas, TX")});
        OptionsDialog& shown = Open();
        // Keyboard focus exists only in an active window; without this wait the focus checks of
        // the callers could see no focus widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        PickTab("Alert Filters");
        // The word goes in through the page's own controls, which leaves a change not yet applied.
        // That enables Apply, and a disabled button would be passed over by Tab. The dialog stays
        // on Alert Filters, so callers pick their own page afterwards.
        TypeInto(shown.alertFiltersPage->filterWordEdit, "tornado");
        Click(shown.alertFiltersPage->addWordButton);
        return shown;
    }
};

class OptionsPageAccessibility : public OptionsAccessibility,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(OptionsPageAccessibility, EveryControlIsNamedAndReachedByTab) {
    OpenFilled();
    PickTab(QString::fromLatin1(GetParam()));
    dialog->tabs->setFocus(Qt::TabFocusReason);
    ExpectNamedAndReachable(*dialog);
}

// Test names may not contain blanks, so titles such as "Alert Filters" pass through PageName
// first.
INSTANTIATE_TEST_SUITE_P(Pages, OptionsPageAccessibility,
                         ::testing::Values("General", "Stations", "Alert Filters", "Tray Icon",
                                           "Tray Alerts", "Internet"),
                         [](const auto& row) { return PageName(row.param).toStdString(); });

// The tab strip comes first, then the page shown, then the dialog's buttons.
TEST_F(OptionsAccessibility, TabGoesFromTheTabStripThroughThePageToTheButtons) {
    OpenFilled();
    PickTab("General");
    dialog->tabs->setFocus(Qt::TabFocusReason);
    // Records the starting widget and then one widget for each Tab: 1 + 8 = 9, the length of the
    // expected list. A control added to the General page needs both a further step and an entry in
    // that list.
    QList<QWidget*> order{QApplication::focusWidget()};
    for (int step = 0; step < 8; ++step) {
        // Each key goes to whichever widget holds the focus by then, as it would from a real
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const GeneralPage& page = *dialog->generalPage;
    EXPECT_EQ(order,
              (QList<QWidget*>{dialog->tabs, page.retrieveAtStartupCheck,
                               page.pauseBeforeRetrievingCheck, page.startAtLoginCheck,
                               page.userFilesInProgramFolderCheck, page.autoUpdateIntervalCombo,
                               dialog->okButton, dialog->cancelButton, dialog->applyButton}));
}

TEST_F(OptionsAccessibility, CtrlTabTurnsThePagesFromAnyControl) {
    OpenFilled();
    PickTab("General");
    dialog->generalPage->pauseBeforeRetrievingCheck->setFocus();
    // Starts from a check box inside the page, not from the tab strip. The turn to Stations must
    // also move the focus to the strip, because the control that had it is now on a hidden page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog->stationsPage->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog->tabs);
    // The first step back goes from Stations to General, the second wraps round from the first
    // page to the last, Internet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialog->internetPage->isVisible());
    EXPECT_FALSE(dialog->generalPage->isVisible());
    // A text box lets Ctrl+Tab through and takes no tab character.
    dialog->internetPage->proxyUserNameEdit->setFocus();
    // Forward from the last page wraps to General. The empty user name then shows that the key was
    // not typed into the box.
    QTest::keyClick(dialog->internetPage->proxyUserNameEdit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog->generalPage->isVisible());
    EXPECT_EQ(dialog->internetPage->proxyUserNameEdit->text(), "");
}

// The control is given as a function because the rows are built before any dialog exists; it is
// called with the open dialog to find the expected widget.
struct MnemonicCase {
    const char* name;
    const char* page;
    Qt::Key key;
    QWidget* (*control)(OptionsDialog&);
};

class OptionsMnemonics : public OptionsAccessibility,
                         public ::testing::WithParamInterface<MnemonicCase> {};

// Alt and the label's letter focuses the box the label names.
TEST_P(OptionsMnemonics, AltAndTheLabelsLetterFocusesItsBox) {
    OpenFilled();
    PickTab(QString::fromLatin1(GetParam().page));
    // The key is sent to the dialog itself and not to the expected box, so the focus can get there
    // only through the label's shortcut. Its page has to be showing, as shortcuts of hidden
    // widgets do not fire.
    QTest::keyClick(dialog.get(), GetParam().key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), GetParam().control(*dialog));
}

// The lambdas spell out QWidget* as their return type: without it each would return its own widget
// class and not convert to the function pointer in MnemonicCase.
INSTANTIATE_TEST_SUITE_P(
    Labels, OptionsMnemonics,
    ::testing::Values(
        MnemonicCase{
            "AutoUpdate", "General", Qt::Key_C,
            [](OptionsDialog& d) -> QWidget* { return d.generalPage->autoUpdateIntervalCombo; }},
        MnemonicCase{"Stations", "Stations", Qt::Key_W,
                     [](OptionsDialog& d) -> QWidget* { return d.stationsPage->stationCombo; }},
        MnemonicCase{
            "FilterWord", "Alert Filters", Qt::Key_T,
            [](OptionsDialog& d) -> QWidget* { return d.alertFiltersPage->filterWordEdit; }},
        MnemonicCase{"SingleClick", "Tray Icon", Qt::Key_N,
                     [](OptionsDialog& d) -> QWidget* { return d.trayIconPage->singleClickCombo; }},
        MnemonicCase{"DoubleClick", "Tray Icon", Qt::Key_B,
                     [](OptionsDialog& d) -> QWidget* { return d.trayIconPage->doubleClickCombo; }},
        MnemonicCase{"Sound", "Tray Alerts", Qt::Key_L,
                     [](OptionsDialog& d) -> QWidget* { return d.trayAlertsPage->soundCombo; }},
        MnemonicCase{
            "UserName", "Internet", Qt::Key_U,
            [](OptionsDialog& d) -> QWidget* { return d.internetPage->proxyUserNameEdit; }},
        MnemonicCase{
            "Password", "Internet", Qt::Key_O,
            [](OptionsDialog& d) -> QWidget* { return d.internetPage->proxyPasswordEdit; }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
