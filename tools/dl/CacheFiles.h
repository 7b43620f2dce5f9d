#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Small file helpers of the NWS cache: whole reads with a cap, and writes that leave the
// old or the new file, never a torn one.
namespace dl {

std::optional<std::string> ReadWholeFile(const std::string& path, std::int64_t maxBytes);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`.
bool WriteFileAtomically(const std::string& path, const std::string& content);

// $XDG_CACHE_HOME/StormbellAlerts/nws, else ~/.cache/StormbellAlerts/nws, created (mode
// 0700) if missing; "" when there is no such folder and it cannot be made.
std::string NwsCacheFolder();

}  // namespace dl
