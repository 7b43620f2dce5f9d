// The map page writer's escaping: any text becomes a script string of plain ASCII that
// can never end the script block or the string, and the centring markup only ever holds
// decimal numbers.
#include <cstdio>

#include "FuzzSupport.h"
#include "search/MapPage.h"

using namespace sb::search;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = SplitInput(data, size, 3);
    const QString text = QString::fromUtf8(parts[0]);
    const QString escaped = EscapeForScriptString(text);
    for (const QChar c : escaped) FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() < 0x7f);
    FUZZ_CHECK(!escaped.contains(u'<') && !escaped.contains(u'>') && !escaped.contains(u'&'));
    for (qsizetype i = 0; i < escaped.size(); ++i)
        if (escaped[i] == u'"') {  // a quote is only ever escaped
            qsizetype backslashes = 0;
            for (qsizetype j = i - 1; j >= 0 && escaped[j] == u'\\'; --j) ++backslashes;
            FUZZ_CHECK(backslashes % 2 == 1);
        }
    const auto markup = CenteringMarkup(QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]));
    if (markup) {
        FUZZ_CHECK(IsDecimalNumber(QString::fromUtf8(parts[1])));
        FUZZ_CHECK(IsDecimalNumber(QString::fromUtf8(parts[2])));
    }
    return 0;
}
