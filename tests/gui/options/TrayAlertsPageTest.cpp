/*
 * Checks how the tray alert settings are read into the page and written back: the balloon, the
 * sound and its level, the repeat and reading aloud. The fixture lays out a sound folder, tests
 * store their options, and the first use of the page opens the dialog on them. Clicks and picks
 * then change the controls, and Apply writes the settings file that is compared at the end. Sound
 * and speech go through fakes, which record what was played and how often an engine was asked for.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "OptionsFixture.h"
#include "options/TrayAlertsPage.h"

using namespace sb;
using namespace sb::test;

namespace {

class TrayAlertsPageTest : public OptionsFixture {
protected:
    // Two wave files and one text file, so that a listing has something to leave out. Four bytes
    // of content are enough, because the tests look at which path is played and not at the audio.
    // A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        QDir().mkpath(root + "/Sounds");
        for (const char* name : {"Alpha.wav", "Bravo.wav", "notes.txt"}) {
            QFile file(root + "/Sounds/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("RIFF");
        }
    }
    // The dialog opens on the first call, so options, extra sound files and the state of the
    // speech fake have to be in place before it.
    TrayAlertsPage& Page() {
        if (!dialog) {
            Store("LastOption", "TrayAlerts");
            Open();
        }
        return *dialog->trayAlertsPage;
    }
    QStringList Items() {
        QStringList items;
        for (int i = 0; i < Page().soundCombo->count(); ++i)
            items << Page().soundCombo->itemText(i);
        return items;
    }
};

// A stored value of nullopt means that the key is not written at all, which is different from
// writing an empty one.
struct BalloonCase {
    const char* name;
    std::optional<QString> stored;
    bool checked;
};

class BalloonSetting : public TrayAlertsPageTest,
                       public ::testing::WithParamInterface<BalloonCase> {};

TEST_P(BalloonSetting, OnlyTheExactWordFalseClearsTheBox) {
    if (GetParam().stored) Store("DisplayTrayAlert", *GetParam().stored);
    EXPECT_EQ(Page().displayTrayAlertCheck->isChecked(), GetParam().checked);
    // Two clicks return the box to its first state but still count as an edit, so Apply writes the
    // value as the page understood it. Stored "false" in small letters, for example, reads as
    // checked and comes back as "True".
    Click(Page().displayTrayAlertCheck);
    Click(Page().displayTrayAlertCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("DisplayTrayAlert"), GetParam().checked ? "True" : "False");
}

INSTANTIATE_TEST_SUITE_P(Values, BalloonSetting,
                         ::testing::Values(BalloonCase{"Missing", std::nullopt, true},
                                           BalloonCase{"False", "False", false},
                                           BalloonCase{"LowerCaseFalse", "false", true},
                                           BalloonCase{"True", "True", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The stored value is a file name with its extension, while the list shows the bare name:
// Bravo.wav selects Bravo. notes.txt must not appear, and "(None)" stands ahead of the sorted
// names.
TEST_F(TrayAlertsPageTest, ListsTheSoundsByNameSortedAndSelectsTheStoredOne) {
    Store("TrayAlertSound", "Bravo.wav");
    EXPECT_EQ(Items(), QStringList({"(None)", "Alpha", "Bravo"}));
    EXPECT_EQ(Page().soundCombo->currentText(), "Bravo");
    EXPECT_TRUE(Page().previewSoundButton->isEnabled());
}

// Bravo.wav exists in the program's folder and in the user's, yet is listed once and played from
// the user's folder. Aardvark.wav exists in the user's folder alone, so its entry proves that the
// two folders are merged.
TEST_F(TrayAlertsPageTest, TheUsersOwnSoundsAreListedAndPlayedFromTheirFolder) {
    const QString own = p.userFiles.userFolder + "/Sounds";
    ASSERT_TRUE(QDir().mkpath(own));
    for (const char* name : {"Aardvark.wav", "Bravo.wav"}) {
        QFile file(own + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    Store("TrayAlertSound", "Aardvark.wav");
    EXPECT_EQ(Items(), QStringList({"(None)", "Aardvark", "Alpha", "Bravo"})) << "each name once";
    Click(Page().previewSoundButton);
    Pick(Page().soundCombo, "Bravo");
    Click(Page().previewSoundButton);
    EXPECT_EQ(t.sound.played, QStringList({own + "/Aardvark.wav", own + "/Bravo.wav"}))
        << "the user's copy comes first";
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("TrayAlertSound"), "Bravo.wav") << "stored by file name, as always";
}

TEST_F(TrayAlertsPageTest, PreviewPlaysTheChosenFileEachTime) {
    Store("TrayAlertSound", "Alpha.wav");
    Click(Page().previewSoundButton);
    Click(Page().previewSoundButton);
    // Builds a list that holds the same path twice, one for each click.
    EXPECT_EQ(t.sound.played, QStringList(2, root + "/Sounds/Alpha.wav"));
    EXPECT_GE(t.sound.stops, 2) << "each preview starts from the beginning";
    EXPECT_FALSE(dialog->applyButton->isEnabled()) << "a preview is no change";
}

TEST_F(TrayAlertsPageTest, PickingNoneDisablesPreviewAndIsStored) {
    Store("TrayAlertSound", "Alpha.wav");
    Pick(Page().soundCombo, "(None)");
    EXPECT_FALSE(Page().previewSoundButton->isEnabled());
    EXPECT_TRUE(dialog->applyButton->isEnabled());
    Click(dialog->applyButton);
    // The choice is stored as the literal text "(None)", not as an empty value or a missing key.
    EXPECT_EQ(IniValue("TrayAlertSound"), "(None)");
}

TEST_F(TrayAlertsPageTest, AStoredSoundThatIsGoneShowsNoneAndIsReplacedOnApply) {
    Store("TrayAlertSound", "Gone.wav");
    EXPECT_EQ(Page().soundCombo->currentText(), "(None)");
    EXPECT_FALSE(Page().previewSoundButton->isEnabled());
    // An unrelated edit triggers the save, and that save replaces the stale file name with what
    // the list shows.
    Click(Page().displayTrayAlertCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("TrayAlertSound"), "(None)");
}

// Unlike a file that is gone, this one exists but is not offered in the list. That gives no
// selection instead of "(None)", and saving the page stores an empty value.
TEST_F(TrayAlertsPageTest, AStoredFileThatIsNoWaveLeavesNoSelection) {
    Store("TrayAlertSound", "notes.txt");
    EXPECT_EQ(Page().soundCombo->currentIndex(), -1);
    Click(Page().displayTrayAlertCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("TrayAlertSound"), "");
}

TEST_F(TrayAlertsPageTest, NoSoundsFolderOffersNoneOnly) {
    // The folder made in SetUp() is removed before the page first opens, so the list is built
    // without it.
    QDir(root + "/Sounds").removeRecursively();
    EXPECT_EQ(Items(), QStringList{"(None)"});
}

// Two options decide what is shown: the level itself and, when that is missing, whether a sound
// has been stored. shown is the text expected when the page opens.
struct SoundLevelCase {
    const char* name;
    std::optional<QString> sound;
    std::optional<QString> stored;
    QString shown;
};

class SoundLevelChoice : public TrayAlertsPageTest,
                         public ::testing::WithParamInterface<SoundLevelCase> {};

TEST_P(SoundLevelChoice, ShowsTheStoredChoiceAndStoresThePickedOne) {
    if (GetParam().sound) Store("TrayAlertSound", *GetParam().sound);
    if (GetParam().stored) Store("AlertSoundLevel", *GetParam().stored);
    QComboBox* combo = Page().soundLevelCombo;
    EXPECT_EQ(combo->currentText(), GetParam().shown);
    ASSERT_EQ(combo->count(), 3);
    // In the ExtremeOnly row this picks the entry that is already selected; Apply must come on
    // even then.
    Pick(combo, "Extreme alerts only");
    EXPECT_TRUE(dialog->applyButton->isEnabled());
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("AlertSoundLevel"), "Extreme alerts only");
}

// With neither option stored the page shows "Severe and extreme alerts". A stored sound without a
// level gives "All new alerts", and so does a stored level that matches no entry, such as "Loud
// ones".
INSTANTIATE_TEST_SUITE_P(
    Stored, SoundLevelChoice,
    ::testing::Values(
        SoundLevelCase{"NothingStored", std::nullopt, std::nullopt, "Severe and extreme alerts"},
        SoundLevelCase{"ASoundChosenBeforeTheLevel", "Alpha.wav", std::nullopt, "All new alerts"},
        SoundLevelCase{"Unknown", "Alpha.wav", "Loud ones", "All new alerts"},
        SoundLevelCase{"ExtremeOnly", std::nullopt, "Extreme alerts only", "Extreme alerts only"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RepeatCase {
    const char* name;
    std::optional<QString> stored;
    bool checked;
};

class RepeatSetting : public TrayAlertsPageTest,
                      public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatSetting, TheRepeatIsOnUntilSwitchedOff) {
    if (GetParam().stored) Store("RepeatAlertSound", *GetParam().stored);
    EXPECT_EQ(Page().repeatSoundCheck->isChecked(), GetParam().checked);
    // One click flips the box, so the stored word is the opposite of the state at opening: a
    // missing key shows as on and is written as "False".
    Click(Page().repeatSoundCheck);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("RepeatAlertSound"), GetParam().checked ? "False" : "True");
}

INSTANTIATE_TEST_SUITE_P(Values, RepeatSetting,
                         ::testing::Values(RepeatCase{"Missing", std::nullopt, true},
                                           RepeatCase{"False", "False", false},
                                           RepeatCase{"True", "True", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TrayAlertsPageTest, WithNothingStoredTheBuiltInSirenIsChosen) {
    QFile siren(root + "/Sounds/Siren.wav");
    ASSERT_TRUE(siren.open(QIODevice::WriteOnly));
    siren.write("RIFF");
    // Closed here because the object stays in scope while the page opens; closing writes out the
    // buffered bytes first.
    siren.close();
    EXPECT_EQ(Page().soundCombo->currentText(), "Siren");
    EXPECT_TRUE(Page().displayTrayAlertCheck->isChecked());
}

// checkedAtOpen is the stored choice and not always what the box shows: without an engine the box
// is unchecked even when the choice is on. enabledAfterClick also decides whether the note is
// expected, since it shows exactly when the box is disabled.
struct SpeechCase {
    const char* name;
    std::optional<QString> stored;
    bool engine;
    bool checkedAtOpen;
    bool enabledAfterClick;
    std::optional<QString> storedAfterApply;  // nullopt: not stored
};

class SpeechSetting : public TrayAlertsPageTest,
                      public ::testing::WithParamInterface<SpeechCase> {};

// The engine is asked for only when reading aloud is on; without one the box is disabled
// with a note, and the stored choice stays.
TEST_P(SpeechSetting, FollowsTheStoredChoiceAndTheEngine) {
    const SpeechCase& c = GetParam();
    if (c.stored) Store("SpeakAlerts", *c.stored);
    t.speech.available = c.engine;
    EXPECT_EQ(Page().speakCheck->isChecked(), c.checkedAtOpen && c.engine);
    // Read before the click, so it counts the questions asked by opening the page alone: one if
    // reading aloud is stored as on, otherwise none.
    EXPECT_EQ(t.speech.availabilityQuestions, c.checkedAtOpen ? 1 : 0);
    // With the choice on and no engine the box is already disabled here, so there is nothing to
    // click.
    if (Page().speakCheck->isEnabled()) Click(Page().speakCheck);
    EXPECT_EQ(Page().speakCheck->isEnabled(), c.enabledAfterClick);
    EXPECT_EQ(Page().noSpeechNote->isVisible(), !c.enabledAfterClick);
    // Another edit, so the page is saved in every case.
    Click(Page().displayTrayAlertCheck);
    Click(Page().displayTrayAlertCheck);
    Click(dialog->applyButton);
    const QMap<QString, QString> options = IniOptions();
    // Separates a missing key from an empty value. The map holds its keys in capitals, hence the
    // spelling.
    EXPECT_EQ(
        options.contains("SPEAKALERTS") ? std::optional(options["SPEAKALERTS"]) : std::nullopt,
        c.storedAfterApply);
}

// The last two rows differ in the stored choice. Turning the box on without an engine fails and
// leaves "False", whereas a stored "True" survives the save although its box is shown unchecked
// and disabled.
INSTANTIATE_TEST_SUITE_P(
    Values, SpeechSetting,
    ::testing::Values(SpeechCase{"OffTurnedOn", std::nullopt, true, false, true, "True"},
                      SpeechCase{"OnTurnedOff", "True", true, true, true, "False"},
                      SpeechCase{"NoEngineWhenTurnedOn", "False", false, false, false, "False"},
                      SpeechCase{"NoEngineKeepsStoredOn", "True", false, true, false, "True"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
