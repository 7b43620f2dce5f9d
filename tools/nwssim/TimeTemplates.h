#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace nwssim {

// Replaces the time templates of a fixture, so its alerts stay current:
//   {{now}}  {{now+90m}}  {{now-2h}}  {{now+1d}}  {{now+30s}}
// become ISO 8601 in UTC with an explicit offset ("2026-12-18T18:03:00+00:00"); the same
// with "|vtec" ({{now-10m|vtec}}) become the VTEC form "261218T1753Z". Anything else
// between braces is left as it is.
std::string ExpandTimeTemplates(std::string_view text, std::chrono::system_clock::time_point now);

}  // namespace nwssim
