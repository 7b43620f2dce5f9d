// Figures of the NWS source, each measured side by side in one run against nwssim on
// loopback. Requests are not spaced (SB_NWS_REQUEST_SPACING_MS=0): the API's one request a
// second is its wish, not a cost of ours.
//  1. One dl run answering an "nws:" alerts request from a fresh cache (start, place table,
//     cache read, translation; no request) against plain dl fetching the same answer from
//     nwssim (target: at most 2 ms more).
//  2. A retrieval pass over 50 stations of distinct ZIP codes, the real RetrieveAlerts (one
//     dl per ZIP code through the client wait, then parsing and storing): with a cold cache
//     against the same pass with a warm one, every answer fresh and no request made (target
//     at most 0.3 x); and the cold pass against 50 sequential curl requests of the same
//     documents (target at most 1.5 x).
// Usage: bench_nws   (SB_PROGRAM_DIR and SB_SOURCE_DIR as for the tests)
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "NwsSim.h"
#include "alerts/AlertFeed.h"
#include "alerts/Retrieval.h"
#include "platform/Clock.h"
#include "platform/NetworkMonitor.h"
#include "settings/ProfileFile.h"
#include "settings/StationList.h"

extern char** environ;

namespace {

constexpr int kLookupRounds = 30;
constexpr int kPassRounds = 3;
constexpr double kLookupExtraTarget = 2.0;
constexpr double kWarmRatioTarget = 0.3;
constexpr double kCurlRatioTarget = 1.5;
constexpr const char* kAlertsQuery = "/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=";
constexpr const char* kLookupZip = "75201";
constexpr const char* kLookupPoint = "32.7904,-96.8044";  // 75201 in the place table

// Distinct ZIP codes all over the country, each a point of its own.
const QStringList kPassZips = {
    "10001", "02108", "19103", "20001", "21201", "30303", "33101", "32801", "28202", "27601",
    "23219", "37203", "38103", "40202", "43215", "44114", "45202", "46204", "48226", "53202",
    "55401", "60601", "63101", "64106", "66101", "68102", "70112", "72201", "73102", "74103",
    "75201", "77002", "78205", "78701", "79901", "80202", "84101", "85004", "87102", "89101",
    "90012", "92101", "94102", "95814", "97204", "98101", "99501", "96813", "83702", "59101"};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs a program to its end; true when it exited with 0.
bool RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Appends the wall time of `work` to `into`; returns what the work returned.
bool Timed(std::vector<double>& into, const std::function<bool()>& work) {
    QElapsedTimer clock;
    clock.start();
    const bool ok = work();
    into.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return ok;
}

void UseCacheFolder(const QString& folder) { qputenv("XDG_CACHE_HOME", folder.toLocal8Bit()); }

class Bench {
public:
    // `latencyMillis` puts the simulator that far away, as the real API is.
    Bench(const QString& folder, int latencyMillis)
        : folder_(folder),
          sim_(folder,
               {QStringLiteral("--alerts-max-age"), QStringLiteral("300"),
                QStringLiteral("--latency-ms"), QString::number(latencyMillis)},
               PrepareFixtures(folder)) {
        qputenv("SB_NWS_API_BASE", sim_.baseUrl().toLocal8Bit());
        qputenv("SB_NWS_REQUEST_SPACING_MS", "0");
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            qunsetenv(proxy);
    }

    bool started() const { return sim_.started(); }
    qsizetype Requests() const { return sim_.requests().size(); }
    // The targets of the requests after the first `from`.
    QStringList TargetsFrom(qsizetype from) const {
        QStringList targets;
        const auto requests = sim_.requests();
        for (qsizetype i = from; i < requests.size(); ++i) targets << requests[i].target;
        return targets;
    }

    bool RunDl(const QString& url) const {
        const QString argument = url + u'|' + Path("data") + u'|' + Path("status");
        return RunToEnd({Dl(), argument.toStdString()});
    }
    bool RunCurl(const QString& target) const {
        return RunToEnd({"curl", "-s", "-o", "/dev/null", (sim_.baseUrl() + target).toStdString()});
    }
    QString Path(const QString& name) const { return QDir(folder_).filePath(name); }
    QString baseUrl() const { return sim_.baseUrl(); }

private:
    static std::string Dl() {
        return (qEnvironmentVariable("SB_PROGRAM_DIR") + "/dl").toStdString();
    }
    // Every point has the one Tornado Warning, kept current by its time templates.
    static QString PrepareFixtures(const QString& folder) {
        const QString fixtures = QDir(folder).filePath(QStringLiteral("fixtures"));
        QDir().mkpath(fixtures);
        QFile::copy(
            qEnvironmentVariable("SB_SOURCE_DIR") + "/tests/fixtures/nws/alerts-tornado-new.json",
            fixtures + "/alerts-default.json");
        return fixtures;
    }

    QString folder_;
    sb::test::NwsSim sim_;
};

struct LookupFigures {
    std::vector<double> nws, plain;
    bool ok = true;
};

LookupFigures MeasureLookup(Bench& bench) {
    LookupFigures figures;
    UseCacheFolder(bench.Path(QStringLiteral("cache-lookup")));
    const QString nwsUrl = QStringLiteral("nws:") + kAlertsQuery + kLookupZip;
    const QString plainUrl =
        bench.baseUrl() + "/alerts/active?point=" + kLookupPoint + "&status=actual";
    figures.ok = bench.RunDl(nwsUrl);  // warms the cache
    const qsizetype before = bench.Requests();
    for (int i = 0; i < kLookupRounds; ++i) {
        figures.ok &= Timed(figures.nws, [&] { return bench.RunDl(nwsUrl); });
        figures.ok &= Timed(figures.plain, [&] { return bench.RunDl(plainUrl); });
    }
    // Only the plain runs may have asked the simulator.
    if (bench.Requests() - before != kLookupRounds) {
        std::fprintf(stderr, "bench_nws: a lookup from the fresh cache made a request\n");
        figures.ok = false;
    }
    return figures;
}

// The services a retrieval pass reaches: the time it stamps and the connection check.
struct PassServices {
    sb::SystemClock clock;
    sb::AlwaysReachable network;
};

sb::Program PassProgram(const QString& settingsFolder, PassServices& services) {
    sb::Program program;
    program.seams.clock = &services.clock;
    program.seams.network = &services.network;
    program.programFolder = qEnvironmentVariable("SB_PROGRAM_DIR");
    program.addresses.feedBaseUrl = QStringLiteral("nws:");
    program.addresses.feedPartnerId = QStringLiteral("5b3c9e1a");
    program.addresses.downloadTimeoutSeconds = 20;
    program.settings.useIniFile = true;
    program.settings.iniFile =
        std::make_shared<sb::ProfileFile>(settingsFolder + "/Default.ini", sb::ProfileDialect::Ini);
    program.settings.userStore = std::make_shared<sb::ProfileFile>(settingsFolder + "/store.conf",
                                                                   sb::ProfileDialect::UserStore);
    for (const QString& zip : kPassZips)
        program.stations.entries << sb::stationlist::JoinStationEntry(
            "Station " + zip,
            {QStringLiteral("KXYZ"), zip, QStringLiteral("0"), QStringLiteral("0")});
    program.stations.count = int(program.stations.entries.size());
    return program;
}

struct PassFigures {
    std::vector<double> cold, warm, curl;
    bool ok = true;
};

// A pass succeeded when every station's answer was stored: one alert per ZIP code.
bool Pass(sb::Program& program) {
    sb::RetrieveAlerts(program, false);
    return sb::StoredAlertCount(program.settings) == kPassZips.size();
}

bool CheckRequests(qsizetype made, qsizetype expected, const char* pass) {
    if (made == expected) return true;
    std::fprintf(stderr, "bench_nws: the %s pass made %lld requests, not %lld\n", pass,
                 static_cast<long long>(made), static_cast<long long>(expected));
    return false;
}

PassFigures MeasurePasses(Bench& bench) {
    PassFigures figures;
    const QString settings = bench.Path(QStringLiteral("settings"));
    QDir().mkpath(settings);
    PassServices services;
    sb::Program program = PassProgram(settings, services);
    for (int round = 0; round < kPassRounds; ++round) {
        UseCacheFolder(bench.Path(QStringLiteral("cache-pass%1").arg(round)));
        const qsizetype start = bench.Requests();
        figures.ok &= Timed(figures.cold, [&] { return Pass(program); });
        const QStringList targets = bench.TargetsFrom(start);
        figures.ok &= CheckRequests(targets.size(), kPassZips.size(), "cold");
        const qsizetype afterCold = bench.Requests();
        figures.ok &= Timed(figures.warm, [&] { return Pass(program); });
        figures.ok &= CheckRequests(bench.Requests() - afterCold, 0, "warm");
        figures.ok &= Timed(figures.curl, [&] {
            bool all = true;
            for (const QString& target : targets) all &= bench.RunCurl(target);
            return all;
        });
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype latencyAt = arguments.indexOf(QStringLiteral("--latency-ms"));
    const int latency =
        latencyAt > 0 && latencyAt + 1 < arguments.size() ? arguments[latencyAt + 1].toInt() : 0;
    Bench bench(dir.path(), latency);
    if (!bench.started()) {
        std::fprintf(stderr, "bench_nws: nwssim did not start\n");
        return 2;
    }
    const LookupFigures lookup = MeasureLookup(bench);
    const PassFigures pass = MeasurePasses(bench);
    if (!lookup.ok || !pass.ok) {
        std::fprintf(stderr, "bench_nws: a run failed\n");
        return 2;
    }
    const double extra = Median(lookup.nws) - Median(lookup.plain);
    const double warmRatio = Median(pass.warm) / Median(pass.cold);
    const double curlRatio = Median(pass.cold) / Median(pass.curl);
    const bool extraOk = extra <= kLookupExtraTarget;
    const bool warmOk = warmRatio <= kWarmRatioTarget;
    const bool curlOk = curlRatio <= kCurlRatioTarget;
    std::printf("lookup_ms nws %.2f plain %.2f (medians of %d) extra %.2f (target <= %.0f) %s\n",
                Median(lookup.nws), Median(lookup.plain), kLookupRounds, extra, kLookupExtraTarget,
                extraOk ? "PASS" : "FAIL");
    std::printf(
        "pass_ms cold %.1f warm %.1f curl %.1f (medians of %d, %lld ZIP codes) warm/cold %.2f "
        "(target <= %.1f) %s cold/curl %.2f (target <= %.1f) %s\n",
        Median(pass.cold), Median(pass.warm), Median(pass.curl), kPassRounds,
        static_cast<long long>(kPassZips.size()), warmRatio, kWarmRatioTarget,
        warmOk ? "PASS" : "FAIL", curlRatio, kCurlRatioTarget, curlOk ? "PASS" : "FAIL");
    return extraOk && warmOk && curlOk ? 0 : 1;
}
