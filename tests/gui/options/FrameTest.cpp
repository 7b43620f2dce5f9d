/*
 * Drives the whole options dialog with simulated clicks, typing and key presses and checks the
 * frame around the pages rather than the pages' own content. It covers which page opens, when
 * Apply becomes enabled, what reaches the INI and station files and in which order, and which keys
 * close the dialog. Each test puts its starting settings in place, calls Open, acts on the widgets
 * and reads the stored values back. LastOption is the exception to the rule that only Apply or OK
 * writes, so several tests take it out before comparing.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "OptionsFixture.h"
#include "options/AlertFiltersPage.h"
#include "options/GeneralPage.h"
#include "options/InternetPage.h"
#include "options/StationComboBox.h"
#include "options/StationsPage.h"
#include "options/TrayAlertsPage.h"
#include "options/TrayIconPage.h"
#include "settings/IniOpenSave.h"

using namespace sb;
using namespace sb::test;

namespace {

// One row of the opening test. The tab index and the frame name describe the same page from two
// sides, so a row must change both together.
struct OpeningCase {
    const char* name;
    // nullopt leaves the key out of the settings altogether, which is a different start from a
    // stored value that names no page.
    std::optional<QString> stored;
    int tab;
    const char* frame;
    // What the key holds after opening. It differs from the stored value when that names no page:
    // "Weather" ends as "General".
    QString lastOption;
};

class Opening : public OptionsFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, StartsOnTheRememberedPageWithEveryPageFilledOnce) {
    const OpeningCase& c = GetParam();
    if (c.stored) Store("LastOption", *c.stored);
    WriteStationFile({Entry("Dallas, TX")});
    OptionsDialog& d = Open();
    // The tab bar and the page frames are checked separately, because the right tab could be
    // selected above the wrong page.
    EXPECT_EQ(d.Tabs->currentIndex(), c.tab);
    QStringList visible;
    // Collects all visible pages instead of asking for the expected one, so that two pages shown
    // at once also fail.
    for (auto* frame : d.findChildren<OptionsPage*>())
        if (frame->isVisible()) visible << frame->objectName();
    EXPECT_EQ(visible, QStringList{c.frame});
    EXPECT_EQ(IniValue("LastOption"), c.lastOption);
    // Filling the widgets and selecting the remembered tab happen in code and must not count as a
    // change by the user.
    EXPECT_FALSE(d.ApplyButton->isEnabled());
    // Filled once: every list holds its items exactly once.
    EXPECT_EQ(d.GeneralFrame->Combo2->count(), 11);
    EXPECT_EQ(d.TrayIconFrame->SingleClickCombo->count(), 4);
    EXPECT_EQ(d.TrayIconFrame->DoubleClickCombo->count(), 4);
    // The file holds one station, so a second filling would show as 2 here.
    EXPECT_EQ(d.StationsFrame->Combo1->count(), 1);
    EXPECT_EQ(d.TrayAlertsFrame->Combo11->findText("(None)"), 0);
    EXPECT_EQ(d.TrayAlertsFrame->Combo11->count(), 1) << "(None) only: no Sounds folder";
}

// Tab numbers follow the order checked in CaptionTabsAndButtons, from 0 for General to 5 for
// Internet. The last row shows that the stored key is "TrayIcon": the caption "Tray Icon", with
// its blank, is not recognized and falls back to General.
INSTANTIATE_TEST_SUITE_P(
    LastOption, Opening,
    ::testing::Values(OpeningCase{"Missing", std::nullopt, 0, "GeneralFrame", "General"},
                      OpeningCase{"TrayIcon", "TrayIcon", 3, "TrayIconFrame", "TrayIcon"},
                      OpeningCase{"Stations", "Stations", 1, "StationsFrame", "Stations"},
                      OpeningCase{"Internet", "Internet", 5, "InternetFrame", "Internet"},
                      OpeningCase{"Unknown", "Weather", 0, "GeneralFrame", "General"},
                      OpeningCase{"CaptionWithBlank", "Tray Icon", 0, "GeneralFrame", "General"}),
    [](const auto& row) { return std::string(row.param.name); });

using Frame = OptionsFixture;

// The page is remembered by the click itself, without Apply, and Cancel does not take it back. The
// caption "Alert Filters" is stored without its blank.
TEST_F(Frame, TabClickStoresThePageAtOnceEvenWhenCancelled) {
    Open();
    PickTab("Alert Filters");
    EXPECT_TRUE(dialog->AlertFiltersFrame->isVisible());
    EXPECT_FALSE(dialog->GeneralFrame->isVisible());
    EXPECT_EQ(IniValue("LastOption"), "AlertFilters");
    Click(dialog->Command2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniValue("LastOption"), "AlertFilters");
    EXPECT_FALSE(dialog->ApplyButton->isEnabled()) << "switching pages is no change";
}

// Two rounds: OK with nothing changed must leave the file as it was byte for byte, then Cancel
// must drop changes made on four pages.
TEST_F(Frame, OkOrCancelWithoutApplyWritesNothingButLastOption) {
    Store("AlertFilters", "hail");
    // The stations are out of alphabetical order, so a rewrite that sorted them would show in the
    // comparison below.
    WriteStationFile({Entry("B"), Entry("A")});
    Open();
    // Taken after Open, because opening already writes LastOption and an earlier copy would differ
    // for that reason alone.
    const QByteArray before = IniBytes();
    Click(dialog->Command1);
    EXPECT_EQ(IniBytes(), before);
    EXPECT_EQ(StationFileLines(), QStringList({Entry("B"), Entry("A")}));

    Open();
    Click(dialog->GeneralFrame->Check4);
    PickTab("Tray Alerts");
    Click(dialog->TrayAlertsFrame->Check1);
    PickTab("Stations");
    Pick(dialog->StationsFrame->Combo1, Entry("B"));
    PickTab("Internet");
    TypeInto(dialog->InternetFrame->Text1, "someone");
    Click(dialog->Command2);
    QMap<QString, QString> after = IniOptions();
    // take() also removes the entry, so the rest of the map can be compared as a whole. The keys
    // arrive in upper case.
    EXPECT_EQ(after.take("LASTOPTION"), "Internet");
    QMap<QString, QString> expected{{"ALERTFILTERS", "hail"}};
    EXPECT_EQ(after, expected);
    EXPECT_EQ(StationFileLines(), QStringList({Entry("B"), Entry("A")}));
}

// Apply saves page by page: one changed box writes all five keys of its page, and none of the
// other pages.
TEST_F(Frame, ApplyIsEnabledOnlyByAChangeAndWritesOnlyThatPage) {
    Open();
    EXPECT_FALSE(dialog->ApplyButton->isEnabled());
    Click(dialog->GeneralFrame->Check4);
    EXPECT_TRUE(dialog->ApplyButton->isEnabled());
    Click(dialog->ApplyButton);
    EXPECT_FALSE(dialog->ApplyButton->isEnabled());
    QMap<QString, QString> written = IniOptions();
    written.remove("LASTOPTION");
    // QMap returns its keys sorted, so this list has to stay in alphabetical order.
    EXPECT_EQ(written.keys(), QStringList({"AUTOUPDATEINTERVAL", "PAUSE30SECONDSONSTARTUP",
                                           "RETRIEVEALERTSONSTARTUP", "STARTWITHWINDOWS",
                                           "STOREFILESINPROGRAMFOLDER"}));
    EXPECT_EQ(written.value("RETRIEVEALERTSONSTARTUP"), "False") << "it is on until unticked";
    // The Stations page was not touched, so Apply must not create a station file either.
    EXPECT_EQ(StationFileLines(), QStringList{"<no file>"});
}

// Apply disables the button but does not forget which pages were changed. A page once changed is
// saved again by each later Apply in the same dialog.
TEST_F(Frame, PageFlagsAccumulateSoALaterApplySavesEarlierPagesAgain) {
    Open();
    Click(dialog->GeneralFrame->Check4);
    Click(dialog->ApplyButton);
    // Changes the setting behind the open dialog. The General page still shows its box unticked,
    // so the second Apply puts "False" back over this text.
    Store("RetrieveAlertsOnStartup", "changed elsewhere");
    PickTab("Tray Alerts");
    Click(dialog->TrayAlertsFrame->Check1);
    Click(dialog->ApplyButton);
    EXPECT_EQ(IniValue("RetrieveAlertsOnStartup"), "False");
    EXPECT_EQ(IniValue("DisplayTrayAlert"), "False");
}

// The two hooks act as probes: each notes what the settings hold at the moment it is called. "old"
// filters in the first line mean that General is saved before Alert Filters. The second line has
// the new filters and Internet value but the old tray alert value, so Stations comes after those
// two and before Tray Alerts.
TEST_F(Frame, ApplyRunsThePagesInItsFixedOrder) {
    Store("AlertFilters", "old");
    Store("DisplayTrayAlert", "True");
    Store("OnlyDownloadWhenConnected", "False");
    QStringList seen;
    // Reads the setting on each call, so a probe sees the state at that step of Apply and not the
    // one at the start of the test.
    auto read = [&](const char* key) {
        return IniOpenSave::ReadSetting(p.settings, "Options", key);
    };
    p.hooks.applyAutoUpdateInterval = [&](const QString& label) {
        seen << "general:" + label + " filters:" + read("AlertFilters");
    };
    // SingleClickAction is not stored beforehand, so "click:" stays empty until something writes
    // that key.
    p.hooks.rebuildStationMenu = [&] {
        seen << "stations:" + QString::number(p.stations.StationCount) +
                    " filters:" + read("AlertFilters") +
                    " internet:" + read("OnlyDownloadWhenConnected") +
                    " trayalerts:" + read("DisplayTrayAlert") +
                    " click:" + read("SingleClickAction");
    };
    Open();
    // Changed in the reverse of the save order.
    PickTab("Tray Alerts");
    Click(dialog->TrayAlertsFrame->Check1);
    PickTab("Tray Icon");
    Pick(dialog->TrayIconFrame->DoubleClickCombo, "Visit Brightfold");
    PickTab("Alert Filters");
    TypeInto(dialog->AlertFiltersFrame->Text3, "new");
    // Adds the typed text as a second filter. The saved value joins the entries with five bars:
    // "old|||||new".
    Click(dialog->AlertFiltersFrame->Command9);
    PickTab("Internet");
    Click(dialog->InternetFrame->Check17);
    PickTab("Stations");
    // Has to be arranged before the click, because a modal window keeps the click from returning
    // until it is closed.
    CloseNextModal();
    Click(dialog->StationsFrame->Command6);
    PickTab("General");
    Pick(dialog->GeneralFrame->Combo2, "Every hour");
    Click(dialog->ApplyButton);
    EXPECT_EQ(seen, QStringList({"general:Every hour filters:old",
                                 "stations:0 filters:old|||||new internet:True "
                                 "trayalerts:True click:"}));
    // These values were still unsaved at the second probe, so they show that Apply went on to the
    // remaining pages.
    EXPECT_EQ(IniValue("DisplayTrayAlert"), "False");
    EXPECT_EQ(IniValue("DoubleClickAction"), "Visit Brightfold");
    EXPECT_EQ(p.trayActions.DoubleClickAction, "Visit Brightfold");
}

TEST_F(Frame, OkAppliesPendingChangesThenCloses) {
    Open();
    PickTab("Tray Alerts");
    Click(dialog->TrayAlertsFrame->Check1);
    Click(dialog->Command1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniValue("DisplayTrayAlert"), "False");
}

struct TextBoxEnter {
    const char* name;
    // A pointer to member lets one test body serve both boxes; the dialog it is applied to exists
    // only once the test runs.
    QLineEdit* InternetPage::*box;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterInATextBox : public OptionsFixture,
                        public ::testing::WithParamInterface<TextBoxEnter> {};

// In a QDialog, Enter that a text box passes on presses the default button, here OK. The test
// demands that the key ends in the box, with the text and the pending change left as they were.
TEST_P(EnterInATextBox, DoesNotCloseTheDialog) {
    Open();
    PickTab("Internet");
    QLineEdit* box = dialog->InternetFrame->*GetParam().box;
    TypeInto(box, "someone");
    QTest::keyClick(box, GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(box->text(), "someone");
    EXPECT_TRUE(dialog->ApplyButton->isEnabled()) << "nothing was applied";
    // OK must still be the default button, so taking that role away from it is no way to pass this
    // test.
    EXPECT_TRUE(dialog->Command1->isDefault());
}

INSTANTIATE_TEST_SUITE_P(Boxes, EnterInATextBox,
                         ::testing::Values(TextBoxEnter{"UsernameReturn", &InternetPage::Text1,
                                                        Qt::Key_Return, Qt::NoModifier},
                                           TextBoxEnter{"PasswordKeypadEnter", &InternetPage::Text2,
                                                        Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ButtonKey {
    const char* name;
    QPushButton* OptionsDialog::*button;
    Qt::Key key;
    bool staysOpen;
    bool stored;  // the pending change reaches the settings
};

class KeyOnAFocusedButton : public OptionsFixture,
                            public ::testing::WithParamInterface<ButtonKey> {};

// Return on a focused button must press that button and not the default one. In the CancelReturn
// row, a press of OK instead would store "False" and end with Accepted.
TEST_P(KeyOnAFocusedButton, PressesThatButton) {
    const ButtonKey& c = GetParam();
    Open();
    PickTab("Tray Alerts");
    Click(dialog->TrayAlertsFrame->Check1);
    // Uses the raw pointer because the standard smart pointers have no ->* operator.
    QPushButton* button = dialog.get()->*c.button;
    button->setFocus();
    QTest::keyClick(button, c.key);
    EXPECT_EQ(dialog->isVisible(), c.staysOpen);
    // The result says something only once the dialog has closed. In the closing rows, stored and
    // Accepted go together: OK saves, Cancel does not.
    if (!c.staysOpen) EXPECT_EQ(dialog->result(), c.stored ? QDialog::Accepted : QDialog::Rejected);
    // The key is not set beforehand, so an empty value means that nothing wrote it.
    EXPECT_EQ(IniValue("DisplayTrayAlert"), c.stored ? "False" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KeyOnAFocusedButton,
    ::testing::Values(
        ButtonKey{"CancelReturn", &OptionsDialog::Command2, Qt::Key_Return, false, false},
        ButtonKey{"CancelSpace", &OptionsDialog::Command2, Qt::Key_Space, false, false},
        ButtonKey{"OkReturn", &OptionsDialog::Command1, Qt::Key_Return, false, true},
        ButtonKey{"ApplyReturn", &OptionsDialog::ApplyButton, Qt::Key_Return, true, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Frame, HelpOpensTheSupportPageAndTheDialogStays) {
    p.addresses.makerSiteUrl = "http://maker.test";
    Open();
    Click(dialog->Command8);
    // ASSERT rather than EXPECT, since the next line reads the first element and needs the list to
    // have one.
    ASSERT_EQ(t.urls.opened.size(), 1);
    EXPECT_TRUE(t.urls.opened[0].endsWith("/Forum")) << t.urls.opened[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

// The order of the tabs matters beyond their looks: the index numbers in the Opening rows depend
// on it.
TEST_F(Frame, CaptionTabsAndButtons) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Options - Stormbell Alerts");
    QStringList tabs;
    for (int i = 0; i < dialog->Tabs->count(); ++i) tabs << dialog->Tabs->tabText(i);
    EXPECT_EQ(tabs, QStringList({"General", "Stations", "Alert Filters", "Tray Icon", "Tray Alerts",
                                 "Internet"}));
    EXPECT_EQ(dialog->Command1->text(), "OK");
    EXPECT_EQ(dialog->Command2->text(), "Cancel");
    EXPECT_EQ(dialog->ApplyButton->text(), "Apply");
    EXPECT_EQ(dialog->Command8->text(), "Help");
}

}  // namespace
