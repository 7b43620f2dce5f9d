// From the menu command to the first paint of the Options dialog, with and without
// many saved stations. Runs offscreen: QT_QPA_PLATFORM is set before Qt starts. The
// Internet page reads the secret service of the session bus it finds (none, or the one of
// tests/gui/options/run-with-keyring.sh).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "FirstPaint.h"
#include "options/OptionsDialog.h"
#include "options/StationComboBox.h"
#include "options/StationsPage.h"
#include "platform/Clock.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/NetworkMonitor.h"
#include "platform/QtUserPrompts.h"
#include "platform/SecretStore.h"
#include "platform/XdgAutostart.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace {

using sb::bench::FirstPaint;

struct BenchProgram {
    QTemporaryDir folder;
    sb::Program program;
    // The services opening the dialog reaches; none of them is asked anything here.
    sb::platform::QtUserPrompts prompts;
    sb::platform::DesktopUrlOpener urls;
    sb::SystemClock clock;
    sb::platform::XdgAutostart autostart;
    sb::AlwaysReachable network;
    sb::NoSecretService secrets;

    explicit BenchProgram(int stations) {
        program.seams.prompts = &prompts;
        program.seams.urls = &urls;
        program.seams.clock = &clock;
        program.seams.autostart = &autostart;
        program.seams.network = &network;
        program.seams.secrets = &secrets;
        program.programFolder = folder.path();
        program.arguments = {"-id"};
        sb::IniOpenSave::ChooseStorageMode(program.settings, program.arguments,
                                           program.programFolder,
                                           folder.path() + "/store/settings.conf");
        program.userFiles.userFolder = folder.path() + "/user";
        QDir().mkpath(program.userFiles.userFolder);
        QStringList entries;
        for (int i = 0; i < stations; ++i)
            entries << sb::stationlist::JoinStationEntry(
                QString("Station %1, TX").arg(stations - i, 4, 10, QChar('0')),
                {"K" + QString::number(i), QString::number(75000 + i), "32.8", "-96.8"});
        sb::stationlist::SaveStations(entries, program.userFiles.userFolder);
        program.trayActions.autoUpdateInterval = "Every 15 minutes";
    }
};

void BM_OpenOptionsToFirstPaint(benchmark::State& state) {
    BenchProgram bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        sb::OptionsDialog dialog(bench.program, nullptr);
        FirstPaint paint;
        dialog.installEventFilter(&paint);
        dialog.show();
        while (!paint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["stations"] = dialog.stationsPage->stationCombo->count();
        dialog.hide();
    }
}
BENCHMARK(BM_OpenOptionsToFirstPaint)
    ->Arg(0)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
