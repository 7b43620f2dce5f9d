#include "ResponseCache.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "CacheFiles.h"
#include "Fetch.h"
#include "nws/Json.h"

namespace dl {
namespace {

constexpr std::string_view kMagic = "SBNWS-CACHE 1\n";
constexpr std::string_view kEntrySuffix = ".answer";

// Header lines "name value" up to a blank line, then the body. Values hold no line breaks:
// the header fields come from one HTTP header line each.
std::string Serialise(const std::string& url, const CachedAnswer& answer) {
    std::string text(kMagic);
    text += "url " + url + "\n";
    text += "fresh-until " + std::to_string(answer.freshUntil) + "\n";
    text += "etag " + answer.etag + "\n";
    text += "last-modified " + answer.lastModified + "\n\n";
    return text + answer.body;
}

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

std::optional<CachedAnswer> Deserialise(std::string_view text, const std::string& url) {
    if (text.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    text.remove_prefix(kMagic.size());
    std::string storedUrl, fresh;
    CachedAnswer answer;
    if (!TakeLine(text, "url", storedUrl) || storedUrl != url ||
        !TakeLine(text, "fresh-until", fresh) || !TakeLine(text, "etag", answer.etag) ||
        !TakeLine(text, "last-modified", answer.lastModified) || text.empty() ||
        text.front() != '\n')
        return std::nullopt;
    if (std::from_chars(fresh.data(), fresh.data() + fresh.size(), answer.freshUntil).ec !=
        std::errc())
        return std::nullopt;
    answer.body = text.substr(1);
    return answer;
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::string ResponseCache::EntryPath(const std::string& url) const {
    return folder_ + "/" + nws::ShortHash(url, 16) + std::string(kEntrySuffix);
}

std::optional<CachedAnswer> ResponseCache::Load(const std::string& url) const {
    if (folder_.empty()) return std::nullopt;
    const auto text = ReadWholeFile(EntryPath(url), kMaxBodyBytes + 64 * 1024);
    if (!text) return std::nullopt;
    return Deserialise(*text, url);
}

void ResponseCache::Store(const std::string& url, const CachedAnswer& answer) const {
    if (folder_.empty() || HoldsLineBreak(url) || HoldsLineBreak(answer.etag) ||
        HoldsLineBreak(answer.lastModified))
        return;
    if (WriteFileAtomically(EntryPath(url), Serialise(url, answer))) Trim();
}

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
    for (const auto& item : fs::directory_iterator(folder_, error)) {
        if (item.path().extension() != kEntrySuffix || !item.is_regular_file(error)) continue;
        const auto bytes = static_cast<std::int64_t>(item.file_size(error));
        entries.push_back({item.path(), item.last_write_time(error), bytes});
        total += bytes;
    }
    if (total <= maxBytes_) return;
    // Trimming goes below the cap, so that it does not run on every store.
    const std::int64_t target = maxBytes_ * 3 / 4;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    for (const Entry& entry : entries) {
        if (total <= target) break;
        if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
}

}  // namespace dl
