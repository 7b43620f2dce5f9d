// The downloader's cache entries and freshness rules: any entry text or header block is
// refused or read, and nothing read back stays fresh past the kind's maximum from now.
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "ResponseCache.h"
#include "nws/HttpAnswers.h"

namespace {

constexpr std::int64_t kNow = 1'796'976'000;
constexpr nws::Lifetime kLifetime{60, 600};
const std::string kUrl = "https://api.weather.gov/alerts/active?point=32.7904,-96.8044";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto entry = dl::ParseCacheEntry(text, kUrl)) {
        FUZZ_CHECK(entry->body.size() < size);
        const std::int64_t freshUntil = dl::FreshUntilOnLoad(*entry, kNow, kLifetime.maximum);
        FUZZ_CHECK(freshUntil <= kNow + kLifetime.maximum);
        FUZZ_CHECK(entry->storedAt <= kNow || freshUntil == 0);
    }
    const nws::Freshness freshness = nws::FreshnessOf(nws::ParseHeaderBlock(text), kNow, kLifetime);
    FUZZ_CHECK(freshness.freshUntil >= kNow + kLifetime.minimum &&
               freshness.freshUntil <= kNow + kLifetime.maximum);
    return 0;
}
