// Rebuilding the tray popup's alert entries from the stored list, as every finished pass
// does: 500 stored alerts over 10 stations (station submenus) against 12 (rows). And
// opening one alert's window until it is drawn, with a short and a 100,000-character
// description. And opening the alert history until it is drawn, empty and with 2,000
// entries read from its file. And opening an alert's window with its warned area, without
// one and with 2,000 points, until the map is drawn, and with a local tile server until its
// first paint and until its tiles are drawn. Runs offscreen: QT_QPA_PLATFORM is set before
// Qt starts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cmath>
#include <numbers>

#include "FeedSim.h"
#include "FirstPaint.h"
#include "alerts/AlertHistory.h"
#include "alerts/AlertPolygon.h"
#include "alerts/StoredAlerts.h"
#include "platform/Clock.h"
#include "program/Program.h"
#include "settings/ProfileFile.h"
#include "settings/StationList.h"
#include "tray/AlertAreaMap.h"
#include "tray/AlertHistoryWindow.h"
#include "tray/AlertWindow.h"
#include "tray/TrayMenu.h"

namespace {

constexpr int kStations = 10;

const char* const kSeverities[] = {"Extreme", "Severe", "Moderate", "Minor", "Unknown"};

struct MenuProgram {
    QTemporaryDir folder;
    sb::Program program;
    QMenu popup;
    sb::TrayMenu menu;

    explicit MenuProgram(int alerts) {
        program.settings.userStore = std::make_shared<sb::ProfileFile>(
            folder.filePath("store.conf"), sb::ProfileDialect::UserStore);
        for (int s = 0; s < kStations; ++s)
            program.stations.entries << sb::stationlist::JoinStationEntry(
                QString("Station %1, TX").arg(s),
                {"K" + QString::number(s), QString::number(75000 + s), "32.8", "-96.8"});
        program.stations.count = kStations;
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
        // The popup's shape: the placeholder, then the commands.
        menu.popup = &popup;
        menu.noAlertsItem = popup.addAction("(No Alerts Available)");
        popup.addSeparator();
        for (const char* command : {"Retrieve Severe Alerts", "Options", "About", "Exit"})
            popup.addAction(command);
    }
};

void BM_RebuildAlertMenu(benchmark::State& state) {
    MenuProgram bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sb::traymenu::RebuildAlertMenu(bench.program, bench.menu);
        // The replaced entries are deleted later; that cost belongs to the rebuild too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Then the rest, as the event loop does between two rebuilds: only a delivery of
        // every type clears the delivered events out of Qt's queue, which otherwise grows
        // with each iteration and slows every later deletion that searches it.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["entries"] = bench.program.alerts.alertEntryCount;
    state.counters["top_items"] = double(bench.popup.actions().size());
}
BENCHMARK(BM_RebuildAlertMenu)->Arg(12)->Arg(500)->Unit(benchmark::kMillisecond);

// A description as the NWS writes it (lines of about 70 characters), or one unbroken line.
QString Description(int chars, bool lines) {
    const QString sentence =
        QStringLiteral("Heavy rain and flooding are expected near the river. ");
    QString text;
    while (text.size() < chars) {
        text += sentence;
        if (lines && text.size() % 70 < sentence.size()) text += u'\n';
    }
    return text.left(chars);
}

sb::StoredAlert FullAlert(int descriptionChars, bool lines) {
    sb::StoredAlert alert{Description(descriptionChars, lines),
                          "Tornado Warning issued for Dallas",
                          "75201",
                          "KFWD.TO.W.0012.2026",
                          {}};
    const std::pair<sb::AlertExtra, const char*> extras[] = {
        {sb::AlertExtra::Event, "Tornado Warning"},
        {sb::AlertExtra::Severity, "Extreme"},
        {sb::AlertExtra::Urgency, "Immediate"},
        {sb::AlertExtra::Headline, "Tornado Warning issued December 18 at 8:12PM CST"},
        {sb::AlertExtra::Area, "Dallas, TX; Tarrant, TX"},
        {sb::AlertExtra::Onset, "2026-12-18T20:12:00-06:00"},
        {sb::AlertExtra::Ends, "2026-12-18T21:00:00-06:00"},
        {sb::AlertExtra::Instruction, "Take cover now in a basement or an interior room."}};
    for (const auto& [which, text] : extras) alert.extras[size_t(which)] = text;
    return alert;
}

void BM_OpenAlertWindow(benchmark::State& state) {
    MenuProgram bench(1);
    const sb::StoredAlert alert = FullAlert(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        auto* window = new sb::AlertWindow(bench.program, alert);
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());  // drawn once, as the user first sees it
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAlertWindow)
    ->Args({200, 1})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->ArgNames({"chars", "lines"})
    ->Unit(benchmark::kMillisecond);

using sb::bench::FirstPaint;

// A week of alerts as the NWS source announces them, written where the window reads them.
void SaveHistory(const sb::Program& program, int entries) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<sb::alerthistory::HistoryEntry> history;
    for (int i = 0; i < entries; ++i) {
        sb::StoredAlert alert = FullAlert(1500, true);
        alert.id = "KFWD.TO.W." + QString::number(i) + ".2026";
        alert.code = QString::number(75000 + i % kStations);
        history.append({alert, QString("Station %1, TX").arg(i % kStations),
                        now.addSecs(-i * 300)});  // one every 5 minutes: within the week
    }
    sb::alerthistory::SaveHistory(sb::alerthistory::HistoryPath(program.userFiles), history);
}

void BM_OpenAlertHistory(benchmark::State& state) {
    MenuProgram bench(12);
    sb::SystemClock clock;
    bench.program.seams.clock = &clock;
    bench.program.userFiles.userFolder = bench.folder.path();
    SaveHistory(bench.program, static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        auto* window = new sb::AlertHistoryWindow(bench.program, {});
        FirstPaint paint;
        window->installEventFilter(&paint);
        window->show();
        while (!paint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
        rows = window->historyList->topLevelItemCount();
        delete window;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenAlertHistory)->Arg(0)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A warned area of `points` points (closing one included) around the first station, as
// it is stored; none for 0.
QString AreaAroundStation(int points) {
    if (points == 0) return {};
    QList<QPointF> ring;
    for (int i = 0; i < points - 1; ++i) {
        const double angle = 2 * std::numbers::pi * i / (points - 1);
        ring.append({-96.8 + 0.3 * std::cos(angle) * (1 + 0.1 * (i % 7)),
                     32.8 + 0.2 * std::sin(angle) * (1 + 0.1 * (i % 5))});
    }
    ring.append(ring.first());
    return sb::alertpolygon::PolygonText(ring);
}

struct Opened {
    double seconds = 0;
    bool map = false;
    bool tiles = false;
};

// Opens the alert's window until the map (or, without an area, the window) is first drawn
// or, with `untilTiles`, until its tiles have come and been drawn.
Opened OpenAlertWindow(sb::Program& program, const sb::StoredAlert& alert, bool untilTiles) {
    QElapsedTimer elapsed;
    elapsed.start();
    auto* window = new sb::AlertWindow(program, alert);
    FirstPaint paint;
    QWidget* watched = window->areaMap ? static_cast<QWidget*>(window->areaMap) : window;
    watched->installEventFilter(&paint);
    window->show();
    while (!paint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (untilTiles && window->areaMap) {
        // Each tile's end is an event: the end of its dl.
        while (window->areaMap->TilesPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // the last tile's repaint
    }
    const Opened opened{elapsed.nsecsElapsed() / 1e9, window->areaMap != nullptr,
                        window->areaMap && window->areaMap->ShowsTiles()};
    delete window;
    return opened;
}

sb::StoredAlert AlertWithArea(int points) {
    sb::StoredAlert alert = FullAlert(1500, true);
    alert.code = "75000";
    alert.extras[size_t(sb::AlertExtra::Polygon)] = AreaAroundStation(points);
    return alert;
}

void BM_OpenAlertWindowWithArea(benchmark::State& state) {
    MenuProgram bench(1);
    const sb::StoredAlert alert = AlertWithArea(int(state.range(0)));
    Opened opened;
    for (auto _ : state) {
        opened = OpenAlertWindow(bench.program, alert, false);
        state.SetIterationTime(opened.seconds);
    }
    state.counters["map"] = opened.map ? 1 : 0;
}
BENCHMARK(BM_OpenAlertWindowWithArea)
    ->Arg(0)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same with tiles served by feedsim on 127.0.0.1 into an emptied cache of its own: until
// the first paint (0), and until the tiles are drawn (1).
void BM_OpenAlertWindowWithTiles(benchmark::State& state) {
    MenuProgram bench(1);
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());  // never the user's own
    const QString tilePath = bench.folder.filePath("tile.png");
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(0x2e, 0xb8, 0x5c));
    tile.save(tilePath, "PNG");
    sb::test::FeedSim server(bench.folder.path(), {"--tile", tilePath});
    if (!server.started()) return state.SkipWithError("feedsim did not start");
    bench.program.programFolder = qEnvironmentVariable("SB_PROGRAM_DIR");
    bench.program.addresses.mapTileUrl = server.baseUrl() + "/tiles/{z}/{x}/{y}.png";
    const sb::StoredAlert alert = AlertWithArea(2000);
    Opened opened;
    for (auto _ : state) {
        QDir(cache.path()).removeRecursively();
        opened = OpenAlertWindow(bench.program, alert, state.range(0) == 1);
        state.SetIterationTime(opened.seconds);
    }
    state.counters["tiles"] = opened.tiles ? 1 : 0;
}
BENCHMARK(BM_OpenAlertWindowWithTiles)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
