/*
 * Checks where a user's files are kept and how they are brought up to date from the program
 * folder. Temporary folders stand in for the program and data folders, and environment guards
 * point the code at them. A test first lets ChooseUserFolder set the path in the shared files
 * state, since RefreshUserFiles works on that path. The refresh tests then arrange contents and
 * folder times to decide which side is newer.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../settings/SettingsTestSupport.h"
#include "core/UserFiles.h"
#include "support/TestEnvironment.h"

using namespace sb;
using namespace sb::test;

namespace {

// Missing parent folders are made first, so a test can name a deep path at once.
void Touch(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteAll(path, content);
}

// Sets both the access and the modification time, in whole seconds. Call it after the folder's
// files are written, because adding an entry moves the folder's modification time to now again.
void SetFolderTime(const QString& folder, const QDateTime& when) {
    const timespec t{when.toSecsSinceEpoch(), 0};
    const timespec times[2] = {t, t};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

// A path that cannot be read gives 0, which matches none of the expected modes, so a missing
// folder fails the comparison.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

}  // namespace

class UserFilesTest : public ::testing::Test {
protected:
    QTemporaryDir program;
    QTemporaryDir data;
    // Uses data's path, so data must be declared earlier; settings depends on program in the same
    // way.
    EnvGuard xdgData{"XDG_DATA_HOME", QFile::encodeName(data.path())};
    EnvGuard user{"USER", QByteArray("ann")};
    SettingsState settings = IniSettings(program.path());
    UserFilesState files;
};

TEST_F(UserFilesTest, ProfileLayoutLivesInTheDataFolder) {
    userfiles::ChooseUserFolder(files, settings, program.path());
    EXPECT_FALSE(files.filesInProgramFolder);
    EXPECT_EQ(files.userFolder, data.path() + "/StormbellAlerts");
    EXPECT_TRUE(QFileInfo(files.userFolder).isDir());
}

TEST_F(UserFilesTest, ProgramFolderLayoutIsNamedAfterTheIniUserOrTheLogin) {
    IniOpenSave::WriteSetting(settings, "Options", "StoreFilesInProgramFolder", "True");
    settings.iniUserName.clear();
    // With no user name in the settings the folder takes the login name, here ann from the USER
    // guard. Once a name is set, as with Default below, that name is used instead.
    userfiles::ChooseUserFolder(files, settings, program.path());
    EXPECT_EQ(files.userFolder, program.path() + "/Users/ann");
    EXPECT_TRUE(QFileInfo(files.userFolder).isDir());
    settings.iniUserName = "Default";
    userfiles::ChooseUserFolder(files, settings, program.path());
    EXPECT_EQ(files.userFolder, program.path() + "/Users/Default");
}

TEST_F(UserFilesTest, EachUsersFolderIsPrivateAndTheSharedUsersFolderIsNot) {
    // The mask applies to the whole process, so it is put back before the checks. Under 022 a
    // folder asked for with 0777 comes out as 0755, so 0700 on the user folders cannot be the
    // mask's doing.
    const mode_t previousMask = umask(022);  // most desktops open new folders to all
    userfiles::ChooseUserFolder(files, settings, program.path());
    const QString profileFolder = files.userFolder;
    IniOpenSave::WriteSetting(settings, "Options", "StoreFilesInProgramFolder", "True");
    userfiles::ChooseUserFolder(files, settings, program.path());
    umask(previousMask);
    EXPECT_EQ(ModeOf(profileFolder), 0700u);
    EXPECT_EQ(ModeOf(files.userFolder), 0700u);
    EXPECT_EQ(ModeOf(program.path() + "/Users"), 0755u) << "every user makes a folder in it";
}

TEST_F(UserFilesTest, OnlyTheLastLevelIsCreated) {
    // Both no and such are missing, so creating just the last level cannot succeed and the chosen
    // folder stays absent.
    EnvGuard missing("XDG_DATA_HOME", QFile::encodeName(data.path() + "/no/such"));
    userfiles::ChooseUserFolder(files, settings, program.path());
    EXPECT_FALSE(QFileInfo::exists(files.userFolder));
}

TEST_F(UserFilesTest, RefreshCopiesMissingFoldersAndSkipsAbsentOnes) {
    Touch(program.path() + "/HTML/CitySearch.sb");
    userfiles::ChooseUserFolder(files, settings, program.path());
    userfiles::RefreshUserFiles(files, program.path());
    EXPECT_TRUE(QFile::exists(files.userFolder + "/HTML/CitySearch.sb"));
    EXPECT_FALSE(QFileInfo::exists(files.userFolder + "/Sounds"));
}

TEST_F(UserFilesTest, ANewerHtmlFolderReplacesTheCopyAndNewerSoundsAreMerged) {
    Touch(program.path() + "/HTML/page.sb", "new");
    Touch(program.path() + "/Sounds/Bell.wav", "new");
    userfiles::ChooseUserFolder(files, settings, program.path());
    Touch(files.userFolder + "/HTML/mine.txt");
    Touch(files.userFolder + "/Sounds/Mine.wav");
    Touch(files.userFolder + "/Sounds/Bell.wav", "old");
    // The copies are dated a day back after their files are in place, which makes the program's
    // folders the newer ones. HTML is then replaced whole, so mine.txt goes, while Sounds keeps
    // Mine.wav and only has Bell.wav overwritten.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    SetFolderTime(files.userFolder + "/HTML", old);
    SetFolderTime(files.userFolder + "/Sounds", old);
    userfiles::RefreshUserFiles(files, program.path());
    EXPECT_FALSE(QFile::exists(files.userFolder + "/HTML/mine.txt"));
    EXPECT_EQ(ReadAll(files.userFolder + "/HTML/page.sb"), "new");
    EXPECT_TRUE(QFile::exists(files.userFolder + "/Sounds/Mine.wav"));
    EXPECT_EQ(ReadAll(files.userFolder + "/Sounds/Bell.wav"), "new");
}

TEST_F(UserFilesTest, ANewerUserCopyIsLeftAlone) {
    Touch(program.path() + "/HTML/page.sb", "program");
    userfiles::ChooseUserFolder(files, settings, program.path());
    Touch(files.userFolder + "/HTML/page.sb", "user");
    // Here the program's folder is the one dated back, so the user's page has to survive the
    // refresh.
    SetFolderTime(program.path() + "/HTML", QDateTime::currentDateTime().addDays(-1));
    userfiles::RefreshUserFiles(files, program.path());
    EXPECT_EQ(ReadAll(files.userFolder + "/HTML/page.sb"), "user");
}
