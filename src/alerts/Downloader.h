#pragma once
#include <QPointer>
#include <QString>
#include <functional>

class QProcess;

namespace sb {
struct Program;
struct DownloadState;
}  // namespace sb

namespace sb::downloader {

// What a download needs of the program: where dl is, the proxy login and the time limit.
struct DownloadSetup {
    QString programFolder;  // holds dl
    QString proxyUserName;  // empty: no proxy login is handed to dl
    QString proxyPassword;
    int timeoutSeconds = 90;
    DownloadState* running = nullptr;  // none: nothing is recorded for the exit
};

// The setup of the running program: its folder, its saved proxy login and the time limit
// of its addresses.
DownloadSetup SetupFor(const Program& program);
// The same, with the download recorded in the program's state so that the exit ends it.
DownloadSetup RecordedSetupFor(Program& program);

// Starts setup.programFolder + "/dl" with `argument` ("url|data file|status file") as its
// one argument, without a shell; a saved proxy login goes to its standard input. A failure
// to start is ignored. Then processes pending events once and sleeps briefly.
void RunDownloader(const DownloadSetup& setup, const QString& argument);

// True if the file exists and holds at least one byte; false on any error.
bool FileHasContent(const QString& path);

// Deletes the file; errors are ignored.
void DeleteFileQuietly(const QString& path);

struct DownloadOutcome {
    bool statusWritten = false;  // the downloader wrote a status in time
    bool succeeded = false;      // ... and its leading number is 0
    int status = -1;             // that number; -1 when there is none
};

// The one shared wait: runs dl for `url` into dataFile/statusFile and waits, with events
// processed and no CPU spent, until the status file has content or setup.timeoutSeconds
// pass (then dl is ended and the outcome is a failure). The status file is emptied first,
// so an old status is never read.
DownloadOutcome Download(const DownloadSetup& setup, const QString& url, const QString& dataFile,
                         const QString& statusFile);

// Download without the wait: starts dl as Download does and returns its process (null when
// the arguments do not fit or the status file cannot be emptied); `done` runs once dl has
// ended or failed to start, with the outcome its status file gives, unless `context` is gone
// by then. Ending the process early is the caller's choice.
QPointer<QProcess> StartDownload(const DownloadSetup& setup, const QString& url,
                                 const QString& dataFile, const QString& statusFile,
                                 QObject* context,
                                 std::function<void(const DownloadOutcome&)> done);

// The alert fetch: two "SBL" temporary files, the download, then parse(dataFile) when the
// status reads 0; both files are deleted afterwards. Not succeeded when the download failed
// or the temporary files could not be made (parse is not called then); `status` says why.
DownloadOutcome FetchAlertFile(const DownloadSetup& setup, const QString& url,
                               const std::function<void(const QString& dataFile)>& parse);

// Ends every downloader process still running and deletes the temporary files of the
// downloads in progress.
void EndRunningDownloads(DownloadState& running);

// The status text's leading number (blanks skipped, optional sign); -1 when there is none.
int LeadingStatusNumber(const QByteArray& text);

}  // namespace sb::downloader
