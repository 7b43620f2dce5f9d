// Opens and closes the station search dialog as "&Add Station..." does and reports how long
// it takes until the dialog is ready for typing and how much resident memory the process
// holds. The first opening loads the map browser plugin (Qt WebEngine); later ones reuse it.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "search/MapBrowserLoader.h"
#include "search/frmSearch.h"

namespace {

// Opens the station search dialog once cold and then several times warm in one process, timing
// each opening and reading the resident memory while the dialog is open and after it is gone.
// OpenAndClose does one such cycle, with WaitUntilReady deciding when the time stops and Settle
// letting the event loop run before each memory reading. The cold opening is reported by itself
// because it also pays for loading the map browser; the warm ones are reported as medians. The
// cold one must therefore come first.
constexpr int kWarmOpenings = 7;
constexpr int kReadyLimitMillis = 30000;

// Gives the dialog a window and a combo box to work with and ignores what it reports back, so no
// station list is needed.
class BenchHost final : public sb::StationSearchHost {
public:
    QWidget* HostWindow() override { return &window; }
    QComboBox* StationCombo() override { return &combo; }
    void SetCombo1City(const QString&) override {}
    void SetStationsChanged(bool) override {}
    void EnableStationButtons() override {}
    QWidget window;
    // A child of the window but also a member. Being declared after the window, it is destroyed
    // first and leaves its parent, so the window does not try to delete it.
    QComboBox combo{&window};
};

double ResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // The value is in kB: what follows the six characters of the prefix is trimmed and cut at the
    // first blank, so "204800 kB" gives 200.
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

// Waits until the text box has the focus and the map browser has loaded its blank page.
bool WaitUntilReady(sb::frmSearch& dialog) {
    QElapsedTimer limit;
    limit.start();
    auto ready = [&dialog] {
        return dialog.isVisible() && dialog.Text1->hasFocus() &&
               (dialog.WebBrowser == nullptr || !dialog.WebBrowser->Busy());
    };
    while (!ready() && limit.elapsed() < kReadyLimitMillis) {
        // Sleeps in the event loop for about a millisecond between checks, which lets the dialog
        // and the browser make progress and bounds the error of the measured time.
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Asks once more, so a dialog that became ready during the last wait still counts; false means
    // the limit ran out.
    return ready();
}

struct Opening {
    // Milliseconds until ready, or -1 when the dialog did not get ready within the limit.
    double millis;
    double openMegabytes;
};

Opening OpenAndClose(const sb::Program& program, BenchHost& host, double& closedMegabytes) {
    QElapsedTimer clock;
    // Started before the factory is loaded, so the first opening includes the cost of the plugin.
    clock.start();
    sb::MapBrowserFactory* browsers = sb::search::LoadMapBrowserFactory(program.programFolder);
    auto dialog = std::make_unique<sb::frmSearch>(program, host, browsers, &host.window);
    dialog->show();
    dialog->activateWindow();
    dialog->Text1->setFocus();
    const bool ready = WaitUntilReady(*dialog);
    // Read before settling; the half second that follows is for the memory figure and must not
    // count as opening time.
    const double millis = ready ? clock.nsecsElapsed() / 1e6 : -1;
    Settle(500);
    const double open = ResidentMegabytes();
    dialog->close();
    // Destroys the dialog before the second wait, so the memory read after it no longer includes a
    // living dialog.
    dialog.reset();
    Settle(1000);
    closedMegabytes = ResidentMegabytes();
    return {millis, open};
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
    sb::Program program;
    program.programFolder = qEnvironmentVariable("SB_PROGRAM_DIR");
    BenchHost host;
    host.window.show();
    // Lets the host window finish appearing, so its memory is part of the baseline and its
    // painting does not slow the first opening.
    Settle(300);
    const double before = ResidentMegabytes();
    double closed = 0;
    const Opening first = OpenAndClose(program, host, closed);
    std::printf("resident before the first opening: %.1f MB\n", before);
    std::printf(
        "first opening (loads the map browser): ready after %.1f ms, %.1f MB open, "
        "%.1f MB after closing\n",
        first.millis, first.openMegabytes, closed);
    std::vector<double> times, open, after;
    for (int i = 0; i < kWarmOpenings; ++i) {
        const Opening warm = OpenAndClose(program, host, closed);
        times.push_back(warm.millis);
        open.push_back(warm.openMegabytes);
        after.push_back(closed);
    }
    std::printf(
        "later openings (median of %d): ready after %.1f ms, %.1f MB open, %.1f MB after "
        "closing\n",
        kWarmOpenings, Median(times), Median(open), Median(after));
    return first.millis < 0 ? 1 : 0;
}
