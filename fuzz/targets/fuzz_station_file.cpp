// The station file reader and the entry splitter on any bytes.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "FuzzSupport.h"
#include "settings/StationList.h"

using namespace sb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // QCoreApplication keeps references to argc and argv, so they have to outlive it; all of these
    // are static and set up once, on the first input.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    QFile file(stationlist::StationFilePath(dir.path()));
    // Every run writes to the same path, so Truncate is what removes the tail of a longer earlier
    // input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    file.close();
    StationListState stations;
    stationlist::LoadStations(stations, dir.path());
    // The bound is strict: a count equal to the array size fails too, so one slot stays beyond the
    // last station.
    FUZZ_CHECK(stations.count < stations.entries.size());
    for (int i = 0; i < stations.count; ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.entries[i]);
        FUZZ_CHECK(!parts.hasHiddenFields || !parts.hiddenFields.isEmpty());
        if (parts.hasHiddenFields)
            FUZZ_CHECK(stationlist::JoinStationEntry(parts.displayText, parts.hiddenFields) ==
                       stations.entries[i]);
    }
    return 0;
}
