// Servers that never finish: dl's own limits end them, and the client's wait ends a dl that
// outlives its limit.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "FeedSim.h"
#include "alerts/Downloader.h"
#include "alerts/EventWait.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

using sb::test::ReadAll;
using sb::test::WriteAll;

namespace sb {
namespace {

constexpr int kStallLimitSeconds = 20;     // under 1 byte a second for 20 s
constexpr int kTransferLimitSeconds = 60;  // the whole transfer
// Added to each limit for start-up and a busy machine: the stalled run may take 30 s in all, the
// dripping one 70 s.
constexpr int kGraceSeconds = 10;

// The pointer makes the struct movable, which a QProcess is not. Destroying a QProcess that still
// runs kills it, so a failed test leaves no dl behind.
struct RunningDl {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString data, status;
};

// Returns without waiting for dl. Both files are named after `name`, so that runs sharing a folder
// keep apart.
RunningDl StartDl(const QString& folder, const QString& name, const QString& url) {
    RunningDl dl;
    dl.data = folder + u'/' + name + QStringLiteral(".data");
    dl.status = folder + u'/' + name + QStringLiteral(".status");
    // Reading standard input meets its end at once, whereas the pipe QProcess opens by default
    // would stay open.
    dl.process->setStandardInputFile(QProcess::nullDevice());
    // dl takes a single argument: address, data file and status file joined by bars.
    dl.process->start(test::ToolPath(QStringLiteral("dl")),
                      {url + u'|' + dl.data + u'|' + dl.status});
    return dl;
}

bool AnyProcessMentions(const QString& text) {
    const QByteArray needle = text.toLocal8Bit();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // A process that ended after the listing has no file to open and is passed over. Arguments
        // are separated by zero bytes here, so `text` has to lie within one of them.
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle)) return true;
    }
    return false;
}

// Both run at once against one feedsim, so the test takes as long as the longer limit.
TEST(DlSlowServerTest, StallAndDripEndInATimeoutStatusWithinTheirLimits) {
    QTemporaryDir dir;
    test::FeedSim sim(dir.path());
    ASSERT_TRUE(sim.started());
    const QString path = QStringLiteral("/GetXml.aspx?requesttype=6&ZipCode=75201");
    // The mode is part of the path, which lets one server stall one client and drip to the other.
    RunningDl stall =
        StartDl(dir.path(), QStringLiteral("stall"), sim.baseUrl() + "/mode/stall" + path);
    RunningDl drip =
        StartDl(dir.path(), QStringLiteral("drip"), sim.baseUrl() + "/mode/drip" + path);

    // The shorter limit is awaited first. waitForFinished returns false for a process that is no
    // longer running, so the order matters.
    EXPECT_TRUE(stall.process->waitForFinished((kStallLimitSeconds + kGraceSeconds) * 1000));
    EXPECT_EQ(ReadAll(stall.status), QByteArray("6"));
    EXPECT_TRUE(drip.process->waitForFinished((kTransferLimitSeconds + kGraceSeconds) * 1000));
    EXPECT_EQ(ReadAll(drip.status), QByteArray("6"));
    EXPECT_EQ(ReadAll(drip.data), QByteArray());  // the dripped bytes are not left behind
}

TEST(DlSlowServerTest, TheWaitGivesUpAtItsLimitAndEndsDl) {
    QTemporaryDir dir;
    test::FeedSim sim(dir.path(), {"--mode", "stall"});
    downloader::DownloadSetup setup;
    setup.programFolder = QString::fromLocal8Bit(qgetenv("SB_PROGRAM_DIR"));
    // Far below dl's own 20 s stall limit, so it is the client's wait that ends this run.
    setup.timeoutSeconds = 2;
    const QString status = dir.filePath(QStringLiteral("give-up.status"));

    const downloader::DownloadOutcome outcome =
        downloader::Download(setup, sim.baseUrl() + QStringLiteral("/GetXml.aspx"),
                             dir.filePath(QStringLiteral("give-up.data")), status);

    // dl was ended before it could report, so there is no status to read and the download counts
    // as failed.
    EXPECT_FALSE(outcome.statusWritten);
    EXPECT_FALSE(outcome.succeeded);
    eventwait::WaitSeconds(0.5);  // let the ended dl be reaped
    // The path lies in a folder named at run time, so the test's own command line cannot contain
    // it.
    EXPECT_FALSE(AnyProcessMentions(status));
}

TEST(DlSlowServerTest, ADownloaderThatCannotStartFailsAtOnce) {
    QTemporaryDir dir;
    downloader::DownloadSetup setup;
    // The folder does not exist, so no process starts and the address below is never contacted.
    setup.programFolder = dir.filePath(QStringLiteral("no dl here"));
    setup.timeoutSeconds = 60;
    QElapsedTimer clock;
    clock.start();
    const downloader::DownloadOutcome outcome = downloader::Download(
        setup, QStringLiteral("http://127.0.0.1:9/"), dir.filePath("d"), dir.filePath("s"));
    EXPECT_FALSE(outcome.statusWritten);
    EXPECT_LT(clock.elapsed(), 30000);  // well before the 60 s limit
}

}  // namespace
}  // namespace sb
