#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Whole-file reads with a cap, and writes that leave the old or the new file, never a
// torn one: for the place table and the downloader's cache.
namespace nws {

// Opens with `flags` (O_CREAT makes it 0600) and keeps the descriptor only for a regular
// file: a FIFO or a link in its place is never waited on or followed. -1 otherwise.
int OpenRegular(const std::string& path, int flags);

// Nothing for anything but a regular file: a FIFO or a link in its place is never waited
// on or followed.
std::optional<std::string> ReadWholeFile(const std::string& path, std::int64_t maxBytes);

enum class Durability {
    Synced,     // flushed to disk before the rename: survives a power cut
    RenameOnly  // for what can be made again and is checked when read (caches)
};

// Writes a new temporary file of an unpredictable name beside `path` and renames it over
// `path`, which replaces whatever was there (a link included) without following it.
bool WriteFileAtomically(const std::string& path, const std::string& content,
                         Durability durability = Durability::Synced);

// The marker in the names of those temporary files.
inline constexpr const char* kTemporaryMarker = ".tmp.";

}  // namespace nws
