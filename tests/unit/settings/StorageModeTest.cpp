/*
 * Checks whether the settings end up in the INI file or in the user store, depending on the
 * arguments, the USER variable and whether the user store can be written. The same expectations
 * run over two routes: ChooseStorageMode in one call, and a helper that probes the user store on
 * another thread before it chooses and records the mode.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <future>

#include "SettingsTestSupport.h"
#include "support/TestEnvironment.h"

using namespace sb;
using namespace sb::test;

struct ModeCase {
    const char* name;
    QStringList arguments;
    std::optional<QByteArray> user;
    bool useIni;
    QString iniName;
};

class StorageMode : public ::testing::TestWithParam<ModeCase> {};

// The start-up's way: the probe made first (on another thread), the choice made with it.
void ChooseWithProbeMadeBeforehand(SettingsState& settings, const QStringList& arguments,
                                   const QString& programFolder, const QString& userStorePath) {
    // A request for the INI file settles the choice without a probe of the user store;
    // ExpectChoice checks that no s.conf appears in that case.
    if (IniOpenSave::AsksForIniFile(arguments)) {
        IniOpenSave::ProbeStorageMode(settings, arguments, programFolder, userStorePath);
    } else {
        // The thread gets its own copy of the path and no access to the settings; get() waits for
        // its result before the choice is made.
        auto probe = std::async(std::launch::async, IniOpenSave::ProbeUserStore, userStorePath);
        IniOpenSave::ProbeStorageMode(settings, arguments, programFolder, probe.get());
    }
    IniOpenSave::SettingsBatch batch(settings);
    IniOpenSave::RecordStorageMode(settings);
}

using ChooseFunction = void (*)(SettingsState&, const QStringList&, const QString&, const QString&);

void ExpectChoice(const ModeCase& c, ChooseFunction choose) {
    QTemporaryDir dir;
    EnvGuard user("USER", c.user);
    SettingsState settings;
    // The cfg folder does not exist yet, so using the user store includes making it.
    choose(settings, c.arguments, dir.path(), dir.path() + "/cfg/s.conf");
    EXPECT_EQ(settings.useIniFile, c.useIni);
    EXPECT_EQ(settings.iniUserName, c.iniName);
    if (c.useIni) {
        // The comparison is case-sensitive: the INI file holds the key in capitals, while the user
        // store below keeps the spelling UseINI.
        EXPECT_TRUE(ReadAll(dir.path() + "/" + c.iniName + ".ini").contains("USEINI=True"));
        EXPECT_FALSE(QFile::exists(dir.path() + "/cfg/s.conf"));
    } else {
        EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "UseINI"), "False");
        EXPECT_EQ(ReadAll(dir.path() + "/cfg/s.conf"), "[Misc]\r\nRegTest=\r\nUseINI=False\r\n");
    }
}

TEST_P(StorageMode, IsChosenFromTheCommandLineAndTheProbe) {
    ExpectChoice(GetParam(), &IniOpenSave::ChooseStorageMode);
}

TEST_P(StorageMode, IsTheSameWithTheProbeMadeBeforehand) {
    ExpectChoice(GetParam(), &ChooseWithProbeMadeBeforehand);
}

// The switch is found anywhere in an argument: x-idle contains -id and gives Default, while a
// plain -i takes the file's name from USER. Case counts, so -I leaves the user store in use.
INSTANTIATE_TEST_SUITE_P(
    Start, StorageMode,
    ::testing::Values(ModeCase{"DashId", {"-id"}, "ann", true, "Default"},
                      ModeCase{"DashIWithUser", {"-i"}, "ann", true, "ann"},
                      ModeCase{"InsideAnotherWord", {"x-idle"}, "ann", true, "Default"},
                      ModeCase{"CapitalIIsIgnored", {"-I"}, "ann", false, ""},
                      ModeCase{"NoArguments", {}, "ann", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class StorageModeProbe : public ::testing::TestWithParam<ChooseFunction> {};

TEST_P(StorageModeProbe, AStoreThatCannotBeWrittenSelectsTheIniFile) {
    QTemporaryDir dir;
    // A plain file in the folder's place stops the store from being created even for root, whom
    // permission bits would not hold back.
    WriteAll(dir.path() + "/blocker", "a file where the store's folder should be");
    EnvGuard user("USER", QByteArray("bob"));
    SettingsState settings;
    GetParam()(settings, {}, dir.path(), dir.path() + "/blocker/s.conf");
    EXPECT_TRUE(settings.useIniFile);
    EXPECT_EQ(settings.iniUserName, "bob");
    EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "UseINI"), "True");
}

INSTANTIATE_TEST_SUITE_P(Start, StorageModeProbe,
                         ::testing::Values(&IniOpenSave::ChooseStorageMode,
                                           &ChooseWithProbeMadeBeforehand),
                         [](const auto& info) {
                             // The index follows the order of the Values list above, so both must
                             // change together.
                             return std::string(info.index == 0 ? "ProbeMadeInPlace"
                                                                : "ProbeMadeBeforehand");
                         });
