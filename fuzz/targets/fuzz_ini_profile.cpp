// The INI reader and writer: any file parses; a rewrite is stable; a value of any text
// written and read back gives what the read rules give and never adds keys or sections.
#include <cstdio>

#include "FuzzSupport.h"
#include "settings/ProfileDocument.h"

using namespace sb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ProfileDocument document(ProfileDialect::Ini);
    document.Parse(bytes);
    const QByteArray once = document.Serialize();
    ProfileDocument again(ProfileDialect::Ini);
    again.Parse(once);
    FUZZ_CHECK(again.Serialize() == once);

    const QString value = QString::fromUtf8(bytes);
    ProfileDocument single(ProfileDialect::Ini);
    single.SetRawValue("Alerts", "BODY1", profiletext::EncodeIniValue(value));
    ProfileDocument reread(ProfileDialect::Ini);
    reread.Parse(single.Serialize());
    const auto raw = reread.RawValue("alerts", "body1");
    FUZZ_CHECK(raw.has_value());
    FUZZ_CHECK(profiletext::ApplyIniReadRules(*raw) ==
               profiletext::ApplyIniReadRules(profiletext::EncodeIniValue(value)));
    FUZZ_CHECK(reread.Serialize() == single.Serialize());
    return 0;
}
