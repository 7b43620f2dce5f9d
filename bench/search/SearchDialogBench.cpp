// Opens and closes the station search as "&Add Station..." does and reports how long it
// takes until the dialog is ready for typing and how much resident memory the program
// holds before, while open and after closing. Two ways, each run on its own:
//   bench_search_dialog            the dialog in this process, the map browser plugin
//                                  loaded here (the program's way before sbmap);
//   bench_search_dialog --process  the dialog and its map in sbmap, as the program does
//                                  now; "open" then also gives sbmap's own memory.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "search/MapBrowserLoader.h"
#include "search/SearchChildProtocol.h"
#include "search/SearchProcess.h"
#include "search/StationSearchDialog.h"

namespace {

// Opens the station search dialog once cold and then several times warm in one process, timing
// each opening and reading the resident memory while the dialog is open and after it is gone.
// OpenAndClose does one such cycle, with WaitUntilReady deciding when the time stops and Settle
// letting the event loop run before each memory reading. The cold opening is reported by itself
// because it also pays for loading the map browser; the warm ones are reported as medians. The
// cold one must therefore come first.
constexpr int kWarmOpenings = 7;
constexpr int kReadyLimitMillis = 30000;

class BenchHost final : public sb::StationSearchHost {
public:
    QWidget* HostWindow() override { return &window; }
    QComboBox* StationCombo() override { return &combo; }
    void SelectStation(const QString&) override {}
    void SetStationsChanged(bool) override {}
    void EnableStationButtons() override {}
    QWidget window;
    QComboBox combo{&window};
};

double ResidentMegabytes(const QString& process = QStringLiteral("self")) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Runs the event loop instead of sleeping, so pending paints, timers and deferred deletions are
// handled meanwhile.
void Settle(int millis) {
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `ready` holds or the limit passes.
bool WaitUntil(const std::function<bool()>& ready) {
    QElapsedTimer limit;
    limit.start();
    while (!ready() && limit.elapsed() < kReadyLimitMillis) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return ready();
}

struct Opening {
    double millis = -1;
    double openMegabytes = -1;    // this process, with the dialog open
    double childMegabytes = 0;    // the search process, with its dialog open
    double closedMegabytes = -1;  // this process, a second after closing
};

// Ready: the text box has the focus and the map browser has loaded its blank page.
Opening OpenInProcess(const sb::Program& program, BenchHost& host) {
    Opening opening;
    QElapsedTimer clock;
    clock.start();
    sb::MapBrowserFactory* browsers = sb::search::LoadMapBrowserFactory(program.programFolder);
    auto dialog = std::make_unique<sb::StationSearchDialog>(program, host, browsers, &host.window);
    dialog->show();
    dialog->activateWindow();
    dialog->searchBox->setFocus();
    if (WaitUntil([&dialog] {
            return dialog->isVisible() && dialog->searchBox->hasFocus() &&
                   (dialog->mapBrowser == nullptr || !dialog->mapBrowser->Busy());
        }))
        opening.millis = clock.nsecsElapsed() / 1e6;
    Settle(500);
    opening.openMegabytes = ResidentMegabytes();
    dialog->close();
    dialog.reset();
    Settle(1000);
    opening.closedMegabytes = ResidentMegabytes();
    return opening;
}

// Ready: sbmap has reported it, by the same test of its dialog. Closing ends the process,
// as the dialog's closing ends it.
Opening OpenInSearchProcess(const sb::Program& program) {
    Opening opening;
    QProcess process;
    bool ready = false;
    QByteArray output;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
        output += process.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n'))
            if (const auto report = sb::search::child::ParseReportLine(line))
                ready = ready || report->kind == sb::search::child::Report::Kind::Ready;
    });
    QElapsedTimer clock;
    clock.start();
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(sb::search::SearchProcessPath(program.programFolder), {});
    process.write(sb::search::child::EncodeRequest(sb::search::child::RequestFor(program, 0)));
    process.closeWriteChannel();
    if (WaitUntil([&ready] { return ready; })) opening.millis = clock.nsecsElapsed() / 1e6;
    Settle(500);
    opening.openMegabytes = ResidentMegabytes();
    opening.childMegabytes = ResidentMegabytes(QString::number(process.processId()));
    process.terminate();
    process.waitForFinished(10000);
    Settle(1000);
    opening.closedMegabytes = ResidentMegabytes();
    return opening;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Works on a copy, so the caller's order is kept, and needs at least one value. Of seven
    // sorted values it takes index 3, the middle one.
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool ownProcess = app.arguments().contains(QStringLiteral("--process"));
    sb::Program program;
    program.programFolder = qEnvironmentVariable("SB_PROGRAM_DIR");
    program.userFiles.userFolder = QDir::tempPath();
    BenchHost host;
    host.window.show();
    Settle(300);
    auto open = [&] {
        return ownProcess ? OpenInSearchProcess(program) : OpenInProcess(program, host);
    };
    const double before = ResidentMegabytes();
    const Opening first = open();
    std::printf("resident before the first opening: %.1f MB\n", before);
    std::printf(
        "first opening: ready after %.1f ms, %.1f MB open, %.1f MB after closing; "
        "search process %.1f MB\n",
        first.millis, first.openMegabytes, first.closedMegabytes, first.childMegabytes);
    std::vector<double> times, opened, after;
    for (int i = 0; i < kWarmOpenings; ++i) {
        const Opening warm = open();
        times.push_back(warm.millis);
        opened.push_back(warm.openMegabytes);
        after.push_back(warm.closedMegabytes);
    }
    std::printf(
        "later openings (median of %d): ready after %.1f ms, %.1f MB open, %.1f MB after "
        "closing\n",
        kWarmOpenings, Median(times), Median(opened), Median(after));
    return first.millis < 0 ? 1 : 0;
}
