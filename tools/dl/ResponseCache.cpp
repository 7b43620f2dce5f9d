/*
 * Keeps each HTTP answer as a text file named after a hash of its URL. Store writes header lines
 * and body through Serialise and then lets Trim bound the folder; Load reads the file back and
 * ParseCacheEntry refuses whatever does not match exactly. Nothing here reports an error: an entry
 * that cannot be read or kept simply counts as absent. Freshness is not checked by Load, so the
 * caller has to apply FreshUntilOnLoad.
 */
#include "ResponseCache.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "BodyLimit.h"
#include "nws/Files.h"
#include "nws/Json.h"

namespace dl {
namespace {

// Change this text whenever the layout in Serialise changes: ParseCacheEntry refuses an entry with
// another first line, so old files read as absent instead of being misread.
constexpr std::string_view kMagic = "SBNWS-CACHE 3\n";
constexpr std::string_view kEntrySuffix = ".answer";

// Header lines "name value" up to a blank line, then the body. Values hold no line breaks:
// the header fields come from one HTTP header line each. The body's length is written
// too, so an entry cut short (written without a sync when the power went) reads as none.
std::string Serialise(const std::string& url, const CachedAnswer& answer) {
    std::string text(kMagic);
    text += "url " + url + "\n";
    text += "stored " + std::to_string(answer.storedAt) + "\n";
    text += "fresh-until " + std::to_string(answer.freshUntil) + "\n";
    text += "etag " + answer.etag + "\n";
    text += "last-modified " + answer.lastModified + "\n";
    text += "length " + std::to_string(answer.body.size()) + "\n\n";
    return text + answer.body;
}

// Cuts one "name value" line off the front of text. The value may be empty, as in "etag " for an
// answer without one. On a mismatch neither text nor value is changed.
bool TakeLine(std::string_view& text, std::string_view name, std::string& value) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    const std::string_view line = text.substr(0, end);
    if (line.substr(0, name.size()) != name || line.size() <= name.size() ||
        line[name.size()] != ' ')
        return false;
    value = line.substr(name.size() + 1);
    text.remove_prefix(end + 1);
    return true;
}

// The line is already cut off when its number fails to parse, so a caller must give up on false
// and not try another name.
bool TakeNumber(std::string_view& text, std::string_view name, std::int64_t& value) {
    std::string digits;
    return TakeLine(text, name, digits) &&
           std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::optional<CachedAnswer> ParseCacheEntry(std::string_view text, const std::string& url) {
    if (text.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    text.remove_prefix(kMagic.size());
    std::string storedUrl;
    std::int64_t length = -1;
    CachedAnswer answer;
    // The fields are taken in the order Serialise writes them. What is left is the blank line's
    // "\n" and the body: for the body "{}" that is 3 bytes, and 3 - 1 must equal the written
    // length 2.
    if (!TakeLine(text, "url", storedUrl) || storedUrl != url ||
        !TakeNumber(text, "stored", answer.storedAt) ||
        !TakeNumber(text, "fresh-until", answer.freshUntil) ||
        !TakeLine(text, "etag", answer.etag) ||
        !TakeLine(text, "last-modified", answer.lastModified) ||
        !TakeNumber(text, "length", length) || text.empty() || text.front() != '\n' ||
        static_cast<std::int64_t>(text.size() - 1) != length)
        return std::nullopt;
    answer.body = text.substr(1);
    return answer;
}

// With storedAt 1000, freshUntil 5000 and maximum 600 the result is 1600. The result 0 means
// stale.
std::int64_t FreshUntilOnLoad(const CachedAnswer& answer, std::int64_t now, std::int64_t maximum) {
    if (answer.storedAt > now || answer.storedAt < 0) return 0;
    // storedAt comes from a file and may be huge; this keeps the sum below from overflowing.
    if (answer.storedAt > std::numeric_limits<std::int64_t>::max() - maximum) return 0;
    return std::min(answer.freshUntil, answer.storedAt + maximum);
}

// Two URLs can share a hash and so a file. The stored "url" line tells them apart, and the later
// Store replaces the earlier answer.
std::string ResponseCache::EntryPath(const std::string& url) const {
    return folder_ + "/" + nws::ShortHash(url, 16) + std::string(kEntrySuffix);
}

std::optional<CachedAnswer> ResponseCache::Load(const std::string& url) const {
    if (folder_.empty()) return std::nullopt;
    // The extra 64 KiB leave room for the header lines above a body of the largest size.
    const auto text = nws::ReadWholeFile(EntryPath(url), kMaxBodyBytes + 64 * 1024);
    if (!text) return std::nullopt;
    return ParseCacheEntry(*text, url);
}

void ResponseCache::Store(const std::string& url, const CachedAnswer& answer) const {
    // A line break in one of these would shift the header lines that follow, so such an answer is
    // not stored.
    if (folder_.empty() || HoldsLineBreak(url) || HoldsLineBreak(answer.etag) ||
        HoldsLineBreak(answer.lastModified))
        return;
    if (nws::WriteFileAtomically(EntryPath(url), Serialise(url, answer),
                                 nws::Durability::RenameOnly))
        Trim();
}

// Drops what a dl killed while writing left behind (answers and key stores), then the oldest
// answers while the folder is over its size.
void ResponseCache::Trim() const {
    namespace fs = std::filesystem;
    struct Entry {
        fs::path path;
        fs::file_time_type written;
        std::int64_t bytes;
    };
    std::vector<Entry> entries;
    std::int64_t total = 0;
    std::error_code error;
    const auto staleTemporary = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const auto& item : fs::directory_iterator(folder_, error)) {
        if (!item.is_regular_file(error)) continue;
        const std::string name = item.path().filename().string();
        const auto written = item.last_write_time(error);
        if (name.find(nws::kTemporaryMarker) != std::string::npos) {
            // A younger temporary file may still be in use by another dl that is writing it.
            if (written < staleTemporary) fs::remove(item.path(), error);
            continue;
        }
        // Other files in the folder neither count towards the size nor are removed.
        if (name.find(kEntrySuffix) == std::string::npos) continue;
        const auto bytes = static_cast<std::int64_t>(item.file_size(error));
        entries.push_back({item.path(), written, bytes});
        total += bytes;
    }
    if (total <= maxBytes_) return;
    // Trimming goes below the cap, so that it does not run on every store.
    const std::int64_t target = maxBytes_ * 3 / 4;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    for (const Entry& entry : entries) {
        // With the default cap of 32 MiB, removal stops at 24 MiB or less.
        if (total <= target) break;
        // Only a successful removal lowers the total, so a file that stays makes the loop go on to
        // the next oldest.
        if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
}

}  // namespace dl
