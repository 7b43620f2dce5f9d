// dl run by hand: bad arguments, refused schemes and unwritable files end at once with a
// failure status wherever one can be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "FeedSim.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

using sb::test::ReadAll;
using sb::test::WriteAll;

namespace sb {
namespace {

// RunDl waits at most this long, so a dl that hangs fails the test's finished check and doesn't
// block the whole run.
constexpr int kMustEndMillis = 20000;

struct RunResult {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Starts dl without a shell, so each list entry reaches it as one argument with its bars and
// blanks intact. Standard input is the null device, so a dl that reads it meets the end of input
// at once.
RunResult RunDl(const QStringList& arguments) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(test::ToolPath(QStringLiteral("dl")), arguments);
    RunResult result;
    // False when the time runs out and also when the program could not be started. The exit code
    // and output mean something only after a true, so the tests assert finished before they look
    // at either.
    result.finished = process.waitForFinished(kMustEndMillis);
    if (!result.finished) process.kill();
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}

class DlProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath(QStringLiteral("data.tmp"));
        status = dir.filePath(QStringLiteral("status.tmp"));
        // The old content lets a test tell a data file that was never opened, still "stale", from
        // one that was truncated, now empty. The status file is not created here, so whatever it
        // holds later came from dl. Leaving SetUp closes the file and flushes the text to disk.
        QFile old(data);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale");
    }
    QTemporaryDir dir;
    QString data, status;
};

TEST_F(DlProgramTest, NoArgumentEndsWithAnError) {
    // With no argument there is no status path either, which leaves the exit code as the only sign
    // of failure.
    const RunResult result = RunDl({});
    ASSERT_TRUE(result.finished);
    EXPECT_NE(result.exitCode, 0);
}

TEST_F(DlProgramTest, HelpListsEveryOwnStatusNumber) {
    const RunResult result = RunDl({QStringLiteral("--help")});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0);
    // The field width of 5 right-aligns the number: 7 is looked for as four blanks, "7" and two
    // blanks, 12 with three blanks in front. The newline before it ties the match to the start of
    // a line, so a number inside a description doesn't count.
    for (int number = 0; number <= 19; ++number)
        EXPECT_TRUE(result.output.contains(QStringLiteral("\n%1  ").arg(number, 5))) << number;
}

struct ArgumentCase {
    const char* name;
    const char* argument;  // {data} and {status} stand for the two files
    // Compared as decimal text with the whole status file, so a trailing newline in that file
    // would fail the row.
    int expectedStatus;
    bool dataEmptied;  // the data file was truncated (otherwise left untouched)
};

// Each row runs as its own test with a new temporary folder and a new "stale" data file, so rows
// can't influence one another.
class BadArgumentTest : public DlProgramTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(BadArgumentTest, WritesAFailureStatusAndEnds) {
    QString argument = QString::fromLatin1(GetParam().argument);
    // The table can only hold placeholders because the temporary folder and its paths do not exist
    // until SetUp has run.
    argument.replace(QStringLiteral("{data}"), data).replace(QStringLiteral("{status}"), status);
    // The parent folder is never created, so opening this path for writing has to fail.
    argument.replace(QStringLiteral("{missing}"),
                     dir.filePath(QStringLiteral("no such folder/d.tmp")));

    const RunResult result = RunDl({argument});

    ASSERT_TRUE(result.finished);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(ReadAll(status), QByteArray::number(GetParam().expectedStatus));
    EXPECT_EQ(ReadAll(data), GetParam().dataEmptied ? QByteArray() : QByteArray("stale"));
}

// The expected values fix an order of work. Arguments that don't give three usable parts end with
// 1 before the data file is opened, so it still says "stale". A refused scheme ends with 2 after
// the file was emptied. FourParts shows that the last part is used as the status path even when
// the count is wrong.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgumentTest,
    ::testing::Values(
        ArgumentCase{"OnlyUrlAndStatus", "http://127.0.0.1/|{status}", 1, false},
        ArgumentCase{"FourParts", "http://127.0.0.1/|{data}|x|{status}", 1, false},
        ArgumentCase{"EmptyUrl", "|{data}|{status}", 1, false},
        ArgumentCase{"SameFileTwice", "http://127.0.0.1/|{status}|{status}", 1, false},
        ArgumentCase{"FtpScheme", "ftp://127.0.0.1/feed.xml|{data}|{status}", 2, true},
        ArgumentCase{"FileScheme", "file:///etc/passwd|{data}|{status}", 2, true},
        ArgumentCase{"NoScheme", "127.0.0.1/GetXml.aspx|{data}|{status}", 2, true},
        ArgumentCase{"UnwritableDataFile", "http://127.0.0.1:9/|{missing}|{status}", 3, false}),
    [](const ::testing::TestParamInfo<ArgumentCase>& row) { return std::string(row.param.name); });

// Without a bar no part can be taken for a status path, so the test checks the exit code and that
// the data file was left alone.
TEST_F(DlProgramTest, ArgumentWithoutBarsWritesNothingAndEnds) {
    const RunResult result = RunDl({QStringLiteral("just some text")});
    ASSERT_TRUE(result.finished);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(ReadAll(data), QByteArray("stale"));
}

TEST_F(DlProgramTest, UnwritableStatusFileEndsWithAnError) {
    const QString missing = dir.filePath(QStringLiteral("no such folder/s.tmp"));
    // The scheme is refused as well, so dl has a failure to report and nowhere to write it.
    // Passing both paths to one arg() call replaces them in a single pass, so a percent sign in
    // the first path can't be taken for a placeholder.
    const RunResult result = RunDl({QStringLiteral("ftp://x/|%1|%2").arg(data, missing)});
    ASSERT_TRUE(result.finished);
    EXPECT_NE(result.exitCode, 0);
}

// Started from a shell without quotes, a path with a blank arrives as several arguments.
TEST_F(DlProgramTest, SeveralArgumentsAreJoinedWithBlanks) {
    test::FeedSim sim(dir.path());
    ASSERT_TRUE(sim.started());
    const QString spaced = dir.filePath(QStringLiteral("a b"));
    const QString url = sim.baseUrl() + QStringLiteral("/GetXml.aspx?requesttype=6&ZipCode=75201");
    // The path "a b" is cut at its blank: the first argument ends in "|.../a" and the second
    // starts with "b|". Joined with one blank they give url|.../a b|status again, so the body must
    // arrive in the file named "a b".
    const RunResult result =
        RunDl({url + u'|' + dir.filePath(QStringLiteral("a")), QStringLiteral("b|") + status});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(ReadAll(status), QByteArray("0"));
    EXPECT_EQ(ReadAll(spaced),
              ReadAll(test::FeedFixtureFolder() + QStringLiteral("/alerts-75201.xml")));
}

// The owner Linux gives /proc/<pid>/status: the process's own user while it may be dumped
// or read by a debugger of that user, root once it has made itself non-dumpable.
uid_t ProcStatusOwner(qint64 pid) {
    struct stat info {};
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/status";
    return stat(path.constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

// A core file of a dl that crashed mid-request held the proxy password.
TEST_F(DlProgramTest, HoldsTheProxyPasswordInMemoryNoCoreFileGets) {
    QTcpServer server;  // takes the request and never answers it
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QProcess process;
    process.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SB_DL_CREDENTIALS"), QStringLiteral("stdin"));
        return environment;
    }());
    const QString argument = QStringLiteral("http://127.0.0.1:%1/feed|/dev/null|%2")
                                 .arg(server.serverPort())
                                 .arg(status);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Root may read any process, so as root dl runs as nobody, who may read only its own.
    const uid_t runAs = geteuid() == 0 ? 65534 : geteuid();
    if (geteuid() == 0)
        process.start(
            QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
             QStringLiteral("--clear-groups"), test::ToolPath(QStringLiteral("dl")), argument});
    else
        process.start(test::ToolPath(QStringLiteral("dl")), {argument});
    ASSERT_TRUE(process.waitForStarted());
    process.write("proxy-user\nsecret-password\n");
    ASSERT_TRUE(process.waitForBytesWritten());
    process.closeWriteChannel();
    ASSERT_TRUE(server.waitForNewConnection(kMustEndMillis));  // the credentials are read
    EXPECT_EQ(ProcStatusOwner(process.processId()), uid_t(0))
        << "dl runs as " << runAs << " and can still be dumped";
    process.kill();
    process.waitForFinished();
}

}  // namespace
}  // namespace sb
