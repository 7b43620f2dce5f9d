#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The NWS answers kept on disk, one file per address, so that a fresh answer needs no
// request and a stale one is revalidated. Bounded in size: the oldest entries go first.
namespace dl {

struct CachedAnswer {
    std::string body;
    std::string etag;
    std::string lastModified;
    std::int64_t freshUntil = 0;  // as the answer said, seconds since the epoch
    std::int64_t storedAt = 0;    // when dl received it
};

// An entry's text for `url`: nothing when damaged, cut short or of another address.
std::optional<CachedAnswer> ParseCacheEntry(std::string_view text, const std::string& url);

// How long a loaded entry is fresh: as stored, but never past `maximum` seconds after it was
// stored, and stale at once when stored "after" now (the clock was set back).
std::int64_t FreshUntilOnLoad(const CachedAnswer& answer, std::int64_t now, std::int64_t maximum);

inline constexpr std::int64_t kMaxCacheBytes = 32LL * 1024 * 1024;

class ResponseCache {
public:
    // An empty folder makes a cache that keeps nothing.
    explicit ResponseCache(std::string folder, std::int64_t maxBytes = kMaxCacheBytes)
        : folder_(std::move(folder)), maxBytes_(maxBytes) {}

    std::optional<CachedAnswer> Load(const std::string& url) const;
    void Store(const std::string& url, const CachedAnswer& answer) const;

private:
    std::string EntryPath(const std::string& url) const;
    void Trim() const;

    std::string folder_;
    std::int64_t maxBytes_;
};

}  // namespace dl
