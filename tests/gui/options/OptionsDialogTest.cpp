/*
 * Drives the Options dialog with clicks, keys and typing, then checks what has reached the INI
 * file, the station file and the program's hooks. A test stores its starting values, calls Open(),
 * acts on the widgets and compares the files with what it expects. The input helpers refuse hidden
 * widgets, so the tests pick a tab before they touch its page. The remembered page is stored on a
 * tab change, without Apply, so checks on the written settings take LASTOPTION out first or
 * compare bytes read after opening.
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

// One way the settings can look before the dialog opens, and the tab, page and stored name that
// must result.
struct OpeningCase {
    const char* name;
    // With nullopt the key is not written at all, which is a different start from a name the
    // dialog does not know.
    std::optional<QString> stored;
    int tab;
    const char* page;  // the object name of the page shown
    // What the INI file holds once the dialog is open: "Weather" falls back to tab 0 and is
    // replaced by "General".
    QString lastOption;
};

class Opening : public OptionsFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, StartsOnTheRememberedPageWithEveryPageFilledOnce) {
    const OpeningCase& c = GetParam();
    if (c.stored) Store("LastOption", *c.stored);
    // A single entry, so that the station list below must count 1; a second filling would show as
    // more.
    WriteStationFile({Entry("Dallas, TX")});
    OptionsDialog& d = Open();
    EXPECT_EQ(d.tabs->currentIndex(), c.tab);
    QStringList visible;
    // Every page is a child of the dialog whether shown or not, so this also catches two pages
    // visible at once.
    for (auto* page : d.findChildren<OptionsPage*>())
        if (page->isVisible()) visible << page->objectName();
    EXPECT_EQ(visible, QStringList{c.page});
    EXPECT_EQ(IniValue("LastOption"), c.lastOption);
    // Filling the controls from the settings must not count as a change by the user.
    EXPECT_FALSE(d.applyButton->isEnabled());
    // Filled once: every list holds its items exactly once.
    EXPECT_EQ(d.generalPage->autoUpdateIntervalCombo->count(), 11);
    EXPECT_EQ(d.trayIconPage->singleClickCombo->count(), 4);
    EXPECT_EQ(d.trayIconPage->doubleClickCombo->count(), 4);
    EXPECT_EQ(d.stationsPage->stationCombo->count(), 1);
    // Row 0, so "(None)" is the first item and not merely present.
    EXPECT_EQ(d.trayAlertsPage->soundCombo->findText("(None)"), 0);
    EXPECT_EQ(d.trayAlertsPage->soundCombo->count(), 1) << "(None) only: no Sounds folder";
}

// The stored name has no blank: "TrayIcon" opens tab 3, while the caption "Tray Icon" is unknown
// and opens tab 0.
INSTANTIATE_TEST_SUITE_P(
    LastOption, Opening,
    ::testing::Values(OpeningCase{"Missing", std::nullopt, 0, "generalPage", "General"},
                      OpeningCase{"TrayIcon", "TrayIcon", 3, "trayIconPage", "TrayIcon"},
                      OpeningCase{"Stations", "Stations", 1, "stationsPage", "Stations"},
                      OpeningCase{"Internet", "Internet", 5, "internetPage", "Internet"},
                      OpeningCase{"Unknown", "Weather", 0, "generalPage", "General"},
                      OpeningCase{"CaptionWithBlank", "Tray Icon", 0, "generalPage", "General"}),
    [](const auto& row) { return std::string(row.param.name); });

using Dialog = OptionsFixture;

TEST_F(Dialog, TabClickStoresThePageAtOnceEvenWhenCancelled) {
    Open();
    PickTab("Alert Filters");
    EXPECT_TRUE(dialog->alertFiltersPage->isVisible());
    EXPECT_FALSE(dialog->generalPage->isVisible());
    EXPECT_EQ(IniValue("LastOption"), "AlertFilters");
    Click(dialog->cancelButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniValue("LastOption"), "AlertFilters");
    EXPECT_FALSE(dialog->applyButton->isEnabled()) << "switching pages is no change";
}

// The first half presses OK with nothing changed, the second cancels with changes pending on four
// pages.
TEST_F(Dialog, OkOrCancelWithoutApplyWritesNothingButLastOption) {
    Store("AlertFilters", "hail");
    // Deliberately out of alphabetical order, so that a needless rewrite that sorted the list
    // would be noticed.
    WriteStationFile({Entry("B"), Entry("A")});
    Open();
    // Taken after Open(), because opening already writes LastOption.
    const QByteArray before = IniBytes();
    Click(dialog->okButton);
    EXPECT_EQ(IniBytes(), before);
    EXPECT_EQ(StationFileLines(), QStringList({Entry("B"), Entry("A")}));

    Open();
    Click(dialog->generalPage->retrieveAtStartupCheck);
    PickTab("Tray Alerts");
    Click(dialog->trayAlertsPage->displayTrayAlertCheck);
    PickTab("Stations");
    Pick(dialog->stationsPage->stationCombo, Entry("B"));
    PickTab("Internet");
    TypeInto(dialog->internetPage->proxyUserNameEdit, "someone");
    Click(dialog->cancelButton);
    QMap<QString, QString> after = IniOptions();
    // take() also removes the key, so the comparison below covers everything else in the section.
    // "Internet" was the last tab picked.
    EXPECT_EQ(after.take("LASTOPTION"), "Internet");
    QMap<QString, QString> expected{{"ALERTFILTERS", "hail"}};
    EXPECT_EQ(after, expected);
    EXPECT_EQ(StationFileLines(), QStringList({Entry("B"), Entry("A")}));
}

TEST_F(Dialog, ApplyIsEnabledOnlyByAChangeAndWritesOnlyThatPage) {
    Open();
    EXPECT_FALSE(dialog->applyButton->isEnabled());
    Click(dialog->generalPage->retrieveAtStartupCheck);
    EXPECT_TRUE(dialog->applyButton->isEnabled());
    Click(dialog->applyButton);
    EXPECT_FALSE(dialog->applyButton->isEnabled());
    // One tick writes all five values of the General page, but none of another page. The keys come
    // sorted from the map and upper-cased from IniOptions, hence the form of the expected list.
    QMap<QString, QString> written = IniOptions();
    written.remove("LASTOPTION");
    EXPECT_EQ(written.keys(), QStringList({"AUTOUPDATEINTERVAL", "PAUSE30SECONDSONSTARTUP",
                                           "RETRIEVEALERTSONSTARTUP", "STARTWITHWINDOWS",
                                           "STOREFILESINPROGRAMFOLDER"}));
    EXPECT_EQ(written.value("RETRIEVEALERTSONSTARTUP"), "False") << "it is on until unticked";
    EXPECT_EQ(StationFileLines(), QStringList{"<no file>"});
}

TEST_F(Dialog, PageFlagsAccumulateSoALaterApplySavesEarlierPagesAgain) {
    Open();
    Click(dialog->generalPage->retrieveAtStartupCheck);
    Click(dialog->applyButton);
    // Changes the value behind the dialog's back. The second Apply comes from Tray Alerts, yet it
    // puts "False" back, which shows that the General page is still marked for saving after the
    // first Apply.
    Store("RetrieveAlertsOnStartup", "changed elsewhere");
    PickTab("Tray Alerts");
    Click(dialog->trayAlertsPage->displayTrayAlertCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("RetrieveAlertsOnStartup"), "False");
    EXPECT_EQ(IniValue("DisplayTrayAlert"), "False");
}

// The hooks run in the middle of Apply and note which settings are already new. Each page saved by
// then shows its new value and each later one its old value, which reveals the order.
TEST_F(Dialog, ApplyRunsThePagesInItsFixedOrder) {
    Store("AlertFilters", "old");
    Store("DisplayTrayAlert", "True");
    Store("OnlyDownloadWhenConnected", "False");
    QStringList seen;
    auto read = [&](const char* key) {
        return IniOpenSave::ReadSetting(p.settings, "Options", key);
    };
    // Still sees the old filters, so General is applied before Alert Filters is saved.
    p.hooks.applyAutoUpdateInterval = [&](const QString& label) {
        seen << "general:" + label + " filters:" + read("AlertFilters");
    };
    // Sees new filters and the new Internet value, but the old tray alert value and no click
    // action: Tray Icon and Tray Alerts are saved after the station menu is rebuilt.
    p.hooks.rebuildStationMenu = [&] {
        seen << "stations:" + QString::number(p.stations.count) +
                    " filters:" + read("AlertFilters") +
                    " internet:" + read("OnlyDownloadWhenConnected") +
                    " trayalerts:" + read("DisplayTrayAlert") +
                    " click:" + read("SingleClickAction");
    };
    Open();
    // Changed in the reverse of the save order.
    PickTab("Tray Alerts");
    Click(dialog->trayAlertsPage->displayTrayAlertCheck);
    PickTab("Tray Icon");
    Pick(dialog->trayIconPage->doubleClickCombo, "Visit Brightfold");
    PickTab("Alert Filters");
    TypeInto(dialog->alertFiltersPage->filterWordEdit, "new");
    Click(dialog->alertFiltersPage->addWordButton);
    PickTab("Internet");
    Click(dialog->internetPage->onlyWhenConnectedCheck);
    PickTab("Stations");
    // Queued before the click, so that it can run while the click is still being handled by the
    // modal dialog it opened.
    CloseNextModal();
    Click(dialog->stationsPage->addStationButton);
    PickTab("General");
    Pick(dialog->generalPage->autoUpdateIntervalCombo, "Every hour");
    Click(dialog->applyButton);
    // The count is 0 because the station search was cancelled. The added word follows the stored
    // one after five bars: "old" and "new" give "old|||||new".
    EXPECT_EQ(seen, QStringList({"general:Every hour filters:old",
                                 "stations:0 filters:old|||||new internet:True "
                                 "trayalerts:True click:"}));
    EXPECT_EQ(IniValue("DisplayTrayAlert"), "False");
    EXPECT_EQ(IniValue("DoubleClickAction"), "Visit Brightfold");
    EXPECT_EQ(p.trayActions.doubleClickAction, "Visit Brightfold");
}

TEST_F(Dialog, OkAppliesPendingChangesThenCloses) {
    Open();
    PickTab("Tray Alerts");
    Click(dialog->trayAlertsPage->displayTrayAlertCheck);
    Click(dialog->okButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniValue("DisplayTrayAlert"), "False");
}

// A text box and an Enter key to press in it. The box is a pointer to member because the rows are
// built before any dialog exists.
struct TextBoxEnter {
    const char* name;
    QLineEdit* InternetPage::*box;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterInATextBox : public OptionsFixture,
                        public ::testing::WithParamInterface<TextBoxEnter> {};

TEST_P(EnterInATextBox, DoesNotCloseTheDialog) {
    Open();
    PickTab("Internet");
    QLineEdit* box = dialog->internetPage->*GetParam().box;
    TypeInto(box, "someone");
    // Return and the keypad's Enter are different key codes in Qt, so each needs its own row.
    QTest::keyClick(box, GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(box->text(), "someone");
    EXPECT_TRUE(dialog->applyButton->isEnabled()) << "nothing was applied";
    // OK must remain the default button; taking that role away would be another way to keep the
    // dialog open.
    EXPECT_TRUE(dialog->okButton->isDefault());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EnterInATextBox,
    ::testing::Values(TextBoxEnter{"UsernameReturn", &InternetPage::proxyUserNameEdit,
                                   Qt::Key_Return, Qt::NoModifier},
                      TextBoxEnter{"PasswordKeypadEnter", &InternetPage::proxyPasswordEdit,
                                   Qt::Key_Enter, Qt::KeypadModifier}),
    [](const auto& row) { return std::string(row.param.name); });

// A button, the key pressed on it and the outcome. The button is a pointer to member, resolved
// against the open dialog in the test.
struct ButtonKey {
    const char* name;
    QPushButton* OptionsDialog::*button;
    Qt::Key key;
    bool staysOpen;
    bool stored;  // the pending change reaches the settings
};

class KeyOnAFocusedButton : public OptionsFixture,
                            public ::testing::WithParamInterface<ButtonKey> {};

// OK is the default button, so Return on a focused Cancel must not reach it: a pending change is
// there to show whether it was saved.
TEST_P(KeyOnAFocusedButton, PressesThatButton) {
    const ButtonKey& c = GetParam();
    Open();
    PickTab("Tray Alerts");
    Click(dialog->trayAlertsPage->displayTrayAlertCheck);
    // The raw pointer is needed because unique_ptr offers no ->* operator.
    QPushButton* button = dialog.get()->*c.button;
    button->setFocus();
    QTest::keyClick(button, c.key);
    EXPECT_EQ(dialog->isVisible(), c.staysOpen);
    // An open dialog has no result yet, so the Apply row skips this. The closed dialog can still
    // be asked, as the fixture keeps the object until Close().
    if (!c.staysOpen) EXPECT_EQ(dialog->result(), c.stored ? QDialog::Accepted : QDialog::Rejected);
    // After Cancel the key was never written, and IniValue gives an empty string for a missing
    // key.
    EXPECT_EQ(IniValue("DisplayTrayAlert"), c.stored ? "False" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KeyOnAFocusedButton,
    ::testing::Values(
        ButtonKey{"CancelReturn", &OptionsDialog::cancelButton, Qt::Key_Return, false, false},
        ButtonKey{"CancelSpace", &OptionsDialog::cancelButton, Qt::Key_Space, false, false},
        ButtonKey{"OkReturn", &OptionsDialog::okButton, Qt::Key_Return, false, true},
        ButtonKey{"ApplyReturn", &OptionsDialog::applyButton, Qt::Key_Return, true, true}),
    [](const auto& row) { return std::string(row.param.name); });

// The address goes to the fake opener, which records it; only its end is compared.
TEST_F(Dialog, HelpOpensTheSupportPageAndTheDialogStays) {
    p.addresses.makerSiteUrl = "http://maker.test";
    Open();
    Click(dialog->helpButton);
    ASSERT_EQ(t.urls.opened.size(), 1);
    EXPECT_TRUE(t.urls.opened[0].endsWith("/Forum")) << t.urls.opened[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

// PickTab finds tabs by these captions, so a changed caption also breaks the tests that use it.
TEST_F(Dialog, CaptionTabsAndButtons) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Options - Stormbell Alerts");
    QStringList tabs;
    for (int i = 0; i < dialog->tabs->count(); ++i) tabs << dialog->tabs->tabText(i);
    EXPECT_EQ(tabs, QStringList({"General", "Stations", "Alert Filters", "Tray Icon", "Tray Alerts",
                                 "Internet"}));
    EXPECT_EQ(dialog->okButton->text(), "OK");
    EXPECT_EQ(dialog->cancelButton->text(), "Cancel");
    EXPECT_EQ(dialog->applyButton->text(), "Apply");
    EXPECT_EQ(dialog->helpButton->text(), "Help");
}

}  // namespace
