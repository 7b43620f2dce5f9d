// sbmap: the station search with its map, in a process of its own, so the web engine's
// memory goes back when the search closes. The program sends what the search needs on
// standard input; the chosen station comes back on standard output.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/Translations.h"
#include "platform/ParentWatch.h"
#include "platform/WindowPlacement.h"
#include "search/MapBrowserLoader.h"
#include "search/SearchChildProtocol.h"
#include "search/StationSearchDialog.h"
#include "search/StationSearchHost.h"

namespace {

using namespace sb;

constexpr qint64 kMaxRequestBytes = 256 * 1024;
constexpr int kReadyPollMillis = 20;
constexpr int kReadyWaitMillis = 10000;

// The reports go to a copy of standard output; standard output itself goes to standard
// error, so that whatever a library prints there is never read as a report.
class ReportChannel {
public:
    ReportChannel() {
        const int copy = dup(STDOUT_FILENO);
        std::FILE* stream = copy >= 0 ? fdopen(copy, "w") : nullptr;
        if (stream != nullptr && dup2(STDERR_FILENO, STDOUT_FILENO) >= 0) stream_ = stream;
    }
    void Send(const QByteArray& line) {
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream_);
        std::fflush(stream_);
    }

private:
    std::FILE* stream_ = stdout;
};

// The Options dialog is in the other process: the choice goes there as a report.
class ReportingHost final : public StationSearchHost {
public:
    explicit ReportingHost(ReportChannel& reports) : reports_(reports) {}
    QWidget* HostWindow() override { return nullptr; }
    QComboBox* StationCombo() override { return nullptr; }
    void SelectStation(const QString& entry) override {
        reports_.Send(search::child::StationLine(entry));
    }
    void SetStationsChanged(bool) override {}
    void EnableStationButtons() override {}

private:
    ReportChannel& reports_;
};

std::optional<search::child::SearchRequest> ReadRequest() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = in.read(kMaxRequestBytes + 1);
    if (text.size() > kMaxRequestBytes) return std::nullopt;
    return search::child::DecodeRequest(text);
}

// Kept over the Options window where the window system lets another process name it.
void SetOwner(QWidget& dialog, quint64 ownerWindow) {
    if (ownerWindow == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QWindow* owner = QWindow::fromWinId(static_cast<WId>(ownerWindow));
    if (owner == nullptr) return;
    dialog.winId();  // makes the native window the owner is set on
    dialog.windowHandle()->setTransientParent(owner);
}

// Tests drive the process, which they cannot reach offscreen, through two variables:
// SB_TEST_MAP_ABORT makes it crash with its dialog open, SB_TEST_MAP_CHOOSE=<text> searches
// for the text and takes the first station found.
void RunTestSteps(StationSearchDialog& dialog) {
    if (qEnvironmentVariableIsSet("SB_TEST_MAP_ABORT")) std::abort();
    const QString search = qEnvironmentVariable("SB_TEST_MAP_CHOOSE");
    if (search.isEmpty()) return;
    dialog.searchBox->setText(search);
    dialog.OnSearchClicked();
    dialog.OnOkClicked();
}

// Says "ready" once the dialog is shown and the map has its blank page (or when the map is
// slow: the search works without it meanwhile). Whether the window also has the keyboard is
// the compositor's choice, so it is not waited for.
void ReportReadyWhenReady(StationSearchDialog& dialog, ReportChannel& reports) {
    auto* poll = new QTimer(&dialog);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, &dialog, [poll, waited, &dialog, &reports] {
        const bool ready =
            dialog.isVisible() && (dialog.mapBrowser == nullptr || !dialog.mapBrowser->Busy());
        if (!ready && waited.elapsed() < kReadyWaitMillis) return;
        poll->stop();
        reports.Send(search::child::ReadyLine());
        RunTestSteps(dialog);
    });
    poll->start(kReadyPollMillis);
}

}  // namespace

int main(int argc, char** argv) {
    // A search left open after the program was killed would add stations nowhere.
    platform::EndWithParent();
    ReportChannel reports;
    const std::optional<search::child::SearchRequest> request = ReadRequest();
    if (!request) {
        std::fputs("sbmap: the search request on standard input is missing or malformed\n", stderr);
        return 2;
    }
    // Qt WebEngine shares its textures through this context; it must exist before the
    // application does, and only this process pays for it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setApplicationName("Stormbell Alerts");
    QGuiApplication::setDesktopFileName("example.brightfold.StormbellAlerts");
    QApplication app(argc, argv);
    app::InstallTranslations(app);

    Program program;
    program.programFolder = QCoreApplication::applicationDirPath();
    search::child::ApplyRequest(*request, program);
    ReportingHost host(reports);
    StationSearchDialog dialog(program, host, search::LoadMapBrowserFactory(program.programFolder));
    SetOwner(dialog, request->ownerWindow);
    platform::PlaceOnPointerScreen(dialog);
    ReportReadyWhenReady(dialog, reports);
    dialog.exec();
    return 0;
}
