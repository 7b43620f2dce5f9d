/*
 * Copies a text while replacing time templates with moments reckoned from one given time.
 * ExpandTimeTemplates finds each pair of braces and hands the inside to ParseTemplate, which uses
 * ParseOffset for the shift; Format then writes the shifted time. A parse failure is passed up as
 * an empty optional and means that the braces stay in the text. Nothing is kept between calls.
 */
#include "TimeTemplates.h"

#include <charconv>
#include <ctime>
#include <optional>

namespace nwssim {
namespace {

using Clock = std::chrono::system_clock;

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
constexpr std::string_view kNow = "now";
constexpr std::string_view kVtecSuffix = "|vtec";

struct Template {
    std::chrono::seconds offset{0};
    bool vtec = false;
};

std::optional<std::chrono::seconds> UnitSeconds(char unit) {
    switch (unit) {
        case 's':
            return std::chrono::seconds(1);
        case 'm':
            return std::chrono::minutes(1);
        case 'h':
            return std::chrono::hours(1);
        case 'd':
            return std::chrono::hours(24);
        default:
            return std::nullopt;
    }
}

// "+90m", "-2h": a sign, digits and one unit letter. Six digits at most, so no offset can
// overflow the clock.
std::optional<std::chrono::seconds> ParseOffset(std::string_view text) {
    // The shortest offset is a sign, one digit and a unit, three characters; the longest has six
    // digits, eight characters.
    if (text.size() < 3 || text.size() > 8 || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    const auto unit = UnitSeconds(text.back());
    const std::string_view digits = text.substr(1, text.size() - 2);
    long long count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The end check refuses text where the number stops early, such as "+9x0m".
    if (!unit || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Multiplying by the unit gives seconds: "-2h" is -2 times 3600, or -7200.
    return (text.front() == '-' ? -count : count) * *unit;
}

// The text between the braces: "now", an optional offset, an optional "|vtec".
std::optional<Template> ParseTemplate(std::string_view body) {
    Template parsed;
    // The suffix comes off the end first, so that what follows "now" is purely an offset:
    // "now-10m|vtec" becomes "now-10m", then "-10m", which is -600 seconds.
    if (body.size() >= kVtecSuffix.size() &&
        body.substr(body.size() - kVtecSuffix.size()) == kVtecSuffix) {
        parsed.vtec = true;
        body.remove_suffix(kVtecSuffix.size());
    }
    if (body.substr(0, kNow.size()) != kNow) return std::nullopt;
    body.remove_prefix(kNow.size());
    if (body.empty()) return parsed;
    const auto offset = ParseOffset(body);
    if (!offset) return std::nullopt;
    parsed.offset = *offset;
    return parsed;
}

// Both patterns are in UTC, so the offset and the Z can be literal text. The VTEC form has no
// seconds; they are cut off, not rounded.
std::string Format(Clock::time_point time, bool vtec) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, vtec ? "%y%m%dT%H%MZ" : "%Y-%m-%dT%H:%M:%S+00:00", &parts);
    return text;
}

}  // namespace

std::string ExpandTimeTemplates(std::string_view text, Clock::time_point now) {
    std::string out;
    out.reserve(text.size());
    // Everything before done is already in out. In "a{{now+1d}}b" the braces open at 1 and close
    // at 9, the body is "now+1d", and done moves to 11, leaving "b" for the final append.
    size_t done = 0;
    for (size_t open = text.find(kOpen); open != std::string_view::npos;
         open = text.find(kOpen, done)) {
        const size_t close = text.find(kClose, open + kOpen.size());
        // An opening without a closing pair cannot be a template, nor can any later one, so the
        // rest is copied unchanged.
        if (close == std::string_view::npos) break;
        const auto parsed = ParseTemplate(text.substr(open + 2, close - open - 2));
        if (!parsed) {
            // Not ours: keep the first brace and look again from the next character, so
            // "{{{now}}" still finds its template.
            out.append(text.substr(done, open + 1 - done));
            done = open + 1;
            continue;
        }
        out.append(text.substr(done, open - done));
        out += Format(now + parsed->offset, parsed->vtec);
        done = close + kClose.size();
    }
    out.append(text.substr(done));
    return out;
}

}  // namespace nwssim
