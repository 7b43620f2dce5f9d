// The settings and station files are the user's alone, and so are the folders made for them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "SettingsTestSupport.h"
#include "settings/StationList.h"

using namespace sb;
using namespace sb::test;

namespace {

// Gives the permission bits together with the set-user, set-group and sticky bits. A failed stat
// gives 0, which matches none of the modes expected below, so a missing file fails the test.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// One way the program saves a file into a folder; the file's name.
struct SaveCase {
    const char* name;
    std::function<bool(const QString& folder)> save;
    QString file;
    // When false, SetUp makes the folder before the save and the test leaves the modes of the made
    // folders unchecked.
    bool makesItsFolder;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// The outcome is read from the state's unsavedWrite after the write and turned round, so that true
// means saved, as in the station case.
bool SaveSetting(SettingsState settings) {
    IniOpenSave::WriteSetting(settings, "Proxy", "User", "ann");
    return !settings.unsavedWrite;
}

const SaveCase kCases[] = {
    {"UserStore", [](const QString& f) { return SaveSetting(StoreSettings(f)); }, "store.conf",
     true},
    {"IniFile", [](const QString& f) { return SaveSetting(IniSettings(f)); }, "Default.ini", true},
    {"StationFile",
     [](const QString& f) {
         return stationlist::SaveStations({stationlist::JoinStationEntry("Dallas", {"KDAL"})}, f);
     },
     "CityCode.cmb", false},
};

class PrivateFiles : public ::testing::TestWithParam<SaveCase> {
protected:
    // Most desktops open new files to every user's reading.
    mode_t previousMask = umask(022);
    // The mask belongs to the whole process, so it has to be put back for the tests that run
    // afterwards.
    ~PrivateFiles() override { umask(previousMask); }
    QTemporaryDir dir;
    QString parent = dir.filePath("made");
    QString folder = parent + "/for it";
    QString File() const { return folder + "/" + GetParam().file; }
    void SetUp() override {
        // Mode 0705 differs both from the 0700 expected of new folders and from the 0755 that mask
        // 022 would leave, so a changed mode on this folder shows.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
        if (!GetParam().makesItsFolder) ASSERT_TRUE(QDir().mkpath(folder));
    }
};

TEST_P(PrivateFiles, ANewFileAndTheFoldersMadeForItAreTheOwnersAlone) {
    ASSERT_TRUE(GetParam().save(folder));
    EXPECT_EQ(ModeOf(File()), 0600u);
    if (GetParam().makesItsFolder) {
        EXPECT_EQ(ModeOf(folder), 0700u);
        EXPECT_EQ(ModeOf(parent), 0700u);
    }
    EXPECT_EQ(ModeOf(dir.path()), 0705u) << "a folder that was there keeps its mode";
}

TEST_P(PrivateFiles, ARewrittenFileKeepsTheModeTheUserGaveIt) {
    ASSERT_TRUE(GetParam().save(folder));
    ASSERT_TRUE(
        QFile::setPermissions(File(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // 0640 is neither the 0600 of a newly saved file nor the 0644 that mask 022 would leave. A
    // second save that replaced the file without carrying its mode over would therefore be
    // noticed.
    ASSERT_EQ(ModeOf(File()), 0640u);
    ASSERT_TRUE(GetParam().save(folder));
    EXPECT_EQ(ModeOf(File()), 0640u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrivateFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
