/*
 * Maps a URL under the configured API base or the canonical one to the same path under the
 * configured base, and gives nothing for other URLs.
 */
#include "ApiAddress.h"

#include <algorithm>
#include <string_view>

namespace nws {
namespace {

constexpr std::string_view kCanonicalApiBase = "https://api.weather.gov/";

bool ClimbsOut(std::string_view path) {
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find_first_of("/?#", start), path.size());
        // Whole segments are compared, so "a..b" passes; the scan stops at the query or fragment.
        if (path.substr(start, end - start) == "..") return true;
        if (end == path.size() || path[end] != '/') return false;  // the query begins
        start = end + 1;
    }
    return false;
}

std::optional<std::string> PathUnder(std::string_view url, std::string_view base) {
    if (!url.starts_with(base)) return std::nullopt;
    const std::string_view path = url.substr(base.size());
    if (path.starts_with('/') || ClimbsOut(path)) return std::nullopt;
    return std::string(path);
}

}  // namespace

std::optional<std::string> AddressOnTheApi(const std::string& url, const std::string& apiBase) {
    // The added slash ends the match at a boundary: a base ending in ":80" does not accept
    // ":8080".
    const std::string base = apiBase + '/';
    auto path = PathUnder(url, base);
    if (!path) path = PathUnder(url, kCanonicalApiBase);
    if (!path) return std::nullopt;
    return base + *path;
}

}  // namespace nws
