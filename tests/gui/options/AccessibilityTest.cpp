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
        WriteStationFile({Entry("Dallas, TX")});
        OptionsDialog& shown = Open();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        PickTab("Alert Filters");
        TypeInto(shown.AlertFiltersFrame->Text3, "tornado");
        Click(shown.AlertFiltersFrame->Command9);
        return shown;
    }
};

class OptionsPageAccessibility : public OptionsAccessibility,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(OptionsPageAccessibility, EveryControlIsNamedAndReachedByTab) {
    OpenFilled();
    PickTab(QString::fromLatin1(GetParam()));
    dialog->Tabs->setFocus(Qt::TabFocusReason);
    ExpectNamedAndReachable(*dialog);
}

INSTANTIATE_TEST_SUITE_P(Pages, OptionsPageAccessibility,
                         ::testing::Values("General", "Stations", "Alert Filters", "Tray Icon",
                                           "Tray Alerts", "Internet"),
                         [](const auto& row) { return PageName(row.param).toStdString(); });

// The tab strip comes first, then the page shown, then the dialog's buttons.
TEST_F(OptionsAccessibility, TabGoesFromTheTabStripThroughThePageToTheButtons) {
    OpenFilled();
    PickTab("General");
    dialog->Tabs->setFocus(Qt::TabFocusReason);
    QList<QWidget*> order{QApplication::focusWidget()};
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const GeneralPage& page = *dialog->GeneralFrame;
    EXPECT_EQ(order, (QList<QWidget*>{dialog->Tabs, page.Check4, page.Check5, page.Check3,
                                      page.Check28, page.Combo2, dialog->Command1, dialog->Command2,
                                      dialog->ApplyButton}));
}

TEST_F(OptionsAccessibility, CtrlTabTurnsThePagesFromAnyControl) {
    OpenFilled();
    PickTab("General");
    dialog->GeneralFrame->Check5->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog->StationsFrame->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog->Tabs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialog->InternetFrame->isVisible());
    EXPECT_FALSE(dialog->GeneralFrame->isVisible());
    // A text box lets Ctrl+Tab through and takes no tab character.
    dialog->InternetFrame->Text1->setFocus();
    QTest::keyClick(dialog->InternetFrame->Text1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog->GeneralFrame->isVisible());
    EXPECT_EQ(dialog->InternetFrame->Text1->text(), "");
}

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
    QTest::keyClick(dialog.get(), GetParam().key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), GetParam().control(*dialog));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, OptionsMnemonics,
    ::testing::Values(
        MnemonicCase{"AutoUpdate", "General", Qt::Key_C,
                     [](OptionsDialog& d) -> QWidget* { return d.GeneralFrame->Combo2; }},
        MnemonicCase{"Stations", "Stations", Qt::Key_W,
                     [](OptionsDialog& d) -> QWidget* { return d.StationsFrame->Combo1; }},
        MnemonicCase{"FilterWord", "Alert Filters", Qt::Key_T,
                     [](OptionsDialog& d) -> QWidget* { return d.AlertFiltersFrame->Text3; }},
        MnemonicCase{
            "SingleClick", "Tray Icon", Qt::Key_N,
            [](OptionsDialog& d) -> QWidget* { return d.TrayIconFrame->SingleClickCombo; }},
        MnemonicCase{
            "DoubleClick", "Tray Icon", Qt::Key_B,
            [](OptionsDialog& d) -> QWidget* { return d.TrayIconFrame->DoubleClickCombo; }},
        MnemonicCase{"Sound", "Tray Alerts", Qt::Key_L,
                     [](OptionsDialog& d) -> QWidget* { return d.TrayAlertsFrame->Combo11; }},
        MnemonicCase{"UserName", "Internet", Qt::Key_U,
                     [](OptionsDialog& d) -> QWidget* { return d.InternetFrame->Text1; }},
        MnemonicCase{"Password", "Internet", Qt::Key_O,
                     [](OptionsDialog& d) -> QWidget* { return d.InternetFrame->Text2; }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
