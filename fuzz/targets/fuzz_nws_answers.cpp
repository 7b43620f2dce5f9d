// The NWS translation with the program's own alert reader behind it: whatever the API
// sends, the feed document dl writes is read back whole, with one id, title and body for
// every alert written, and nothing the API sent turns into elements of its own.
#include <cstdio>

#include "FuzzSupport.h"
#include "alerts/AlertDocument.h"
#include "nws/AlertTranslation.h"
#include "nws/StationTranslation.h"

using namespace sb;

namespace {

constexpr std::int64_t kNow = 1'796'976'000;

void CheckAlerts(const std::string& text) {
    const nws::AlertsTranslation result = nws::TranslateAlerts(text, kNow, {});
    if (!result.ok) return;
    const auto fields = alertdocument::ParseAlertFields(QByteArray::fromStdString(result.document));
    FUZZ_CHECK(fields.has_value());
    qsizetype ids = 0, titles = 0, bodies = 0;
    for (const alertdocument::AlertField& field : *fields) {
        ids += field.kind == alertdocument::FieldKind::Id;
        titles += field.kind == alertdocument::FieldKind::Title;
        bodies += field.kind == alertdocument::FieldKind::Body;
    }
    FUZZ_CHECK(ids == qsizetype(result.alertCount) && titles == ids && bodies == ids);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckAlerts(text);
    if (const auto stations = nws::NearestStations(text, 32.7904, -96.8044))
        FUZZ_CHECK(stations->size() <= 10);
    nws::ObservationStationsUrl(text);
    return 0;
}
