/*
 * Runs the helper program dl as a child process and learns the result from the number dl writes to
 * a status file. Download holds its caller in a nested event loop until then, while StartDownload
 * returns at once and reports through a callback; FetchAlertFile builds on Download with temporary
 * files of its own. When a setup carries a DownloadState, the processes and those temporary files
 * are listed there for EndRunningDownloads. The status file must be emptied before dl starts, or
 * an old number could pass for the new result.
 */
#include "alerts/Downloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <limits>

#include "alerts/EventWait.h"
#include "platform/ReadAtMost.h"
#include "platform/TempFiles.h"
#include "program/Program.h"

namespace sb::downloader {
namespace {

constexpr int kStatusPollMillis = 100;
constexpr qint64 kMaxStatusBytes = 64;
constexpr const char* kCredentialsVariable = "SB_DL_CREDENTIALS";
constexpr const char* kAlertPrefix = "SBL";

bool HasProxyLogin(const DownloadSetup& setup) { return !setup.proxyUserName.isEmpty(); }

// Two lines, the user name and then the password, each ended by a line feed.
QByteArray ProxyLoginText(const DownloadSetup& setup) {
    return setup.proxyUserName.toUtf8() + '\n' + setup.proxyPassword.toUtf8() + '\n';
}

// The QProcess outlives the caller when dl is still running; it deletes itself once dl ends.
QPointer<QProcess> StartDownloader(const DownloadSetup& setup, const QString& argument) {
    auto* process = new QProcess;
    process->setProgram(setup.programFolder + QStringLiteral("/dl"));
    process->setArguments({argument});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError e) {
                         // A process that failed to start never emits finished, so the connection
                         // above would not delete it.
                         if (e == QProcess::FailedToStart) process->deleteLater();
                     });
    if (HasProxyLogin(setup)) {
        // The login never appears on a command line; dl reads it from its input.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kCredentialsVariable), QStringLiteral("stdin"));
        process->setProcessEnvironment(environment);
        const QByteArray login = ProxyLoginText(setup);
        // Written only once the process has started. Closing the channel afterwards lets dl see
        // the end of its input.
        QObject::connect(process, &QProcess::started, process, [process, login] {
            process->write(login);
            process->closeWriteChannel();
        });
    } else {
        // Without a login, dl meets the end of its input at once instead of sharing the program's
        // own.
        process->setStandardInputFile(QProcess::nullDevice());
    }
    process->start();
    return process;
}

// Creates the file if it is missing. False means it could not be opened for writing, and the
// callers then do not start dl.
bool EmptyFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

QByteArray ReadStatusText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The bound keeps an unexpectedly large status file out of memory; only the leading number
    // matters.
    return platform::ReadAtMost(file, kMaxStatusBytes);
}

DownloadOutcome OutcomeFromStatusFile(const QString& statusFile) {
    DownloadOutcome outcome;
    // An empty or missing file keeps the defaults: nothing written, not succeeded, status -1.
    if (!FileHasContent(statusFile)) return outcome;
    outcome.statusWritten = true;
    outcome.status = LeadingStatusNumber(ReadStatusText(statusFile));
    outcome.succeeded = outcome.status == 0;
    return outcome;
}

// Waits in a nested event loop until the status file has content, dl has ended, or the
// limit passes. dl writes its status before it exits, so its end is the usual wake-up; a
// slow poll (a few wake-ups a second) covers a dl that wrote its status but has not exited.
bool WaitForStatus(QProcess* process, const QString& statusFile, int timeoutSeconds) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kStatusPollMillis);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &statusFile] {
        if (FileHasContent(statusFile)) loop.quit();
    });
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop, &timedOut] {
        timedOut = true;
        loop.quit();
    });
    // The end of dl quits the loop even when no status was written; the caller then reads the
    // empty file as a failure.
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    // Checked after the connections are made and before the loop runs: a dl that has already
    // failed to start sends no further signal, and the loop would last until the limit.
    if (process->state() == QProcess::NotRunning || FileHasContent(statusFile)) return true;
    poll.start();
    limit.start(std::chrono::seconds(timeoutSeconds));
    loop.exec();
    // False only when the limit passed. True does not mean success, just that the status file can
    // now be judged.
    return !timedOut;
}

void Remember(DownloadState& running, QProcess* process) {
    // Finished processes delete themselves and leave null pointers behind; dropping those here
    // keeps the list from growing with each download.
    running.processes.removeIf([](const QPointer<QObject>& p) { return p.isNull(); });
    if (process) running.processes << process;
}

bool FitsInArgument(const QString& url, const QString& dataFile, const QString& statusFile) {
    const QChar bar(u'|');
    return !url.isEmpty() && !dataFile.isEmpty() && !statusFile.isEmpty() && !url.contains(bar) &&
           !dataFile.contains(bar) && !statusFile.contains(bar);
}

}  // namespace

// Leaves `running` null, so downloads made with this setup are not ended by EndRunningDownloads.
DownloadSetup SetupFor(const Program& program) {
    return {program.programFolder, program.proxy.userName, program.proxy.password,
            program.addresses.downloadTimeoutSeconds};
}

DownloadSetup RecordedSetupFor(Program& program) {
    DownloadSetup setup = SetupFor(program);
    // Points into the program, which must therefore outlive the setup and each download made with
    // it.
    setup.running = &program.downloads;
    return setup;
}

void RunDownloader(const DownloadSetup& setup, const QString& argument) {
    // The returned pointer is dropped on purpose: the process deletes itself, and its result is
    // not looked at here.
    StartDownloader(setup, argument);
    QCoreApplication::processEvents();
    eventwait::PumpingSleep(1);
}

bool FileHasContent(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

void DeleteFileQuietly(const QString& path) {
    if (!path.isEmpty()) QFile::remove(path);
}

DownloadOutcome Download(const DownloadSetup& setup, const QString& url, const QString& dataFile,
                         const QString& statusFile) {
    // A "|" anywhere would split dl's argument in the wrong place.
    if (!FitsInArgument(url, dataFile, statusFile) || !EmptyFile(statusFile)) return {};
    QPointer<QProcess> process = StartDownloader(setup, url + u'|' + dataFile + u'|' + statusFile);
    if (setup.running) Remember(*setup.running, process);
    // A limit of zero or less becomes one second, so dl gets some time to answer.
    const int limit = std::max(1, setup.timeoutSeconds);
    if (process && !WaitForStatus(process, statusFile, limit)) {
        // Checked again because events ran during the wait, and the process may have deleted
        // itself meanwhile.
        if (process) process->kill();  // it deletes itself once it has ended
        return {};
    }
    return OutcomeFromStatusFile(statusFile);
}

QPointer<QProcess> StartDownload(const DownloadSetup& setup, const QString& url,
                                 const QString& dataFile, const QString& statusFile,
                                 QObject* context,
                                 std::function<void(const DownloadOutcome&)> done) {
    if (!FitsInArgument(url, dataFile, statusFile) || !EmptyFile(statusFile)) return nullptr;
    QPointer<QProcess> process = StartDownloader(setup, url + u'|' + dataFile + u'|' + statusFile);
    if (!process) return nullptr;
    if (setup.running) Remember(*setup.running, process);
    // With `context` as the receiver, Qt drops the connection when that object is destroyed, so
    // `done` is not run after that.
    QObject::connect(process, &QProcess::finished, context,
                     [done, statusFile] { done(OutcomeFromStatusFile(statusFile)); });
    // Other errors are left alone: a crash also emits finished, and `done` would run twice.
    QObject::connect(process, &QProcess::errorOccurred, context, [done](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) done({});
    });
    // A start that failed at once has reported it already, before anyone listened.
    if (process->error() == QProcess::FailedToStart)
        QMetaObject::invokeMethod(
            context, [done] { done({}); }, Qt::QueuedConnection);
    return process;
}

DownloadOutcome FetchAlertFile(const DownloadSetup& setup, const QString& url,
                               const std::function<void(const QString& dataFile)>& parse) {
    const QString dataFile = tempfiles::NewFile(QString::fromLatin1(kAlertPrefix));
    const QString statusFile = tempfiles::NewFile(QString::fromLatin1(kAlertPrefix));
    DownloadOutcome outcome;
    // Listed before the download, because its wait processes events and the program's exit may
    // begin during it. An empty name in the list does no harm, as DeleteFileQuietly skips it.
    if (setup.running) setup.running->files << dataFile << statusFile;
    if (!dataFile.isEmpty() && !statusFile.isEmpty()) {
        outcome = Download(setup, url, dataFile, statusFile);
        // The data file exists only until parse returns, so parse must take out what it needs.
        if (outcome.succeeded && parse) parse(dataFile);
    }
    DeleteFileQuietly(dataFile);
    DeleteFileQuietly(statusFile);
    if (setup.running) {
        // Removed by name rather than by clearing the list, which may hold files of other fetches.
        // If the exit has already emptied it, this does nothing.
        setup.running->files.removeOne(dataFile);
        setup.running->files.removeOne(statusFile);
    }
    return outcome;
}

// Processes are ended before the files are deleted, so that a dl still at work does not write to
// them again. Each one gets up to a second to end, which can hold up the exit when several are
// running.
void EndRunningDownloads(DownloadState& running) {
    for (const QPointer<QObject>& object : std::as_const(running.processes)) {
        // The list holds plain QObject pointers; the cast gives null for a process that is already
        // gone.
        auto* process = qobject_cast<QProcess*>(object.data());
        if (!process || process->state() == QProcess::NotRunning) continue;
        process->kill();
        process->waitForFinished(1000);
    }
    running.processes.clear();
    for (const QString& file : std::as_const(running.files)) DeleteFileQuietly(file);
    running.files.clear();
}

int LeadingStatusNumber(const QByteArray& text) {
    qsizetype i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // A digit must follow the blanks and the sign: "error 5" and a lone "-" both give -1, while
    // "12 failed" gives 12.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return -1;
    qint64 value = 0;
    // Stops growing at the largest int, so a very long number cannot wrap round to 0 and look like
    // success. The 64-bit value has room for one more digit before it is capped: 2147483648
    // becomes 2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    // A sign never turns a failure into success: "-5" is reported as 5, "-0" as 0.
    return static_cast<int>(value);
}

}  // namespace sb::downloader
