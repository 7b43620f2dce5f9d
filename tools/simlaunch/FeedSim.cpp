/*
 * Starts the feedsim program as a child process and answers questions about it from its output and
 * its log file. The constructor blocks until the child prints its port as the first line or a wait
 * fails, so check started() before using baseUrl(). The log is read afresh on each call, so the
 * results grow as requests arrive.
 */
#include "FeedSim.h"

#include <QDir>
#include <QFile>

namespace sb::test {
namespace {

constexpr int kStartMillis = 10000;

QStringList LogLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

QString ToolPath(const QString& name) {
    return QString::fromLocal8Bit(qgetenv("SB_PROGRAM_DIR")) + u'/' + name;
}

QString FeedFixtureFolder() {
    return QString::fromLocal8Bit(qgetenv("SB_SOURCE_DIR")) +
           QStringLiteral("/tests/fixtures/feed");
}

FeedSim::FeedSim(const QString& folder, const QStringList& options, const QString& fixtureFolder)
    : process_(std::make_unique<QProcess>()),
      logPath_(QDir(folder).filePath(QStringLiteral("feedsim.log"))) {
    QStringList arguments{QStringLiteral("--fixtures"),
                          fixtureFolder.isEmpty() ? FeedFixtureFolder() : fixtureFolder,
                          QStringLiteral("--log"), logPath_, QStringLiteral("--exit-on-eof")};
    arguments += options;
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(ToolPath(QStringLiteral("feedsim")), arguments);
    if (!process_->waitForStarted(kStartMillis)) return;
    // Loops because output may arrive in pieces. The limit of 10 seconds applies to each wait, and
    // a timeout or the child's exit ends the loop.
    while (!process_->canReadLine() && process_->waitForReadyRead(kStartMillis)) {
    }
    // Without a line the text is empty and converts to 0, so started() stays false.
    port_ = QString::fromLatin1(process_->readLine()).trimmed().toInt();
}

FeedSim::~FeedSim() {
    process_->kill();
    process_->waitForFinished(kStartMillis);
}

QString FeedSim::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QStringList FeedSim::requestLines() const {
    QStringList lines;
    for (const QString& line : LogLines(logPath_))
        if (!line.startsWith(u' ')) lines << line;
    return lines;
}

QStringList FeedSim::headerLines() const {
    QStringList lines;
    for (const QString& line : LogLines(logPath_))
        if (line.startsWith(u' ')) lines << line.trimmed();
    return lines;
}

}  // namespace sb::test
