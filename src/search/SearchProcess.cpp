/*
 * Runs the search process, hands it the request and waits in a local event loop for the outcome,
 * so the caller's other events are still handled meanwhile. Output flows into a line reader, which
 * records readiness and the chosen station or, at the first thing wrong, kills the process. The
 * loop ends when the process finishes or cannot start. The result is then taken from the reader
 * first and from the exit status last.
 */
#include "search/SearchProcess.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace sb::search {
namespace {

using child::Report;

// Reads the reports of one run and ends the run when they stop making sense.
class ReportReader {
public:
    explicit ReportReader(QProcess& process) : process_(process) {}

    void ReadAvailable() {
        buffer_ += process_.readAllStandardOutput();
        qsizetype end = 0;
        // One read may bring several lines or part of one; the part stays in the buffer until its
        // rest arrives. Once a failure is set, no more lines are taken.
        while (failure_.isEmpty() && (end = buffer_.indexOf('\n')) >= 0) {
            Take(QByteArrayView(buffer_).first(end));
            buffer_.remove(0, end + 1);
        }
        // Without this check a line that never ends would grow the buffer without bound.
        if (failure_.isEmpty() && buffer_.size() > child::kMaxLineBytes)
            Fail(QStringLiteral("an overlong report"));
    }
    // At the end: a line cut short is no report either.
    void ReadRest() {
        ReadAvailable();
        if (!buffer_.isEmpty()) Fail(QStringLiteral("an unterminated report"));
    }
    void Fail(const QString& why) {
        // The first reason is kept: the kill leads to finished and ReadRest, which could otherwise
        // put a later reason in its place.
        if (!failure_.isEmpty()) return;
        failure_ = why;
        process_.kill();
    }

    bool ready() const { return ready_; }
    const std::optional<QString>& chosen() const { return chosen_; }
    const QString& failure() const { return failure_; }

private:
    void Take(QByteArrayView line) {
        const std::optional<Report> report = child::ParseReportLine(line);
        if (!report) return Fail(QStringLiteral("a malformed report"));
        if (report->kind == Report::Kind::Ready) ready_ = true;
        // A later station replaces an earlier one.
        if (report->kind == Report::Kind::Station) chosen_ = report->entry;
    }

    QProcess& process_;
    QByteArray buffer_;
    bool ready_ = false;
    std::optional<QString> chosen_;
    QString failure_;
};

QString AbnormalEnd(const QProcess& process) {
    if (process.exitStatus() == QProcess::CrashExit) return QStringLiteral("it crashed");
    return QStringLiteral("it ended with status %1").arg(process.exitCode());
}

}  // namespace

QString SearchProcessPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/sbmap");
}

SearchProcessResult RunSearchProcess(const QString& executable, const child::SearchRequest& request,
                                     int readyLimitMillis) {
    QProcess process;
    process.setProgram(executable);
    // Its warnings go where the program's own go.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ReportReader reader(process);
    QEventLoop loop;
    bool ended = false;
    QObject::connect(&process, &QProcess::started, &process, [&process, &request] {
        process.write(child::EncodeRequest(request));
        // Closing the channel lets the process read to the end of its input and know the request
        // is complete.
        process.closeWriteChannel();
    });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&reader] { reader.ReadAvailable(); });
    QObject::connect(&process, &QProcess::errorOccurred, &process,
                     [&](QProcess::ProcessError error) {
                         // finished does not follow a failed start, so the loop must be ended
                         // here. Other errors do not end the wait.
                         if (error != QProcess::FailedToStart) return;
                         reader.Fail(process.errorString());
                         ended = true;
                         loop.quit();
                     });
    QObject::connect(&process, &QProcess::finished, &loop, [&] {
        reader.ReadRest();
        ended = true;
        loop.quit();
    });
    QTimer readyLimit;
    readyLimit.setSingleShot(true);
    QObject::connect(&readyLimit, &QTimer::timeout, &process, [&reader] {
        // The limit covers only the time until "ready"; after that the dialog may stay open as
        // long as the user likes.
        if (!reader.ready()) reader.Fail(QStringLiteral("it did not get ready in time"));
    });
    readyLimit.start(readyLimitMillis);
    process.start(QIODevice::ReadWrite);
    // A start can fail inside start() itself. quit has then been called before the loop runs and
    // would not stop it, so the loop must not be entered.
    if (!ended) loop.exec();
    readyLimit.stop();

    // A choice already reported counts even if the process then crashed or sent something
    // malformed.
    if (reader.chosen()) return {SearchProcessResult::End::Chosen, *reader.chosen(), {}};
    if (!reader.failure().isEmpty())
        return {SearchProcessResult::End::Failed, {}, reader.failure()};
    // The loop also ends when the program quits: the search then simply goes with it.
    if (!ended || (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0))
        return {SearchProcessResult::End::Closed, {}, {}};
    return {SearchProcessResult::End::Failed, {}, AbnormalEnd(process)};
}

}  // namespace sb::search
