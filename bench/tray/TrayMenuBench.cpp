// Rebuilding the tray popup's alert entries from the stored list, as every finished pass
// does: 500 stored alerts over 10 stations (station submenus) against 12 (rows).
// Runs offscreen: QT_QPA_PLATFORM is set before Qt starts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include "alerts/StoredAlerts.h"
#include "program/Program.h"
#include "settings/ProfileFile.h"
#include "settings/StationList.h"
#include "tray/modTrayMenu.h"

namespace {

constexpr int kStations = 10;

const char* const kSeverities[] = {"Extreme", "Severe", "Moderate", "Minor", "Unknown"};

struct MenuProgram {
    QTemporaryDir folder;
    sb::Program program;
    QMenu popup;

    explicit MenuProgram(int alerts) {
        program.settings.userStore = std::make_shared<sb::ProfileFile>(
            folder.filePath("store.conf"), sb::ProfileDialect::UserStore);
        for (int s = 0; s < kStations; ++s)
            program.stations.Stations << sb::stationlist::JoinStationEntry(
                QString("Station %1, TX").arg(s),
                {"K" + QString::number(s), QString::number(75000 + s), "32.8", "-96.8"});
        program.stations.StationCount = kStations;
        QList<sb::StoredAlert> stored;
        for (int i = 0; i < alerts; ++i) {
            sb::StoredAlert alert{"Body of alert " + QString::number(i),
                                  "Severe Thunderstorm Warning issued for county " +
                                      QString::number(i) + " until 9:45 PM CDT",
                                  QString::number(75000 + i % kStations),
                                  "KFWD.SV.W." + QString::number(i) + ".2026",
                                  {}};
            alert.extras[size_t(sb::AlertExtra::Severity)] = kSeverities[i % 5];
            stored << alert;
        }
        sb::ReplaceStoredAlerts(program.settings, stored);
        // The designed popup's shape: the placeholder, then the commands.
        program.trayMenu.TrayPopup = &popup;
        program.trayMenu.mnuAlertsAvailable = popup.addAction("(No Alerts Available)");
        popup.addSeparator();
        for (const char* command : {"Retrieve Severe Alerts", "Options", "About", "Exit"})
            popup.addAction(command);
    }
};

void BM_RebuildAlertMenu(benchmark::State& state) {
    MenuProgram bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sb::modTrayMenu::RebuildAlertMenu(bench.program);
        // The replaced entries are deleted later; that cost belongs to the rebuild too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["entries"] = bench.program.alerts.AlertEntryCount;
    state.counters["top_items"] = double(bench.popup.actions().size());
}
BENCHMARK(BM_RebuildAlertMenu)->Arg(12)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
