/*
 * Creates temporary files by prefix, checks their names and permissions, and sweeps them away
 * again by the same prefix. The folder comes from QDir::tempPath, which follows TMPDIR, so the
 * failure cases steer it by setting that variable before the call. Failure is reported as an empty
 * string. Files stay on disk until a sweep names their prefix.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "platform/modRandomFile.h"
#include "support/TestEnvironment.h"

namespace sb::modRandomFile {
namespace {

// ASSERT_TRUE needs a function returning void, and its failure leaves only this helper, not the
// calling test. The file is closed when the QFile goes out of scope.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(GetTempFolder, IsThePlatformTempFolderWithASlash) {
    EXPECT_EQ(GetTempFolder(), QDir::tempPath() + u'/');
}

TEST(MakeTempFileName, CreatesNewEmptyPrivateFilesWithUniqueNames) {
    const QRegularExpression pattern(QStringLiteral("^SBL[0-9A-F]{4}\\.tmp$"));
    QSet<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString path = MakeTempFileName(QStringLiteral("SBL"));
        const QFileInfo info(path);
        ASSERT_TRUE(info.isFile()) << path.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath() + u'/', GetTempFolder());
        EXPECT_TRUE(pattern.match(info.fileName()).hasMatch()) << info.fileName().toStdString();
        // None of these three bits may be set; a file with mode 0644 would fail on both ReadGroup
        // and ReadOther.
        EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                  0);
        names.insert(path);
    }
    EXPECT_EQ(names.size(), 50);
    DeleteTempFiles(QStringLiteral("SBL"));
}

TEST(MakeTempFileName, FailsForAFolderOf512CharactersOrMore) {
    // Slashes at 200 and 400 split the 520 characters into parts of 200, 199 and 119, each within
    // the usual 255-byte limit for one name, so mkpath succeeds and only the total length can
    // cause the failure.
    const QString deep = test::IsolatedRoot() + u'/' +
                         QString(520, u'd').replace(200, 1, u'/').replace(400, 1, u'/');
    ASSERT_TRUE(QDir().mkpath(deep));
    test::EnvGuard tmp("TMPDIR", deep.toLocal8Bit());
    EXPECT_EQ(MakeTempFileName(QStringLiteral("SBA")), QString());
}

TEST(MakeTempFileName, FailsWhenTheFolderIsMissing) {
    test::EnvGuard tmp("TMPDIR",
                       (test::IsolatedRoot() + QStringLiteral("/not there")).toLocal8Bit());
    EXPECT_EQ(MakeTempFileName(QStringLiteral("SBA")), QString());
}

TEST(MakeTempFileName, RefusesAPrefixThatLeavesTheFolder) {
    // A slash or a star in the prefix yields no name at all.
    EXPECT_EQ(MakeTempFileName(QStringLiteral("../SBA")), QString());
    EXPECT_EQ(MakeTempFileName(QStringLiteral("S*")), QString());
}

TEST(DeleteTempFiles, SweepsOnlyThePrefixWithTmpExtension) {
    const QString folder = GetTempFolder();
    const QStringList swept{QStringLiteral("SBA1A2.tmp"), QStringLiteral("SBA.tmp")};
    // Each kept name breaks one condition: another prefix, another extension, the prefix not at
    // the start, and the prefix in lower case.
    const QStringList kept{QStringLiteral("SBL3B4.tmp"), QStringLiteral("SBA1A2.txt"),
                           QStringLiteral("xSBA1.tmp"), QStringLiteral("sba9.tmp")};
    for (const QString& name : swept + kept) Touch(folder + name);

    DeleteTempFiles(QStringLiteral("SBA"));

    for (const QString& name : swept)
        EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder + name)) << name.toStdString();
    DeleteTempFiles(QStringLiteral("SBA"));  // none left: not an error
}

}  // namespace
}  // namespace sb::modRandomFile
