/*
 * Checks the small helpers around a download, reading the status number and testing and deleting
 * files, and the arguments a download refuses. The file tests work in temporary folders that
 * vanish with the test, and the last test expects refusal before anything is started.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "alerts/Downloader.h"

namespace sb::downloader {
namespace {

struct StatusCase {
    const char* name;
    const char* text;
    int number;
};

class LeadingStatusNumberTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(LeadingStatusNumberTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(LeadingStatusNumber(QByteArray(GetParam().text)), GetParam().number);
}

// Leading blanks are skipped and reading stops at the first character that is not a digit, so "12
// timed out" gives 12. A sign is dropped, so "-5" gives 5 and cannot be mistaken for the -1 that
// means no number. A value too large for an int stops at 2147483647 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingStatusNumberTest,
    ::testing::Values(StatusCase{"Zero", "0", 0}, StatusCase{"ZeroWithLineEnd", "0\r\n", 0},
                      StatusCase{"BlanksSkipped", "  \t 0", 0},
                      StatusCase{"HttpStatus", "404", 404}, StatusCase{"OwnNumber", "6", 6},
                      StatusCase{"TrailingText", "12 timed out", 12},
                      StatusCase{"SignedFailureStaysAFailure", "-5", 5},
                      StatusCase{"NoNumber", "OK", -1}, StatusCase{"Empty", "", -1},
                      StatusCase{"Huge", "99999999999999999999", 2147483647}),
    [](const ::testing::TestParamInfo<StatusCase>& row) { return std::string(row.param.name); });

TEST(FileHasContent, OnlyAFileWithAByte) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const QString full = dir.filePath(QStringLiteral("full"));
    // Opening for writing creates the file, and the temporary object closes it at once, leaving
    // zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0");
    // Closing flushes the byte to disk; before that the size check could still see an empty file.
    file.close();
    EXPECT_TRUE(FileHasContent(full));
    EXPECT_FALSE(FileHasContent(empty));
    EXPECT_FALSE(FileHasContent(dir.filePath(QStringLiteral("missing"))));
    // A folder exists but does not count as a file with content.
    EXPECT_FALSE(FileHasContent(dir.path()));
    EXPECT_FALSE(FileHasContent(QString()));
}

TEST(DeleteFileQuietly, DeletesAndIgnoresWhatIsNotThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile(path).open(QIODevice::WriteOnly);
    DeleteFileQuietly(path);
    EXPECT_FALSE(QFile::exists(path));
    // The second call meets a missing file and the next one an empty path; both must simply
    // return.
    DeleteFileQuietly(path);
    DeleteFileQuietly(QString());
}

// A "|" in any part would split the downloader's argument elsewhere: nothing is started.
TEST(Download, RefusesPartsThatHoldABar) {
    QTemporaryDir dir;
    DownloadSetup setup;
    setup.programFolder = dir.path();
    const QString status = dir.filePath(QStringLiteral("status"));
    QFile statusFile(status);
    ASSERT_TRUE(statusFile.open(QIODevice::WriteOnly));
    // A status file with a 0 is already in place, so the calls below run with an earlier result
    // lying there.
    statusFile.write("0");
    statusFile.close();
    EXPECT_FALSE(
        Download(setup, QStringLiteral("http://x/?a|b"), dir.filePath("data"), status).succeeded);
    EXPECT_FALSE(
        Download(setup, QStringLiteral("http://x/"), dir.filePath("da|ta"), status).succeeded);
    // An empty address is refused as well, although it holds no bar.
    EXPECT_FALSE(Download(setup, QString(), dir.filePath("data"), status).succeeded);
}

}  // namespace
}  // namespace sb::downloader
