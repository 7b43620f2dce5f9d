#include <gtest/gtest.h>

#include <QTemporaryDir>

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

TEST_P(StorageMode, IsChosenFromTheCommandLineAndTheProbe) {
    const ModeCase& c = GetParam();
    QTemporaryDir dir;
    EnvGuard user("USER", c.user);
    SettingsState settings;
    IniOpenSave::ChooseStorageMode(settings, c.arguments, dir.path(), dir.path() + "/cfg/s.conf");
    EXPECT_EQ(settings.useIniFile, c.useIni);
    EXPECT_EQ(settings.iniUserName, c.iniName);
    if (c.useIni) {
        EXPECT_TRUE(ReadAll(dir.path() + "/" + c.iniName + ".ini").contains("USEINI=True"));
        EXPECT_FALSE(QFile::exists(dir.path() + "/cfg/s.conf"));
    } else {
        EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "UseINI"), "False");
        EXPECT_EQ(ReadAll(dir.path() + "/cfg/s.conf"), "[Misc]\r\nRegTest=\r\nUseINI=False\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Start, StorageMode,
    ::testing::Values(ModeCase{"DashId", {"-id"}, "ann", true, "Default"},
                      ModeCase{"DashIWithUser", {"-i"}, "ann", true, "ann"},
                      ModeCase{"InsideAnotherWord", {"x-idle"}, "ann", true, "Default"},
                      ModeCase{"CapitalIIsIgnored", {"-I"}, "ann", false, ""},
                      ModeCase{"NoArguments", {}, "ann", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorageModeProbe, AStoreThatCannotBeWrittenSelectsTheIniFile) {
    QTemporaryDir dir;
    WriteAll(dir.path() + "/blocker", "a file where the store's folder should be");
    EnvGuard user("USER", QByteArray("bob"));
    SettingsState settings;
    IniOpenSave::ChooseStorageMode(settings, {}, dir.path(), dir.path() + "/blocker/s.conf");
    EXPECT_TRUE(settings.useIniFile);
    EXPECT_EQ(settings.iniUserName, "bob");
    EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "UseINI"), "True");
}
