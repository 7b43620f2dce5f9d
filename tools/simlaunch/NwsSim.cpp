/*
 * Starts the nwssim program as a child process, parses its log into requests, and steers it
 * through a control file. The constructor waits for the port on the child's first output line, and
 * port_ stays 0 if none comes. The log and control paths are fixed before the start because both
 * are passed as arguments. Each requests() call parses the whole log again.
 */
#include "NwsSim.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "FeedSim.h"

namespace sb::test {
namespace {

constexpr int kStartMillis = 10000;

}  // namespace

QString NwsFixtureFolder() {
    return QString::fromLocal8Bit(qgetenv("SB_SOURCE_DIR")) + QStringLiteral("/tests/fixtures/nws");
}

NwsSim::NwsSim(const QString& folder, const QStringList& options, const QString& fixtureFolder)
    : process_(std::make_unique<QProcess>()),
      logPath_(QDir(folder).filePath(QStringLiteral("nwssim.log"))),
      controlPath_(QDir(folder).filePath(QStringLiteral("nwssim.control"))) {
    QStringList arguments{QStringLiteral("--fixtures"),
                          fixtureFolder.isEmpty() ? NwsFixtureFolder() : fixtureFolder,
                          QStringLiteral("--log"),
                          logPath_,
                          QStringLiteral("--control"),
                          controlPath_,
                          QStringLiteral("--exit-on-eof")};
    arguments += options;
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(ToolPath(QStringLiteral("nwssim")), arguments);
    if (!process_->waitForStarted(kStartMillis)) return;
    while (!process_->canReadLine() && process_->waitForReadyRead(kStartMillis)) {
    }
    port_ = QString::fromLatin1(process_->readLine()).trimmed().toInt();
}

NwsSim::~NwsSim() {
    process_->kill();
    process_->waitForFinished(kStartMillis);
}

QString NwsSim::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QString NwsSim::LoggedRequest::header(const QString& name) const {
    // The colon belongs to the prefix so that "Accept" does not match "Accept-Language: en".
    const QString prefix = name + u':';
    for (const QString& field : headers)
        if (field.startsWith(prefix, Qt::CaseInsensitive))
            return field.mid(prefix.size()).trimmed();
    return {};
}

QList<NwsSim::LoggedRequest> NwsSim::requests() const {
    QFile file(logPath_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<LoggedRequest> requests;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u' ')) {
            // Indented lines belong to the request logged just before them; one that precedes
            // every request is dropped.
            if (!requests.isEmpty()) requests.back().headers << line.trimmed();
            continue;
        }
        LoggedRequest request;
        // Relies on the time leading each request line: "1700000000000 GET /a?x=1 HTTP/1.1" gives
        // that number as millis, "GET /a?x=1 HTTP/1.1" as line and "/a?x=1" as target.
        request.millis = line.section(u' ', 0, 0).toLongLong();
        request.line = line.section(u' ', 1);
        request.target = request.line.section(u' ', 1, 1);
        requests << request;
    }
    return requests;
}

void NwsSim::setControl(const QString& mode) const {
    // Replaced whole, so nwssim never reads a half-written name.
    QSaveFile file(controlPath_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(mode.toUtf8() + '\n');
        // The new text goes to a temporary file until commit() renames it over the control file;
        // without this call the old mode would stay in place.
        file.commit();
    }
}

}  // namespace sb::test
