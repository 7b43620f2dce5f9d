#pragma once
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace sb::test {

// An nwssim of its own for one test: started on a free port of 127.0.0.1 with the given
// options, ended when this object goes. nwssim also ends by itself if the test process dies
// (it watches its standard input).
class NwsSim {
public:
    // `folder` receives the request log and the control file; fixtures come from
    // fixtureFolder (default: the repository's NWS fixtures).
    NwsSim(const QString& folder, const QStringList& options = {},
           const QString& fixtureFolder = QString());
    ~NwsSim();
    NwsSim(const NwsSim&) = delete;
    NwsSim& operator=(const NwsSim&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    QString baseUrl() const;  // http://127.0.0.1:<port>

    struct LoggedRequest {
        qint64 millis = 0;  // Unix time the request was read
        QString line;       // the request line as received
        QString target;     // path and query of the request line
        QStringList headers;
        // The value of the first header of that name (case-insensitive); null if none.
        QString header(const QString& name) const;
    };
    QList<LoggedRequest> requests() const;

    // The mode of every later request ("status-503", ...); an empty name returns to the
    // mode nwssim was started with.
    void setControl(const QString& mode) const;

private:
    std::unique_ptr<QProcess> process_;
    QString logPath_;
    QString controlPath_;
    int port_ = 0;
};

QString NwsFixtureFolder();

}  // namespace sb::test
