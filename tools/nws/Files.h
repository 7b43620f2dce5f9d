#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Whole-file reads with a cap, and writes that leave the old or the new file, never a
// torn one: for the place table and the downloader's cache.
namespace nws {

std::optional<std::string> ReadWholeFile(const std::string& path, std::int64_t maxBytes);

enum class Durability {
    Synced,     // flushed to disk before the rename: survives a power cut
    RenameOnly  // for what can be made again and is checked when read (caches)
};

// Writes a temporary file beside `path` (named with the process id, so two writers never
// share one) and renames it over `path`.
bool WriteFileAtomically(const std::string& path, const std::string& content,
                         Durability durability = Durability::Synced);

// The marker in the names of those temporary files.
inline constexpr const char* kTemporaryMarker = ".tmp.";

}  // namespace nws
