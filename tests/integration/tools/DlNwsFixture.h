/*
 * Runs the real dl as a child process against a local simulator and reads back the status and data
 * files it wrote. A test first puts a fixture in place with ServeAlerts, then calls StartSim,
 * which publishes the simulator's address in the environment, and starts dl last, because the
 * child inherits the environment as it is at that moment. StartDl and Finish are separate so that
 * several dl processes can overlap; both must get the same index, which picks the pair of files.
 * The cache lies in the test's temporary folder, so it outlives a simulator replaced in mid-test.
 */
#pragma once
// A dl run against nwssim, shared by the tests of the nws: source.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <pugixml.hpp>

#include "FeedSim.h"
#include "NwsSim.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

namespace sb::dlnws {

using test::EnvGuard;
using test::NwsSim;

inline constexpr int kMustEndMillis = 60000;
inline constexpr const char* kZip = "75201";
inline constexpr const char* kPoint = "32.7904,-96.8044";  // 75201 in the place table
inline constexpr const char* kContact = "alerts-test@example.org";

inline QString NwsFixture(const QString& name) {
    return test::SourceDir() + QStringLiteral("/tests/fixtures/nws/") + name;
}

inline QString AlertsUrl(const QString& zip) {
    return QStringLiteral("nws:/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=") + zip;
}
inline QString StationsUrl(const QString& zip) {
    return QStringLiteral("nws:/GetXml.aspx?partnerid=5b3c9e1a&requesttype=1&zipcode=") + zip;
}
inline QString SearchUrl(const QString& text) {
    return QStringLiteral("nws:/GetXml.aspx?partnerid=5b3c9e1a&RequestType=501&SearchString=") +
           text;
}

// status is the number dl wrote to its status file, not its exit code; -1 means that no number
// could be read.
struct DlRun {
    bool finished = false;
    int status = -1;
    QByteArray data;
};

class DlNwsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fixtures = dir.filePath(QStringLiteral("fixtures"));
        ASSERT_TRUE(QDir().mkpath(fixtures));
        cache_.emplace("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    }

    // Serves `name` of the NWS fixtures as the alerts of every point.
    void ServeAlerts(const QString& name) {
        const QString target = QDir(fixtures).filePath(QStringLiteral("alerts-default.json"));
        // QFile::copy refuses to overwrite, so a second call in one test would fail without this.
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(NwsFixture(name), target));
    }

    // Each simulator keeps its own request log.
    void StartSim(const QStringList& options = {}) {
        const QString folder = dir.filePath(QStringLiteral("sim%1").arg(++simCount_));
        ASSERT_TRUE(QDir().mkpath(folder));
        sim = std::make_unique<NwsSim>(folder, options, fixtures);
        ASSERT_TRUE(sim->started());
        // emplace destroys the guard of an earlier simulator before it builds the new one.
        api_.emplace("SB_NWS_API_BASE", sim->baseUrl().toUtf8());
    }

    // `wrapper` runs dl (prlimit and its options, say).
    QProcess* StartDl(const QString& url, int index = 0, QStringList wrapper = {}) {
        // The process has no parent: Finish deletes it, so each StartDl needs its Finish.
        auto* process = new QProcess;
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        wrapper << test::ToolPath(QStringLiteral("dl"))
                << url + u'|' + DataPath(index) + u'|' + StatusPath(index);
        // start takes the list by reference, so it sees the list without its first entry whichever
        // argument is evaluated first.
        process->start(wrapper.takeFirst(), wrapper);
        return process;
    }

    DlRun Finish(QProcess* process, int index = 0) {
        DlRun run;
        run.finished = process->waitForFinished(kMustEndMillis);
        if (!run.finished) process->kill();
        delete process;
        bool ok = false;
        run.status = test::ReadAll(StatusPath(index)).trimmed().toInt(&ok);
        // A failed toInt returns 0, which would pass for success.
        if (!ok) run.status = -1;
        run.data = test::ReadAll(DataPath(index));
        return run;
    }

    DlRun Run(const QString& url) { return Finish(StartDl(url)); }

    QString DataPath(int index) const { return dir.filePath(QStringLiteral("data%1").arg(index)); }
    QString StatusPath(int index) const {
        return dir.filePath(QStringLiteral("status%1").arg(index));
    }

    // Declared first and so destroyed last, after the simulator that works in a folder inside it.
    QTemporaryDir dir;
    QString fixtures;
    std::unique_ptr<NwsSim> sim;
    test::NoProxyEnvironment noProxy_;
    EnvGuard contact_{"SB_NWS_CONTACT", QByteArray(kContact)};
    EnvGuard spacing_{"SB_NWS_REQUEST_SPACING_MS", QByteArray("0")};
    std::optional<EnvGuard> cache_;
    std::optional<EnvGuard> api_;
    int simCount_ = 0;
};

inline std::string ThisYear() { return std::to_string(QDate::currentDate().year()); }

// An empty result means no alerts or a document that does not parse; a test expecting none must
// check more than this.
inline std::vector<std::string> AlertIds(const QByteArray& document) {
    pugi::xml_document xml;
    std::vector<std::string> ids;
    if (!xml.load_buffer(document.constData(), static_cast<size_t>(document.size()))) return ids;
    for (const auto& node : xml.select_nodes("aws:weather/aws:alerts/aws:alert/aws:id"))
        ids.push_back(node.node().text().get());
    return ids;
}

}  // namespace sb::dlnws
