// The per-user store: any file parses; any section, key and value round-trip exactly.
#include <cstdio>

#include "FuzzSupport.h"
#include "settings/ProfileDocument.h"

using namespace sb;

// Uses the same bytes twice: whole, as a store file to parse and serialize, then cut into section,
// key and value for a write, serialize, parse and read round trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = SplitInput(data, size, 3);
    ProfileDocument parsed(ProfileDialect::UserStore);
    parsed.Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    parsed.Serialize();

    // Names are trimmed, and empty ones skipped, but the value keeps its outer spaces and line
    // breaks, so the exact comparison covers them.
    const QString section = QString::fromUtf8(parts[0]).trimmed();
    const QString key = QString::fromUtf8(parts[1]).trimmed();
    const QString value = QString::fromUtf8(parts[2]);
    if (section.isEmpty() || key.isEmpty()) return 0;
    ProfileDocument document(ProfileDialect::UserStore);
    document.SetRawValue(section, key, profiletext::EscapeText(value, {}));
    ProfileDocument reread(ProfileDialect::UserStore);
    reread.Parse(document.Serialize());
    const auto raw = reread.RawValue(section, key);
    FUZZ_CHECK(raw.has_value());
    FUZZ_CHECK(profiletext::UnescapeText(*raw) == value);
    return 0;
}
