// What an absent setting means for the announcement, and which sound files can be chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include "AlertTestSupport.h"
#include "alerts/AlertSound.h"
#include "settings/SettingDefaults.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

using alertnotice::SoundLevel;

// Gives each test its own settings store and user folder under a temporary directory, so what one
// test stores or creates there is not seen by the next.
class AlertSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so nothing is written below
        // an invalid path.
        ASSERT_TRUE(dir.isValid());
        p.settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
        p.userFiles.userFolder = dir.filePath("user");
    }
    // A value of nullopt writes nothing and leaves the key absent, which is a different case from
    // storing an empty or unknown text.
    void Store(const char* key, const std::optional<QString>& value) {
        if (value) IniOpenSave::WriteSetting(p.settings, "Options", key, *value);
    }
    void MakeSound(const QString& folder, const QString& name) {
        ASSERT_TRUE(QDir().mkpath(folder));
        // Four bytes are enough, because these tests only look sounds up by file name and do not
        // play them.
        test::WriteAll(folder + "/" + name, "RIFF");
    }

    QTemporaryDir dir;
    test::TestProgram t;
    // Refers into t, so it must stay declared after it: members are initialised in order of
    // declaration.
    Program& p = t.program;
};

struct SwitchCase {
    const char* name;
    std::optional<QString> stored;
    bool balloon;  // DisplayTrayAlert, on by default
    bool pause;    // Pause30SecondsOnStartup, off by default
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Switches : public AlertSoundTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, OnByDefaultIsOffOnlyWhenSwitchedOff) {
    // The same text goes under both keys, one on by default and one off, so each row shows the
    // default and the stored value side by side.
    Store("DisplayTrayAlert", GetParam().stored);
    Store("Pause30SecondsOnStartup", GetParam().stored);
    EXPECT_EQ(settingdefaults::IsOn(p.settings, keys::kDisplayTrayAlert), GetParam().balloon);
    EXPECT_EQ(settingdefaults::IsOn(p.settings, keys::kPause30SecondsOnStartup), GetParam().pause);
}

// Only "True" and "False" decide. "(None)" is neither, so each switch keeps its own default:
// balloon on, pause off.
INSTANTIATE_TEST_SUITE_P(Stored, Switches,
                         ::testing::Values(SwitchCase{"Absent", std::nullopt, true, false},
                                           SwitchCase{"True", "True", true, true},
                                           SwitchCase{"False", "False", false, false},
                                           SwitchCase{"Other", "(None)", true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SoundCase {
    const char* name;
    std::optional<QString> sound;
    std::optional<QString> level;
    QString chosen;
    SoundLevel readLevel;
    bool heard;  // the sound has a file to play
};

class SoundDefaults : public AlertSoundTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundDefaults, TheSirenForSevereAlertsUntilTheUserChoosesOtherwise) {
    MakeSound(p.programFolder + "/Sounds", "Siren.wav");
    MakeSound(p.programFolder + "/Sounds", "Chime.wav");
    Store("TrayAlertSound", GetParam().sound);
    Store("AlertSoundLevel", GetParam().level);
    const QString chosen = alertsound::ChosenSound(p.settings);
    EXPECT_EQ(chosen, GetParam().chosen);
    EXPECT_EQ(alertsound::ReadSoundLevel(p.settings), GetParam().readLevel);
    // The chosen name is returned even when no file answers to it; only the empty path shows that
    // nothing can be played.
    EXPECT_EQ(!alertsound::SoundPath(p.userFiles, p.programFolder, chosen).isEmpty(),
              GetParam().heard);
}

// The default level depends on the sound. With neither stored it is SevereAndExtreme, but a stored
// sound without a level, even "(None)", reads as AllAlerts. APath names a file that does exist
// when followed from the Sounds folder, and still gets no path, because a sound has to be a bare
// file name.
INSTANTIATE_TEST_SUITE_P(
    Stored, SoundDefaults,
    ::testing::Values(
        SoundCase{"Absent", std::nullopt, std::nullopt, "Siren.wav", SoundLevel::SevereAndExtreme,
                  true},
        SoundCase{"None", "(None)", std::nullopt, "(None)", SoundLevel::AllAlerts, false},
        SoundCase{"ChosenBeforeTheLevel", "Chime.wav", std::nullopt, "Chime.wav",
                  SoundLevel::AllAlerts, true},
        SoundCase{"LevelStored", std::nullopt, "Extreme alerts only", "Siren.wav",
                  SoundLevel::ExtremeOnly, true},
        SoundCase{"Gone", "Gone.wav", std::nullopt, "Gone.wav", SoundLevel::AllAlerts, false},
        SoundCase{"APath", "../Sounds/Siren.wav", std::nullopt, "../Sounds/Siren.wav",
                  SoundLevel::AllAlerts, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Siren.wav lies in both folders and must be listed once, and notes.txt not at all. Sorting
// ignores case: by character code "bell" would come after "Siren".
TEST_F(AlertSoundTest, ListsBuiltInAndOwnSoundsOnceEachByNameSorted) {
    MakeSound(p.programFolder + "/Sounds", "Siren.wav");
    MakeSound(p.programFolder + "/Sounds", "bell.wav");
    MakeSound(p.programFolder + "/Sounds", "notes.txt");
    MakeSound(p.userFiles.userFolder + "/Sounds", "Siren.wav");
    MakeSound(p.userFiles.userFolder + "/Sounds", "Air Horn.wav");
    QStringList names, files;
    for (const alertsound::SoundChoice& sound :
         alertsound::AvailableSounds(p.userFiles, p.programFolder)) {
        names << sound.name;
        files << sound.fileName;
    }
    EXPECT_EQ(names, QStringList({"Air Horn", "bell", "Siren"}));
    EXPECT_EQ(files, QStringList({"Air Horn.wav", "bell.wav", "Siren.wav"}));
    // When both folders have the name, the user's own file wins; bell.wav, which the user lacks,
    // comes from the program folder.
    EXPECT_EQ(alertsound::SoundPath(p.userFiles, p.programFolder, "Siren.wav"),
              p.userFiles.userFolder + "/Sounds/Siren.wav");
    EXPECT_EQ(alertsound::SoundPath(p.userFiles, p.programFolder, "bell.wav"),
              p.programFolder + "/Sounds/bell.wav");
}

}  // namespace
}  // namespace sb
