// Parsing and storing one alert document, in either store; and the peak memory that
// hostile documents cost before they are refused.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <string>

#include "alerts/AlertExpiry.h"
#include "alerts/AlertFeed.h"
#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"
#include "support/HostileDocuments.h"

using namespace sb;
using sb::test::DeepDocument;
using sb::test::LaughsDocument;

namespace {

// Aborts when the file can't be opened, so no benchmark measures an absent document. Returning
// destroys `file`, which closes it, so a parser that opens the path next finds the bytes written.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
}

// A document like the feed's, with the fields the parser skips and blank runs to collapse.
QByteArray FeedDocument(int alerts) {
    QByteArray d =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<aws:weather xmlns:aws=\"http://www.stormbell.example/aws\">\n<aws:alerts>\n";
    // The running number goes into id, title and body, so no two alerts are alike; ParseAndStore
    // counts on each one being new.
    for (int i = 0; i < alerts; ++i) {
        const QByteArray n = QByteArray::number(i);
        d += "<aws:alert><aws:id>TX-DAL-20260412-" + n +
             "-TOR</aws:id><aws:type>TOR</aws:type>"
             "<aws:title>Tornado Warning " +
             n +
             "</aws:title>"
             "<aws:posted-date>4/12/2026 7:03:00 PM</aws:posted-date>"
             "<aws:html-msg-body>The National Weather Service has issued a  TORNADO WARNING "
             "for central Dallas County until 7:45 PM CDT.     At 7:02 PM, a severe "
             "thunderstorm capable of producing a tornado was located near Irving, moving east "
             "at 30 mph. TAKE COVER NOW! Alert number " +
             n +
             ".</aws:html-msg-body>"
             "</aws:alert>\n";
    }
    return d + "</aws:alerts>\n</aws:weather>\n";
}

// Both stores get a path whichever is in use; `ini` only sets the flag that chooses.
// HostilePeakMemory looks for the name Default.ini, so the two must agree.
SettingsState MakeStore(const QString& folder, bool ini) {
    SettingsState s;
    s.useIniFile = ini;
    s.iniFile = std::make_shared<ProfileFile>(folder + "/Default.ini", ProfileDialect::Ini);
    s.userStore = std::make_shared<ProfileFile>(folder + "/store.conf", ProfileDialect::UserStore);
    return s;
}

void ParseAndStore(benchmark::State& state) {
    const bool ini = state.range(0) == 1;
    // The parser's count comes back as a qint16, so this must stay at or below 32767: 20000 fits,
    // while 40000 could never compare equal.
    const int alerts = int(state.range(1));
    QTemporaryDir source;
    const QString path = source.filePath("alerts.xml");
    WriteFile(path, FeedDocument(alerts));
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration gets an empty store, since alerts left from the one before would no
        // longer be new. The folder is held by pointer so that reset() can delete it while the
        // clock is stopped.
        auto dir = std::make_unique<QTemporaryDir>();
        Program program;
        program.settings = MakeStore(dir->path(), ini);
        state.ResumeTiming();
        const qint16 newAlerts = ParseAlertFile(program.settings, program.alerts, path, "75201");
        state.PauseTiming();
        if (newAlerts != alerts) state.SkipWithError("not every alert was stored");
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * alerts);
    state.SetLabel(ini ? "ini" : "user-store");
}

BENCHMARK(ParseAndStore)
    ->ArgsProduct({{1, 0}, {10000, 20000}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// --- the end times of stored alerts -----------------------------------------------------

// n stored alerts ending a second apart after `now`, the first one `firstEndsIn` from it.
void StoreEndingAlerts(SettingsState& settings, int n, const QDateTime& now, int firstEndsIn) {
    QList<StoredAlert> alerts;
    for (int i = 0; i < n; ++i) {
        StoredAlert alert{"body", "Tornado Warning", "75201", QString::number(i), {}};
        // Alert i ends at `now` plus firstEndsIn + i seconds: with firstEndsIn 0 the first ends
        // exactly at `now`, the second one second later.
        alert.extras[size_t(AlertExtra::Ends)] =
            now.addSecs(firstEndsIn + i).toString(Qt::ISODateWithMs);
        alerts << alert;
    }
    ReplaceStoredAlerts(settings, alerts);
}

// What the tray does after each pass and at each end: find the next end (arg 1: 0) or also
// remove the one alert that ended and rewrite the list (arg 1: 1).
void SweepEnds(benchmark::State& state) {
    const int alerts = int(state.range(0));
    const bool oneEnded = state.range(1) == 1;
    // Taken once and used for storing and sweeping alike, so real time passing during the run ends
    // no further alerts.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QTemporaryDir dir;
    SettingsState settings = MakeStore(dir.path(), true);
    StoreEndingAlerts(settings, alerts, now, oneEnded ? 0 : 1);
    for (auto _ : state) {
        const alertexpiry::Sweep sweep = alertexpiry::RemoveEndedAlerts(settings, now);
        // With an ended alert exactly one must go, otherwise none; either way later alerts remain,
        // so a next end must be found.
        if (sweep.removed != int(oneEnded) || !sweep.nextEnd)
            state.SkipWithError("the sweep missed an end");
        if (!oneEnded) continue;
        state.PauseTiming();
        // The sweep took one alert out; storing the full list again, untimed, gives each iteration
        // the same work.
        StoreEndingAlerts(settings, alerts, now, 0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * alerts);
}

BENCHMARK(SweepEnds)
    ->ArgsProduct({{10000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// --- peak memory of hostile documents ------------------------------------------------------

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // `field` includes the colon. For "VmRSS:   5120 kB", stol skips the blanks and stops before
    // the unit, giving 5120; a field not found gives -1.
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// Writing 5 makes the kernel lower VmHWM to the current resident size. The temporary stream is
// flushed and closed at the end of the statement, so the reset precedes the next reading.
void ResetPeakResidentSize() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Just under both caps: 16 MiB with the most elements the markup cap lets through, parsed
// in full and only then refused for its depth.
QByteArray DenseDocument() {
    QByteArray d = "<aws:weather><aws:alerts><aws:alert>" + QByteArray("<a/>").repeated(998'000);
    d += "<aws:html-msg-body>" + QByteArray("<b>").repeated(300) + "x" +
         QByteArray("</b>").repeated(300);
    // Pads to 200 bytes below 16 MiB; the closing tags take 59 of those, leaving the document 141
    // bytes under.
    d += QByteArray(16 * 1024 * 1024 - d.size() - 200, 'x');
    return d + "</aws:html-msg-body></aws:alert></aws:alerts></aws:weather>";
}

// 40000 alerts of more than 450 bytes each exceed 18 MB, so the cut falls inside the list and the
// closing tags are lost.
QByteArray TruncatedDocument() { return FeedDocument(40000).left(16 * 1024 * 1024 - 1); }

QByteArray BinaryDocument() {
    QByteArray d(16 * 1024 * 1024 - 1, '\0');
    quint32 s = 0x2545F491u;
    // A fixed seed gives the same bytes in every run. The top byte is taken because the low bits
    // of such a generator repeat after short periods.
    for (char& c : d) c = char((s = s * 1103515245u + 12345u) >> 24);
    return d;
}

struct Hostile {
    const char* name;
    // A function rather than the bytes, so a document is built only when its own case runs.
    QByteArray (*make)();
};

// The benchmark argument indexes this table; the DenseRange below must end at its last index.
constexpr Hostile kHostile[] = {{"deep-100000", DeepDocument},
                                {"entity-expansion", LaughsDocument},
                                {"dense-16MiB", DenseDocument},
                                {"truncated-16MiB", TruncatedDocument},
                                {"binary-16MiB", BinaryDocument}};

void HostilePeakMemory(benchmark::State& state) {
    const Hostile& hostile = kHostile[state.range(0)];
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.xml");
    WriteFile(path, hostile.make());
    long peakGrowth = 0;
    for (auto _ : state) {
        Program program;
        program.settings = MakeStore(dir.path(), true);
        malloc_trim(0);  // memory freed earlier must not hide this run's growth
        ResetPeakResidentSize();
        const long before = StatusKilobytes("VmRSS:");
        const qint16 newAlerts = ParseAlertFile(program.settings, program.alerts, path, "75201");
        // The high-water mark catches memory already released when the parser returns, which a
        // second VmRSS reading would miss. The largest growth of the iterations is kept.
        peakGrowth = std::max(peakGrowth, StatusKilobytes("VmHWM:") - before);
        // Refusal means more than a count of zero: the store's file must not have been created
        // either.
        if (newAlerts != 0 || QFile::exists(dir.filePath("Default.ini")))
            state.SkipWithError("a hostile document was stored");
    }
    state.counters["peak_growth_MiB"] = double(peakGrowth) / 1024.0;
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.SetLabel(hostile.name);
}

BENCHMARK(HostilePeakMemory)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
