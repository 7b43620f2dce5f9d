// Writing and then reading N keys of one section, as one operation, in either store.
// The time per key must stay flat from 10,000 to 40,000 keys (linear, not quadratic).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"

using namespace sb;

namespace {

SettingsState MakeStore(const QString& folder, bool ini) {
    SettingsState s;
    s.useIniFile = ini;
    s.iniFile = std::make_shared<ProfileFile>(folder + "/Default.ini", ProfileDialect::Ini);
    s.userStore = std::make_shared<ProfileFile>(folder + "/store.conf", ProfileDialect::UserStore);
    return s;
}

void WriteThenRead(benchmark::State& state) {
    const bool ini = state.range(0) == 1;
    const int keys = int(state.range(1));
    for (auto _ : state) {
        QTemporaryDir dir;
        SettingsState settings = MakeStore(dir.path(), ini);
        {
            IniOpenSave::SettingsBatch batch(settings);
            for (int i = 0; i < keys; ++i)
                IniOpenSave::WriteSetting(
                    settings, "Alerts", "title" + QString::number(i),
                    "Severe Thunderstorm Warning number " + QString::number(i));
        }
        // A fresh state reads the file from disk, as the next pass or start would.
        SettingsState reader = MakeStore(dir.path(), ini);
        qsizetype total = 0;
        for (int i = 0; i < keys; ++i)
            total +=
                IniOpenSave::ReadSetting(reader, "Alerts", "Title" + QString::number(i)).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetLabel(ini ? "ini" : "user-store");
}

}  // namespace

BENCHMARK(WriteThenRead)
    ->ArgsProduct({{1, 0}, {10000, 40000}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
