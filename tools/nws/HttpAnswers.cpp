/*
 * Reads the header lines of an HTTP answer into a map and judges an answer in two ways: until when
 * it counts as fresh, and what kind of body it carries. FreshnessOf lower-cases Cache-Control
 * before using it, because the directive helpers compare bytes exactly. ClassifyAnswer does not
 * use the map and works from the content type and the start of the body.
 */
#include "HttpAnswers.h"

#include <algorithm>
#include <charconv>

#include "Text.h"
#include "Times.h"

namespace nws {
namespace {

// The value of one Cache-Control directive ("max-age=300" -> 300); -1 when absent.
std::int64_t DirectiveSeconds(const std::string& cacheControl, std::string_view name) {
    size_t pos = 0;
    while ((pos = cacheControl.find(name, pos)) != std::string::npos) {
        // The name must begin a directive: in "x-max-age=5" the byte before max-age is '-', so it
        // does not count.
        const bool starts =
            pos == 0 || cacheControl[pos - 1] == ' ' || cacheControl[pos - 1] == ',';
        const size_t after = pos + name.size();
        if (starts && after < cacheControl.size() && cacheControl[after] == '=') {
            std::int64_t value = -1;
            const char* first = cacheControl.data() + after + 1;
            const char* last = cacheControl.data() + cacheControl.size();
            if (std::from_chars(first, last, value).ec == std::errc()) return value;
        }
        pos = after;
    }
    return -1;
}

bool HasDirective(const std::string& cacheControl, std::string_view name) {
    size_t pos = 0;
    while ((pos = cacheControl.find(name, pos)) != std::string::npos) {
        const size_t after = pos + name.size();
        const bool starts =
            pos == 0 || cacheControl[pos - 1] == ' ' || cacheControl[pos - 1] == ',';
        const bool ends = after == cacheControl.size() || cacheControl[after] == ',' ||
                          cacheControl[after] == ' ';
        // A directive with an argument, such as no-cache="set-cookie", does not match, since '='
        // follows the name.
        if (starts && ends) return true;
        pos = after;
    }
    return false;
}

}  // namespace

HeaderMap ParseHeaderBlock(std::string_view block) {
    HeaderMap headers;
    for (const std::string_view line : Split(block, '\n')) {
        const size_t colon = line.find(':');
        // Splitting at the first colon leaves the colons of a time in the value.
        if (colon != std::string_view::npos && colon > 0)
            headers[LowerAscii(TrimBlanks(line.substr(0, colon)))] =
                std::string(TrimBlanks(line.substr(colon + 1)));
    }
    return headers;
}

std::string HeaderValue(const HeaderMap& headers, const std::string& lowerName) {
    const auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

Freshness FreshnessOf(const HeaderMap& headers, std::int64_t now, Lifetime lifetime) {
    Freshness freshness;
    const std::string cacheControl = LowerAscii(HeaderValue(headers, "cache-control"));
    freshness.storable = !HasDirective(cacheControl, "no-store");
    std::int64_t seconds = 0;
    if (HasDirective(cacheControl, "no-cache")) {
        seconds = 0;
    } else if (const std::int64_t maxAge = DirectiveSeconds(cacheControl, "max-age"); maxAge >= 0) {
        std::int64_t age = 0;
        const std::string ageText = HeaderValue(headers, "age");
        // A missing or non-numeric Age leaves age at 0, and a negative one counts as 0 below. With
        // max-age=300 and Age 120, 180 seconds remain.
        std::from_chars(ageText.data(), ageText.data() + ageText.size(), age);
        seconds = maxAge - std::max<std::int64_t>(age, 0);
    } else if (const auto expires = ParseHttpDate(HeaderValue(headers, "expires"))) {
        const auto date = ParseHttpDate(HeaderValue(headers, "date"));
        // Measured from the server's own Date, the lifetime does not depend on the two clocks
        // agreeing; now stands in when Date gives no time.
        seconds = *expires - date.value_or(now);
    }
    // Clamped before it is added: a hostile max-age cannot overflow or pin an answer.
    seconds = std::clamp(seconds, lifetime.minimum, std::max(lifetime.minimum, lifetime.maximum));
    // The inner max above keeps clamp's bounds in order when maximum is below minimum. The minimum
    // also lifts no-cache: with a minimum of 60 such an answer is fresh until now + 60.
    freshness.freshUntil = now + seconds;
    return freshness;
}

AnswerKind ClassifyAnswer(std::string_view contentType, std::string_view body) {
    const std::string type = LowerAscii(TrimBlanks(contentType.substr(0, contentType.find(';'))));
    if (type == "application/problem+json") return AnswerKind::Problem;
    const std::string_view start = TrimBlanks(body.substr(0, std::min<size_t>(body.size(), 64)));
    // This comes before the JSON types, so a page starting with '<' is an ErrorPage even when
    // labelled application/json.
    if (type == "text/html" || (!start.empty() && start.front() == '<'))
        return AnswerKind::ErrorPage;
    if (type == "application/json" || type == "application/geo+json" ||
        type == "application/ld+json")
        return AnswerKind::Json;
    return AnswerKind::Other;
}

}  // namespace nws
