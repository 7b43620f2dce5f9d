// Two figures of the downloader client, each measured side by side in one run:
//  1. CPU used by this process while dl waits 3 s for a slow answer (target under 30 ms),
//     next to the CPU of an idle event loop over the same 3 s.
//  2. Wall time of one fetch through the client (dl started as RunDownloader does, then the
//     shared wait) against one curl of the same URL on loopback (target at most 1.5 x).
// Usage: bench_dl [rounds]   (SB_PROGRAM_DIR and SB_SOURCE_DIR as for the tests)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FeedSim.h"
#include "alerts/Downloader.h"

extern char** environ;

namespace {

constexpr double kCpuTargetMillis = 30.0;
constexpr double kRatioTarget = 1.5;

double ProcessCpuMillis() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // this process only; dl's CPU is its own
    const auto millis = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return millis(usage.ru_utime) + millis(usage.ru_stime);
}

void IdleEventLoop(int millis) {
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool RunCurl(const QString& url, const QString& dataFile) {
    const QByteArray u = url.toLocal8Bit(), d = dataFile.toLocal8Bit();
    char* argv[] = {const_cast<char*>("curl"),        const_cast<char*>("-s"),
                    const_cast<char*>("-o"),          const_cast<char*>(d.constData()),
                    const_cast<char*>(u.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir;
    sb::test::FeedSim sim(dir.path(), {"--delay", "3"});
    if (!sim.started()) {
        std::fprintf(stderr, "bench_dl: feedsim did not start\n");
        return 2;
    }
    sb::downloader::DownloadSetup setup;
    setup.programFolder = QString::fromLocal8Bit(qgetenv("SB_PROGRAM_DIR"));
    const QString data = dir.filePath(QStringLiteral("data.tmp"));
    const QString status = dir.filePath(QStringLiteral("status.tmp"));
    const QString path =
        QStringLiteral("/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=75201");

    // 1. CPU while waiting on a 3 s answer, next to an idle loop of the same length.
    double cpuWait = 0, cpuIdle = 0;
    for (int i = 0; i < 3; ++i) {
        double before = ProcessCpuMillis();
        QElapsedTimer clock;
        clock.start();
        const bool ok =
            sb::downloader::Download(setup, sim.baseUrl() + "/mode/delay" + path, data, status)
                .succeeded;
        const qint64 waited = clock.elapsed();
        cpuWait = std::max(cpuWait, ProcessCpuMillis() - before);
        before = ProcessCpuMillis();
        IdleEventLoop(static_cast<int>(waited));
        cpuIdle = std::max(cpuIdle, ProcessCpuMillis() - before);
        if (!ok) {
            std::fprintf(stderr, "bench_dl: the slow download failed\n");
            return 2;
        }
    }

    // 2. One fetch through the client against one curl, interleaved.
    std::vector<double> client, curl;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!sb::downloader::Download(setup, sim.baseUrl() + path, data, status).succeeded)
            return 2;
        client.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        if (!RunCurl(sim.baseUrl() + path, data)) {
            std::fprintf(stderr, "bench_dl: curl failed\n");
            return 2;
        }
        curl.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double ratio = Median(client) / Median(curl);
    const bool cpuOk = cpuWait < kCpuTargetMillis;
    const bool ratioOk = ratio <= kRatioTarget;
    std::printf("wait_cpu_ms %.1f (idle event loop, same time: %.1f; target < %.0f) %s\n", cpuWait,
                cpuIdle, kCpuTargetMillis, cpuOk ? "PASS" : "FAIL");
    std::printf("fetch_ms client %.2f curl %.2f (medians of %d) ratio %.2f (target <= %.1f) %s\n",
                Median(client), Median(curl), rounds, ratio, kRatioTarget,
                ratioOk ? "PASS" : "FAIL");
    return cpuOk && ratioOk ? 0 : 1;
}
