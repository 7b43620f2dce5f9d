#include "HttpAnswers.h"

#include <algorithm>
#include <charconv>

#include "Times.h"

namespace nws {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The value of one Cache-Control directive ("max-age=300" -> 300); -1 when absent.
std::int64_t DirectiveSeconds(const std::string& cacheControl, std::string_view name) {
    size_t pos = 0;
    while ((pos = cacheControl.find(name, pos)) != std::string::npos) {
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
        if (starts && ends) return true;
        pos = after;
    }
    return false;
}

}  // namespace

HeaderMap ParseHeaderBlock(std::string_view block) {
    HeaderMap headers;
    while (!block.empty()) {
        const size_t end = std::min(block.find('\n'), block.size());
        const std::string_view line = block.substr(0, end);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && colon > 0)
            headers[Lower(Trim(line.substr(0, colon)))] = std::string(Trim(line.substr(colon + 1)));
        block.remove_prefix(std::min(end + 1, block.size()));
    }
    return headers;
}

std::string HeaderValue(const HeaderMap& headers, const std::string& lowerName) {
    const auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

Freshness FreshnessOf(const HeaderMap& headers, std::int64_t now, std::int64_t minimumLifetime) {
    Freshness freshness;
    const std::string cacheControl = Lower(HeaderValue(headers, "cache-control"));
    freshness.storable = !HasDirective(cacheControl, "no-store");
    std::int64_t lifetime = 0;
    if (HasDirective(cacheControl, "no-cache")) {
        lifetime = 0;
    } else if (const std::int64_t maxAge = DirectiveSeconds(cacheControl, "max-age"); maxAge >= 0) {
        lifetime = maxAge;
    } else if (const auto expires = ParseHttpDate(HeaderValue(headers, "expires"))) {
        const auto date = ParseHttpDate(HeaderValue(headers, "date"));
        lifetime = std::max<std::int64_t>(0, *expires - date.value_or(now));
    }
    freshness.freshUntil = now + std::max(lifetime, minimumLifetime);
    return freshness;
}

AnswerKind ClassifyAnswer(std::string_view contentType, std::string_view body) {
    const std::string type = Lower(Trim(contentType.substr(0, contentType.find(';'))));
    if (type == "application/problem+json") return AnswerKind::Problem;
    const std::string_view start = Trim(body.substr(0, std::min<size_t>(body.size(), 64)));
    if (type == "text/html" || (!start.empty() && start.front() == '<'))
        return AnswerKind::ErrorPage;
    if (type == "application/json" || type == "application/geo+json" ||
        type == "application/ld+json")
        return AnswerKind::Json;
    return AnswerKind::Other;
}

}  // namespace nws
