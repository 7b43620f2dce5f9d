/*
 * Checks where temporary files are put, that other users cannot read them, and what a sweep by
 * prefix deletes, all on real folders. Environment variables steer the choice: a folder under
 * XDG_RUNTIME_DIR when that is set, else one named after the user's id under TMPDIR.
 * SharedTempFolder sets up the second situation, and PlantedFolder then puts something at the
 * expected path before the code under test gets there. Folder and NewFile report a refusal by an
 * empty string, so the failure tests compare with QString().
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <functional>

#include "platform/TempFiles.h"
#include "support/TestEnvironment.h"

namespace sb::tempfiles {
namespace {

// An ASSERT in a helper leaves only the helper, and it compiles only in a function returning void;
// the test that called goes on.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A fresh shared temporary folder, as every local user has it, and no runtime folder.
class SharedTempFolder : public ::testing::Test {
protected:
    // Members are initialized in the order written: the name first, then the folder, then the
    // variable that points at it. The random part gives each test a folder of its own.
    QString shared = test::IsolatedRoot() + "/shared-" + QUuid::createUuid().toString(QUuid::Id128);
    bool made = QDir().mkpath(shared);
    test::EnvGuard tmp{"TMPDIR", QFile::encodeName(shared)};
    test::EnvGuard runtime{"XDG_RUNTIME_DIR", std::nullopt};
    // Kept without a final slash, since lstat follows a link when the path ends in one, and ModeOf
    // must see the link itself.
    QString ours = shared + "/StormbellAlerts-" + QString::number(geteuid());
};

// Looks at the entry itself and not at what a link points to. The result holds the type bits as
// well as the permissions, and 0 means that nothing could be read there.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

TEST(TempFolder, IsAPrivateFolderInTheRuntimeFolder) {
    const QString folder = Folder();
    EXPECT_EQ(folder.toStdString(),
              (qEnvironmentVariable("XDG_RUNTIME_DIR") + "/StormbellAlerts/").toStdString());
    EXPECT_EQ(ModeOf(folder) & 07777, 0700u);
}

TEST_F(SharedTempFolder, WithoutARuntimeFolderItIsTheUsersOwnUnderTheTemporaryFolder) {
    ASSERT_TRUE(made);
    EXPECT_EQ(Folder().toStdString(), (ours + u'/').toStdString());
    EXPECT_TRUE(S_ISDIR(ModeOf(ours)));
    EXPECT_EQ(ModeOf(ours) & 07777, 0700u);
}

TEST_F(SharedTempFolder, AnotherUserHoldingEverySharedNameTakesNoneOfOurs) {
    ASSERT_TRUE(made);
    for (int number = 0; number < 0x10000; ++number)
        ASSERT_TRUE(
            QFile(shared + QStringLiteral("/SBL%1.tmp").arg(number, 4, 16, QChar(u'0')).toUpper())
                .open(QIODevice::WriteOnly));
    const QString path = NewFile(QStringLiteral("SBL"));
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), ours);
}

// What someone else may have put in the folder's place beforehand: it is refused as found.
struct PlantedCase {
    const char* name;
    // Gets the path Folder will want and the folder above it. False means the case cannot be made
    // here, and the test is skipped.
    std::function<bool(const QString& path, const QString& shared)> plant;
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

// Takes WithParamInterface instead of TestWithParam, because SharedTempFolder already brings in
// the test base class.
class PlantedFolder : public SharedTempFolder, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedFolder, IsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(made);
    if (!GetParam().plant(ours, shared)) GTEST_SKIP() << "cannot make this case here";
    const mode_t before = ModeOf(ours);
    EXPECT_EQ(Folder(), QString());
    EXPECT_EQ(NewFile(QStringLiteral("SBL")), QString());
    EXPECT_EQ(ModeOf(ours), before) << "never repaired";
    // The listing follows a link, so a file written through it into the target would show up here.
    EXPECT_TRUE(QDir(ours).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedFolder,
    ::testing::Values(
        PlantedCase{"OpenToOthers",
                    [](const QString& path, const QString&) {
                        // mkdir cuts its mode by the umask: with 077 the folder would come out as
                        // 0700, which is private. The chmod sets 0755 whatever the umask.
                        return mkdir(QFile::encodeName(path).constData(), 0755) == 0 &&
                               chmod(QFile::encodeName(path).constData(), 0755) == 0;
                    }},
        PlantedCase{"LinkToAFolder",
                    [](const QString& path, const QString& shared) {
                        // The target is the user's own and open to nobody else, so only being a
                        // link counts against it.
                        const QByteArray target = QFile::encodeName(shared + "/elsewhere");
                        return mkdir(target.constData(), 0700) == 0 &&
                               symlink(target.constData(), QFile::encodeName(path).constData()) ==
                                   0;
                    }},
        PlantedCase{"PlainFile",
                    [](const QString& path, const QString&) {
                        return QFile(path).open(QIODevice::WriteOnly);
                    }},
        PlantedCase{"SomeoneElsesFolder",
                    [](const QString& path, const QString&) {
                        // Only root can give a folder away.
                        return geteuid() == 0 &&
                               mkdir(QFile::encodeName(path).constData(), 0700) == 0 &&
                               chown(QFile::encodeName(path).constData(), 4321, 4321) == 0;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewTempFile, CreatesNewEmptyPrivateFilesWithUniqueNames) {
    const QRegularExpression pattern(QStringLiteral("^SBL[0-9A-F]{4}\\.tmp$"));
    QSet<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString path = NewFile(QStringLiteral("SBL"));
        const QFileInfo info(path);
        ASSERT_TRUE(info.isFile()) << path.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath() + u'/', Folder());
        EXPECT_TRUE(pattern.match(info.fileName()).hasMatch()) << info.fileName().toStdString();
        EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                  0);
        names.insert(path);
    }
    EXPECT_EQ(names.size(), 50);
    DeleteAll(QStringLiteral("SBL"));
}

TEST(NewTempFile, FailsForAFolderOf512CharactersOrMore) {
    // Slashes at 200 and 400 cut the 520 characters into names of 200, 199 and 119, each below the
    // usual limit of 255 for one name, while the whole path passes 512.
    const QString deep = test::IsolatedRoot() + u'/' +
                         QString(520, u'd').replace(200, 1, u'/').replace(400, 1, u'/');
    ASSERT_TRUE(QDir().mkpath(deep));
    test::EnvGuard tmp("TMPDIR", deep.toLocal8Bit());
    // With a runtime folder set, TMPDIR would not decide the place and the long path would not
    // matter.
    test::EnvGuard runtime("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(NewFile(QStringLiteral("SBA")), QString());
}

TEST(NewTempFile, FailsWhenTheFolderIsMissing) {
    test::EnvGuard tmp("TMPDIR",
                       (test::IsolatedRoot() + QStringLiteral("/not there")).toLocal8Bit());
    test::EnvGuard runtime("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(NewFile(QStringLiteral("SBA")), QString());
}

TEST(NewTempFile, RefusesAPrefixThatLeavesTheFolder) {
    EXPECT_EQ(NewFile(QStringLiteral("../SBA")), QString());
    EXPECT_EQ(NewFile(QStringLiteral("S*")), QString());
}

TEST(DeleteAllTempFiles, SweepsOnlyThePrefixWithTmpExtension) {
    const QString folder = Folder();
    const QStringList swept{QStringLiteral("SBA1A2.tmp"), QStringLiteral("SBA.tmp")};
    // These differ in the prefix, the extension, a letter before the prefix, or the prefix's case.
    const QStringList kept{QStringLiteral("SBL3B4.tmp"), QStringLiteral("SBA1A2.txt"),
                           QStringLiteral("xSBA1.tmp"), QStringLiteral("sba9.tmp")};
    for (const QString& name : swept + kept) Touch(folder + name);

    DeleteAll(QStringLiteral("SBA"));

    for (const QString& name : swept)
        EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder + name)) << name.toStdString();
    DeleteAll(QStringLiteral("SBA"));  // none left: not an error
}

}  // namespace
}  // namespace sb::tempfiles
