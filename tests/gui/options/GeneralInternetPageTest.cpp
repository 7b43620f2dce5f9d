/*
 * Checks the General and Internet pages from the click to the place where each value ends up: the
 * INI file, the autostart entry, the station file, the secret store and the live program state.
 * The Page() helpers open the dialog on first use, so whatever a page should load must be set up
 * before the first Page() call, and a test that wants a fresh load calls Close or Open in between.
 * The login tests follow the password between the secret store and an older scrambled copy in the
 * settings. The last suite checks that scrambling by itself, without a dialog.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "OptionsFixture.h"
#include "options/GeneralPage.h"
#include "options/InternetPage.h"
#include "options/ProxySecret.h"
#include "options/Scramble.h"
#include "platform/PlatformWords.h"
#include "platform/UserNames.h"
#include "support/TestFiles.h"

using namespace sb;
using namespace sb::test;

namespace {

class GeneralPageTest : public OptionsFixture {
protected:
    // Opens the dialog on the first call and returns the same page afterwards. Stored values
    // changed between two calls are not picked up unless the dialog was closed.
    GeneralPage& Page() {
        if (!dialog) Open();
        return *dialog->generalPage;
    }
    QStringList intervals;
    // The hook notes each label it is given and also writes it to the live interval, from which
    // the page selects its entry when it loads.
    void SetUp() override {
        p.hooks.applyAutoUpdateInterval = [this](const QString& label) {
            intervals << label;
            p.trayActions.autoUpdateInterval = label;
        };
    }
};

TEST_F(GeneralPageTest, StartWithWindowsWritesAndRemovesTheAutostartEntry) {
    EXPECT_FALSE(Page().startAtLoginCheck->isChecked());
    Click(Page().startAtLoginCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("StartWithWindows"), "True");
    const QString entry = AutostartEntry();
    // The path is compared in its quoted form, as the desktop entry format asks for in Exec lines.
    EXPECT_TRUE(
        entry.contains("Exec=" + platform::QuoteDesktopExec(AutostartCommand(p.programFolder))))
        << entry.toStdString();
    Click(Page().startAtLoginCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("StartWithWindows"), "False");
    // An empty text means that the entry is gone, not merely switched off.
    EXPECT_EQ(AutostartEntry(), "");
}

// Runs once for each way a desktop entry can be present and yet switched off. The parameter is the
// line that does so, added to an otherwise normal entry.
class SwitchedOffAutostart : public GeneralPageTest,
                             public ::testing::WithParamInterface<const char*> {
protected:
    void WriteEntry(const QByteArray& text) {
        const QString path = root + "/config/autostart/StormbellAlerts.desktop";
        // QFile creates the file but not its folders, so the autostart folder has to exist before
        // the open.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

// The setting says True while the entry is switched off, and the entry wins. Ticking the box must
// repair the user's own entry instead of replacing it with a new one.
TEST_P(SwitchedOffAutostart, ShowsClearAndCheckingItSwitchesTheUsersEntryBackOn) {
    Store("StartWithWindows", "True");
    // The name is one the user chose and the path is outdated: the first has to survive Apply, the
    // second has to be replaced.
    WriteEntry(QByteArray("[Desktop Entry]\nName=My storm watch\nExec=/old/SBAlerts\n") +
               GetParam() + "\n");
    EXPECT_FALSE(Page().startAtLoginCheck->isChecked());
    Click(Page().startAtLoginCheck);
    Click(dialog->applyButton);
    const QString entry = AutostartEntry();
    EXPECT_TRUE(entry.contains("\nName=My storm watch\n")) << entry.toStdString();
    const QString command = AutostartCommand(p.programFolder);
    // The line breaks on both sides pin the whole line, so an Exec line with leftovers of the old
    // path would not match.
    EXPECT_TRUE(entry.contains("\nExec=" + platform::QuoteDesktopExec(command) + "\n"))
        << entry.toStdString();
    EXPECT_EQ(autostart.Command(), command);
    // Opened again so that the box shows what was read from the entry and not the click made
    // above.
    Open();
    EXPECT_TRUE(Page().startAtLoginCheck->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Keys, SwitchedOffAutostart,
                         ::testing::Values("Hidden=true", "X-GNOME-Autostart-enabled=false"),
                         [](const auto& row) {
                             // Named by position because the values contain "=" and "-", which
                             // GoogleTest does not allow in test names. A third value would need
                             // its own name here, since names must be unique.
                             return std::string(row.index == 0 ? "Hidden" : "GnomeDisabled");
                         });

// The box follows the autostart entry alone. A stored True without an entry shows clear, and an
// entry shows ticked even though its command points to another path.
TEST_F(GeneralPageTest, StoredStartWithWindowsWithoutTheEntryShowsClear) {
    Store("StartWithWindows", "True");
    EXPECT_FALSE(Page().startAtLoginCheck->isChecked());
    Close();
    autostart.Enable("/somewhere/SBAlerts");
    EXPECT_TRUE(Page().startAtLoginCheck->isChecked());
}

TEST_F(GeneralPageTest, StartupChoicesAndIntervalAreLoadedAndSaved) {
    Store("RetrieveAlertsOnStartup", "True");
    Store("Pause30SecondsOnStartup", "true");
    EXPECT_TRUE(Page().retrieveAtStartupCheck->isChecked());
    EXPECT_FALSE(Page().pauseBeforeRetrievingCheck->isChecked())
        << "only the exact word True checks it";
    // No interval was set up, so this is the default. The two lines below pin the first and the
    // last of the eleven entries.
    EXPECT_EQ(Page().autoUpdateIntervalCombo->currentText(), "Every 15 minutes");
    EXPECT_EQ(Page().autoUpdateIntervalCombo->itemText(0), "Never");
    EXPECT_EQ(Page().autoUpdateIntervalCombo->itemText(10), "Every 5 hours");
    // The lower-case "true" left this box clear, so one click ticks it, and it is saved in the
    // exact form "True".
    Click(Page().pauseBeforeRetrievingCheck);
    Pick(Page().autoUpdateIntervalCombo, "Never");
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("Pause30SecondsOnStartup"), "True");
    EXPECT_EQ(IniValue("AutoUpdateInterval"), "Never");
    EXPECT_EQ(intervals, QStringList{"Never"});
}

// An unknown label must not be replaced by a neighbouring entry: index -1 leaves the combo box
// without a selection.
TEST_F(GeneralPageTest, AnIntervalNotInTheListLeavesNoSelection) {
    p.trayActions.autoUpdateInterval = "Every fortnight";
    EXPECT_EQ(Page().autoUpdateIntervalCombo->currentIndex(), -1);
}

TEST_F(GeneralPageTest, AProgramFolderThatCannotBeWrittenIsNotOffered) {
    // isVisibleTo asks whether the box would show if the dialog did, so the answer depends on the
    // box and not on the state of the window.
    EXPECT_TRUE(Page().userFilesInProgramFolderCheck->isVisibleTo(dialog.get()))
        << "a folder the user can write";
    // Closed so that the next Page() call judges the new program folder. The dialog already open
    // was built for the old one.
    Close();
    test::WriteAll(root + "/not-a-folder", "x");  // a folder inside a file: even root cannot
    p.programFolder = root + "/not-a-folder/program";
    EXPECT_FALSE(Page().userFilesInProgramFolderCheck->isVisibleTo(dialog.get()));
}

TEST_F(GeneralPageTest, SwitchingToTheProgramFolderMovesTheStationsAlongAndAsksForARestart) {
    WriteStationFile({Entry("Dallas")});
    // Kept now because Apply changes userFolder, and the old place is checked again below.
    const QString before = p.userFiles.userFolder;
    Click(Page().userFilesInProgramFolderCheck);
    Click(dialog->applyButton);
    // In INI mode the folder is named after the INI file's user, here "Default".
    const QString expected = p.programFolder + "/Users/Default";
    EXPECT_EQ(p.userFiles.userFolder, expected);
    EXPECT_TRUE(p.userFiles.filesInProgramFolder);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(IniValue("StoreFilesInProgramFolder"), "True");
    EXPECT_EQ(StationFileLines(), QStringList{Entry("Dallas")}) << "stations left behind";
    // The stations are copied, not moved: the old folder keeps its file.
    EXPECT_TRUE(QFileInfo::exists(before + "/CityCode.cmb"));
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, kRestartForProgramFolder);
    EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::Information);

    // Any later Apply repeats the message while the box differs from the start layout.
    Pick(Page().autoUpdateIntervalCombo, "Every hour");
    Click(dialog->applyButton);
    ASSERT_EQ(t.prompts.shown.size(), 2);
}

// With a station file on both sides, the one in the target folder wins. "Old" is neither copied
// over it nor added to it.
TEST_F(GeneralPageTest, AStationFileInTheNewFolderIsNeverOverwritten) {
    WriteStationFile({Entry("Old")});
    const QString target = p.programFolder + "/Users/Default";
    QDir().mkpath(target);
    {
        // The inner block closes the file at its end, which writes the buffered text to disk
        // before Apply looks at the folder.
        QFile file(target + "/CityCode.cmb");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Entry("Kept").toUtf8() + "\r\n");
    }
    Click(Page().userFilesInProgramFolderCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(StationFileLines(), QStringList{Entry("Kept")});
}

TEST_F(GeneralPageTest, SwitchingBackToTheHomeFolderAsksForARestart) {
    // Set before the first Page() call, so the dialog starts as if the files were already kept in
    // the program folder.
    p.userFiles.filesInProgramFolder = true;
    EXPECT_TRUE(Page().userFilesInProgramFolderCheck->isChecked());
    Click(Page().userFilesInProgramFolderCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(p.userFiles.userFolder, platform::AppDataFolder() + "/StormbellAlerts");
    ASSERT_EQ(t.prompts.shown.size(), 1);
    // This direction has its own message, with wording taken from the platform words, unlike the
    // fixed text for the move into the program folder.
    EXPECT_EQ(t.prompts.shown[0].text, platform::TranslatedPlatformWords().restartForUserFiles);
}

// What counts is the state of the box at Apply compared with the start, not that it was clicked.
// Two clicks lead back to the start, so there is nothing to restart for.
TEST_F(GeneralPageTest, BoxTickedAndClearedAgainShowsNoMessage) {
    Click(Page().userFilesInProgramFolderCheck);
    Click(Page().userFilesInProgramFolderCheck);
    Click(dialog->applyButton);
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_FALSE(p.userFiles.filesInProgramFolder);
}

class InternetPageTest : public OptionsFixture {
protected:
    // Opens the dialog directly on the Internet tab. On a page behind another tab, the isVisible
    // checks of the tests below would fail.
    InternetPage& Page() {
        if (!dialog) {
            Store("LastOption", "Internet");
            Open();
        }
        return *dialog->internetPage;
    }
};

// Each character is raised by its position, counted from 1: a+1, b+2, c+3 gives "bdf". The
// settings hold that form, while the running program gets the plain name.
TEST_F(InternetPageTest, UserNameIsStoredScrambledAndShownPlain) {
    TypeInto(Page().proxyUserNameEdit, "abc");
    EXPECT_TRUE(dialog->applyButton->isEnabled());
    Click(Page().onlyWhenConnectedCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("ProxyUsername"), "bdf");
    EXPECT_EQ(IniValue("OnlyDownloadWhenConnected"), "True");
    EXPECT_EQ(p.proxy.userName, "abc");
    // A fresh dialog has to read the name back from the settings, which runs the scrambling in
    // reverse.
    Close();
    EXPECT_EQ(Page().proxyUserNameEdit->text(), "abc");
    EXPECT_TRUE(Page().onlyWhenConnectedCheck->isChecked());
}

TEST_F(InternetPageTest, AUserNameTheSchemeCannotHoldIsRefusedWithAMessage) {
    Store("ProxyUsername", "bdf");
    TypeInto(Page().proxyUserNameEdit, QString("xxxxx") + QChar(250));  // 250 + 6 passes 255
    Click(dialog->applyButton);
    // The earlier name stays in place: a refused name neither overwrites nor clears it.
    EXPECT_EQ(IniValue("ProxyUsername"), "bdf");
    ASSERT_FALSE(t.prompts.shown.isEmpty());
    EXPECT_EQ(t.prompts.shown[0].text, kUserNameNotStorableMessage);
}

TEST_F(InternetPageTest, AStoredNameThatCannotBeUnscrambledShowsEmpty) {
    Store("ProxyUsername", "a\x01");  // the second code, 1 - 2, falls below 0
    EXPECT_EQ(Page().proxyUserNameEdit->text(), "");
}

TEST_F(InternetPageTest, PasswordBoxShowsAStarPerCharacter) {
    TypeInto(Page().proxyPasswordEdit, "pw");
    EXPECT_EQ(Page().proxyPasswordEdit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Page().proxyPasswordEdit->displayText(), "**");
    EXPECT_TRUE(dialog->applyButton->isEnabled());
}

// Follows the password through replacing and removing. The settings keep an empty ProxyPassword
// key, and the text itself goes only to the secret store and the live proxy login.
TEST_F(InternetPageTest, PasswordGoesToTheSecretStoreAndNeverToTheSettings) {
    t.secrets.secrets.insert(proxysecret::kPasswordKey, "old pw");
    EXPECT_EQ(Page().proxyPasswordEdit->text(), "old pw");
    EXPECT_TRUE(Page().passwordUnreadNote->isHidden());
    Page().proxyPasswordEdit->clear();
    TypeInto(Page().proxyPasswordEdit, "s3cret pw");
    Click(dialog->applyButton);
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "s3cret pw");
    EXPECT_EQ(p.proxy.password, "s3cret pw");
    // Makes sure that the key exists, so that the empty value below is a written one and not a
    // missing key.
    EXPECT_TRUE(IniOptions().contains("PROXYPASSWORD"));
    EXPECT_EQ(IniValue("ProxyPassword"), "");
    // Searches the raw bytes of the file, so the password would be found under any key.
    EXPECT_FALSE(IniBytes().contains("s3cret")) << "the password reached the settings file";

    // An emptied box at Apply means removal: the entry disappears from the store instead of
    // staying with an empty password.
    Page().proxyPasswordEdit->clear();
    Click(dialog->applyButton);
    EXPECT_FALSE(t.secrets.secrets.contains(proxysecret::kPasswordKey));
    EXPECT_TRUE(t.prompts.shown.isEmpty()) << "removing an entry is no failure";
}

TEST_F(InternetPageTest, WithoutASecretServiceTheUserIsToldAndNothingIsStored) {
    t.secrets.failing = true;
    TypeInto(Page().proxyPasswordEdit, "s3cret pw");
    Click(dialog->applyButton);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, proxysecret::kNoSecretServiceMessage);
    EXPECT_FALSE(IniBytes().contains("s3cret"));
    // nullopt rather than an empty text: the store could not be read, so nothing is known about a
    // saved password.
    EXPECT_EQ(SavedProxyPassword(t.secrets), std::nullopt);
}

// A read that failed says nothing of what is stored: only a password the user typed
// replaces the stored one, and the scrambled copy of an older version, if any.
struct UnreadCase {
    const char* name;
    const char* olderCopy;  // kept scrambled in the settings by an older version; "" for none
};

class UnreadPassword : public InternetPageTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadPassword, IsKeptUntilTheUserTypesOne) {
    // Both copies fit the scheme, so the optional holds a value. An empty text scrambles to an
    // empty text, which is how the first row ends up without a stored copy.
    const QString scrambled = *scramble::ScrambleText(QString::fromLatin1(GetParam().olderCopy));
    if (!scrambled.isEmpty()) Store("ProxyPassword", scrambled);
    t.secrets.secrets.insert(proxysecret::kPasswordKey, "old pw");
    // Makes only the reads fail. Writing still works, which the second half of the test needs.
    t.secrets.readFailing = true;
    EXPECT_EQ(Page().proxyPasswordEdit->text(), "");
    EXPECT_TRUE(Page().passwordUnreadNote->isVisible());
    EXPECT_EQ(Page().passwordUnreadNote->text(), kPasswordUnreadNote);

    // Changes something else on the page so that Apply saves it with the password box still empty.
    // That emptiness comes from the failed read and must not be taken as a wish to remove the
    // password.
    Click(Page().onlyWhenConnectedCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("OnlyDownloadWhenConnected"), "True");
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "old pw");
    EXPECT_EQ(IniValue("ProxyPassword"), scrambled);
    EXPECT_TRUE(t.prompts.shown.isEmpty());

    // Typing makes the user's intention known, so this Apply replaces the stored password and
    // clears the older copy as well.
    TypeInto(Page().proxyPasswordEdit, "new pw");
    Click(dialog->applyButton);
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "new pw");
    EXPECT_EQ(p.proxy.password, "new pw");
    EXPECT_EQ(IniValue("ProxyPassword"), "");
}

INSTANTIATE_TEST_SUITE_P(Copies, UnreadPassword,
                         ::testing::Values(UnreadCase{"OnlyInTheSecretStore", ""},
                                           UnreadCase{"AlsoScrambledInTheSettings", "legacy"}),
                         [](const auto& row) { return std::string(row.param.name); });

// An older version kept the password scrambled in the settings: the next Apply moves it.
TEST_F(InternetPageTest, AScrambledPasswordMovesIntoTheSecretStore) {
    Store("ProxyPassword", *scramble::ScrambleText("legacy"));
    // The secret store has no entry here, so the box is filled from the scrambled copy.
    EXPECT_EQ(Page().proxyPasswordEdit->text(), "legacy");
    Click(Page().onlyWhenConnectedCheck);  // any change enables Apply
    Click(dialog->applyButton);
    EXPECT_EQ(t.secrets.secrets.value(proxysecret::kPasswordKey), "legacy");
    EXPECT_EQ(IniValue("ProxyPassword"), "");
}

// Until the secret store holds the password, the older copy is the only one there is.
TEST_F(InternetPageTest, AScrambledPasswordStaysWhenTheSecretStoreRefusesIt) {
    const QString scrambled = *scramble::ScrambleText("legacy");
    Store("ProxyPassword", scrambled);
    t.secrets.failing = true;
    TypeInto(Page().proxyPasswordEdit, "newer");
    Click(dialog->applyButton);
    // The typed password is not saved anywhere, yet the older one must survive. The scrambled copy
    // may be cleared only after the store has accepted a password.
    EXPECT_EQ(IniValue("ProxyPassword"), scrambled);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, proxysecret::kNoSecretServiceMessage);
}

// Calls the loading routine directly, without a dialog, as it has to work before any page exists.
TEST_F(InternetPageTest, StartUpLoadsTheSavedLoginAndNoPasswordWithoutAService) {
    Store("ProxyUsername", "bdf");
    t.secrets.secrets.insert(proxysecret::kPasswordKey, "pw");
    proxysecret::LoadProxyCredentials(p.settings, *p.seams.secrets, p.proxy);
    EXPECT_EQ(p.proxy.userName, "abc");
    EXPECT_EQ(p.proxy.password, "pw");
    t.secrets.failing = true;
    // Loads again into the same login, which still holds "pw". A failed read must clear that
    // password, not leave it standing.
    proxysecret::LoadProxyCredentials(p.settings, *p.seams.secrets, p.proxy);
    EXPECT_EQ(p.proxy.password, "");
    NoSecretService none;
    EXPECT_EQ(SavedProxyPassword(none), std::nullopt);
}

struct ScrambleCase {
    const char* name;
    QString plain;
    // nullopt marks a text that must be refused as a whole; no partly scrambled text is returned.
    std::optional<QString> scrambled;
};

class ScrambleForm : public ::testing::TestWithParam<ScrambleCase> {};

TEST_P(ScrambleForm, KeepsTheStoredFormAndRefusesWhatItCannotHold) {
    const ScrambleCase& c = GetParam();
    EXPECT_EQ(scramble::ScrambleText(c.plain), c.scrambled);
    // A refused text has no stored form, so only the other rows are turned back and compared.
    if (c.scrambled) {
        EXPECT_EQ(scramble::UnscrambleText(*c.scrambled), c.plain);
    }
}

// The limit is 255 after adding the position. Code 250 fits in first place (250 + 1 = 251) but not
// in sixth (250 + 6 = 256). In the last row the fourth character still fits (233 + 4 = 237), while
// the euro sign lies far above a single byte and makes the whole text fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScrambleForm,
    ::testing::Values(ScrambleCase{"Letters", "abc", "bdf"}, ScrambleCase{"Empty", "", ""},
                      ScrambleCase{"HighButFits", QString(QChar(250)), QString(QChar(251))},
                      ScrambleCase{"PassesTheTop", "xxxxx" + QString(QChar(250)), std::nullopt},
                      ScrambleCase{"OutsideSingleByte", "caf\u00e9\u20ac", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
