// The place table's cost per dl run: each run opens USPlaces.dat afresh and answers one ZIP
// or one search. The baseline reads the whole file, the least that loading it would cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "nws/PlaceTable.h"

namespace {

// The program folder's table; SB_PROGRAM_DIR (set by bench/run) names another build's.
std::string TablePath() {
    const char* folder = std::getenv("SB_PROGRAM_DIR");
    return folder && *folder ? std::string(folder) + "/USPlaces.dat" : SB_PLACE_TABLE;
}

void OpenAndFindZip(benchmark::State& state) {
    const std::string path = TablePath();
    for (auto _ : state) {
        const auto table = nws::PlaceTable::Open(path);
        if (!table) return state.SkipWithError("USPlaces.dat is missing or damaged");
        auto place = table->FindZip("75201");
        if (!place) return state.SkipWithError("75201 is not in the table");
        benchmark::DoNotOptimize(place);
    }
}

void OpenAndSearch(benchmark::State& state, const char* text) {
    const std::string path = TablePath();
    for (auto _ : state) {
        const auto table = nws::PlaceTable::Open(path);
        if (!table) return state.SkipWithError("USPlaces.dat is missing or damaged");
        auto places = table->Search(text);
        if (places.empty()) return state.SkipWithError("the search finds nothing");
        benchmark::DoNotOptimize(places);
    }
}

void ReadWholeFile(benchmark::State& state) {
    const std::string path = TablePath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
        in.seekg(0);
        if (bytes.empty() || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            return state.SkipWithError("USPlaces.dat is missing");
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

BENCHMARK(OpenAndFindZip)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenAndSearch, Springfield, "Springfield")->Unit(benchmark::kMicrosecond);
// A short name with a state: the abbreviation is written out and the state read first.
BENCHMARK_CAPTURE(OpenAndSearch, StLouisMo, "ST. LOUIS, MO")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadWholeFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
