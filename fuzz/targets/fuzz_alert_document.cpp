// The alert document reader with the word filter: any bytes give fields or a refusal,
// never a crash, a hang or unbounded memory.
#include <cstdio>

#include "FuzzSupport.h"
#include "alerts/AlertDocument.h"
#include "alerts/AlertFilter.h"

using namespace sb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto fields = alertdocument::ParseAlertFields(bytes);
    if (!fields) return 0;
    AlertFilter ignore{false, {"flood", "wind chill"}};
    AlertFilter show{true, {"tornado", ""}};
    for (const alertdocument::AlertField& field : *fields) {
        if (field.kind != alertdocument::FieldKind::Body) continue;
        const bool kept = AlertFilterKeeps(ignore, field.text);
        FUZZ_CHECK(kept == !(field.text.toLower().contains("flood") ||
                             field.text.toLower().contains("wind chill")));
        AlertFilterKeeps(show, field.text);
    }
    return 0;
}
