// The version comparison: any text; never newer than itself; consistent with order.
#include <cstdio>

#include "FuzzSupport.h"
#include "links/VersionCheck.h"

using namespace sb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = SplitInput(data, size, 2);
    const QString a = QString::fromUtf8(parts[0]);
    const QString b = QString::fromUtf8(parts[1]);
    FUZZ_CHECK(!IsNewerVersion(a, a));
    if (IsNewerVersion(a, b)) FUZZ_CHECK(!IsNewerVersion(b, a));
    IsNewerVersion(a, "1.0.2");
    return 0;
}
