// What killed saves leave beside a file, and what the sweep takes of a folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/AtomicFile.h"
#include "support/TestFiles.h"

namespace sb::platform {
namespace {

// Age limit given to the sweep. The tests' files are dated 120 seconds back to fall past it, or 5
// seconds back to stay under it.
constexpr std::chrono::seconds kMinute{60};

class RemoveSaveLeftoversTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // A file last changed `age` ago.
    void Make(const QString& name, std::chrono::seconds age) {
        test::WriteAll(Path(name), "whole settings");
        // Writing sets the change time to now, so the file is dated back afterwards, through a
        // second handle because setFileTime needs an open file.
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age.count()),
                                     QFileDevice::FileModificationTime));
    }
    void Sweep() {
        RemoveSaveLeftovers(dir.path(), {QStringLiteral("settings.conf"), QStringLiteral("*.ini")},
                            kMinute);
    }
};

TEST_F(RemoveSaveLeftoversTest, TakesOnlyOldTemporaryNamesOfTheGivenFiles) {
    // Qt's temporary names are six letters; digits are allowed for other writers' names.
    const QStringList removed{"settings.conf.zHXoSg", "settings.conf.a1B2c3", "Default.ini.SAGSKG",
                              "ann smith.ini.QwErTy"};
    // The near misses here have a suffix of seven letters or of three, a hyphen in it, no dot
    // before it, a capital in the file's name, or a file name that was not given.
    const QStringList keptOld{
        "settings.conf",        "Default.ini",         "settings.conf.bak", "settings.conf.zHXoSgh",
        "settings.conf.zH-oSg", "settings.conf.zHX",   "other.conf.zHXoSg", "Default.ini.bak.txt",
        "settings.confzHXoSg",  "Settings.conf.zHXoSg"};
    for (const QString& name : removed + keptOld) Make(name, 2 * kMinute);
    Make("settings.conf.NowNow", std::chrono::seconds(5));  // a save under way elsewhere

    Sweep();

    for (const QString& name : removed)
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name.toStdString();
    for (const QString& name : keptOld + QStringList{"settings.conf.NowNow"})
        EXPECT_TRUE(QFileInfo::exists(Path(name))) << name.toStdString();
}

TEST_F(RemoveSaveLeftoversTest, LeavesLinksAndFoldersOfSuchNames) {
    // The target is old enough to be swept, so an age read through the link would not spare the
    // link.
    Make("target", 2 * kMinute);
    ASSERT_EQ(symlink(QFile::encodeName(Path("target")).constData(),
                      QFile::encodeName(Path("settings.conf.Linked")).constData()),
              0);
    ASSERT_TRUE(QDir().mkdir(Path("Default.ini.Folder")));

    Sweep();

    EXPECT_TRUE(QFileInfo(Path("settings.conf.Linked")).isSymLink());
    EXPECT_TRUE(QFileInfo(Path("Default.ini.Folder")).isDir());
    EXPECT_TRUE(QFileInfo::exists(Path("target")));
}

TEST_F(RemoveSaveLeftoversTest, PatternsTakeStarsAndQuestionMarksAnywhere) {
    for (const QString& name :
         QStringList{"a1-x.log.QwErTy", "ab-.log.QwErTy", "a1-x.log.QwErTy.QwErTy",
                     "a-x.log.QwErTy", "b1-x.log.QwErTy", "a1-x.logs.QwErTy"})
        Make(name, 2 * kMinute);

    // The question mark takes exactly one character and a star takes any number, none included. In
    // ab-.log the middle star is empty, and in a1-x.logs the last star takes the s. For a-x.log
    // the question mark uses up the hyphen, and the pattern then wants a hyphen where x stands, so
    // that file stays.
    RemoveSaveLeftovers(dir.path(), {QStringLiteral("a?-*.log*")}, kMinute);

    for (const QString& name : QStringList{"a1-x.log.QwErTy", "ab-.log.QwErTy",
                                           "a1-x.log.QwErTy.QwErTy", "a1-x.logs.QwErTy"})
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name.toStdString();
    for (const QString& name : QStringList{"a-x.log.QwErTy", "b1-x.log.QwErTy"})
        EXPECT_TRUE(QFileInfo::exists(Path(name))) << name.toStdString();
}

}  // namespace
}  // namespace sb::platform
