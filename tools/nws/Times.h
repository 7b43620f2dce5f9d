#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Times as the NWS API and HTTP write them, as seconds since the Unix epoch.
namespace nws {

// ISO 8601 with a UTC offset or "Z": "2026-04-12T19:03:00-05:00", fractions ignored.
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

// An HTTP date (IMF-fixdate): "Thu, 18 Dec 2026 18:03:00 GMT".
std::optional<std::int64_t> ParseHttpDate(std::string_view text);

std::string FormatHttpDate(std::int64_t seconds);

// "261231T2355Z", as VTEC writes times (the century is 20).
std::optional<std::int64_t> ParseVtecTime(std::string_view text);

// The calendar year and month (1 to 12) of a time, in UTC.
int YearOf(std::int64_t seconds);
int MonthOf(std::int64_t seconds);

}  // namespace nws
