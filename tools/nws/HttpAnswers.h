#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// What an HTTP answer of the API says about itself: its headers, how long it stays fresh
// and whether its body is the JSON asked for or an error in disguise.
namespace nws {

using HeaderMap = std::map<std::string, std::string>;  // names lower-cased, the last one wins

// The header lines of one answer ("Name: value" lines, the status line ignored).
HeaderMap ParseHeaderBlock(std::string_view block);
std::string HeaderValue(const HeaderMap& headers, const std::string& lowerName);

struct Freshness {
    bool storable = true;         // false for no-store
    std::int64_t freshUntil = 0;  // seconds since the epoch
};

struct Lifetime {
    std::int64_t minimum = 0;  // kept at least this long (points and station lists)
    std::int64_t maximum = 0;  // and never longer, whatever the answer says
};

// From Cache-Control max-age less the Age a cache in between has already spent, else
// Expires (taken relative to Date when both are given); no-cache or no lifetime at all is
// stale at once. The result lies within `lifetime`.
Freshness FreshnessOf(const HeaderMap& headers, std::int64_t now, Lifetime lifetime);

enum class AnswerKind {
    Json,       // application/json, geo+json or ld+json
    Problem,    // application/problem+json
    ErrorPage,  // an HTML page, as a CDN sends
    Other,
};
AnswerKind ClassifyAnswer(std::string_view contentType, std::string_view body);

}  // namespace nws
