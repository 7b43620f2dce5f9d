#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace sb::test {

// A feedsim of its own for one test: started on a free port of 127.0.0.1 with the given
// options, ended when this object goes. feedsim also ends by itself if the test process dies
// (it watches its standard input).
class FeedSim {
public:
    // `folder` receives the request log; fixtures come from fixtureFolder (default: the
    // repository's feed fixtures).
    FeedSim(const QString& folder, const QStringList& options = {},
            const QString& fixtureFolder = QString());
    ~FeedSim();
    FeedSim(const FeedSim&) = delete;
    FeedSim& operator=(const FeedSim&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    QString baseUrl() const;  // http://127.0.0.1:<port>
    QString logPath() const { return logPath_; }
    QStringList requestLines() const;  // the logged request lines, headers left out
    QStringList headerLines() const;   // the logged header lines (with --log-headers)

private:
    std::unique_ptr<QProcess> process_;
    QString logPath_;
    int port_ = 0;
};

QString ToolPath(const QString& name);  // the program folder's copy of a tool
QString FeedFixtureFolder();

}  // namespace sb::test
