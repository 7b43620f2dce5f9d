// The alert history reader on any bytes: what it accepts has ids and writes back to the
// same entries.
#include <QCoreApplication>

#include "FuzzSupport.h"
#include "alerts/AlertHistory.h"

using namespace sb;

// Parses the input, serializes the accepted entries and parses that text again, then compares both
// lists position by position, so order must survive too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // QCoreApplication keeps references to argc and argv, so they must outlive it; being static,
    // it is built once for all inputs.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto entries = alerthistory::Parse(bytes);
    if (!entries) return 0;
    for (const alerthistory::HistoryEntry& entry : *entries) FUZZ_CHECK(!entry.alert.id.isEmpty());
    const auto again = alerthistory::Parse(alerthistory::Serialize(*entries));
    // Equal sizes matter before the loop, which indexes the second list by the first one's
    // positions.
    FUZZ_CHECK(again && again->size() == entries->size());
    for (qsizetype i = 0; i < entries->size(); ++i) {
        FUZZ_CHECK(again->at(i).alert.id == entries->at(i).alert.id);
        FUZZ_CHECK(again->at(i).alert.extras == entries->at(i).alert.extras);
        FUZZ_CHECK(again->at(i).announced == entries->at(i).announced);
    }
    return 0;
}
