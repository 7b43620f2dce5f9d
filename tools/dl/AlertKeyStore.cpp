/*
 * Keeps alert ids and their keys in one text file of the cache folder, with the time each was last
 * seen. Loading only reads the file, without the lock. Saving takes a lock, reads the table again,
 * lays the learned keys over it and replaces the file. An empty folder name turns both into
 * no-ops.
 */
#include "AlertKeyStore.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include "LockFile.h"
#include "nws/Files.h"
#include "nws/Text.h"

namespace dl {
namespace {

constexpr size_t kMaxKeys = 5000;
constexpr std::int64_t kMaxFileBytes = 4 * 1024 * 1024;

struct KnownKey {
    std::string key;
    std::int64_t seen = 0;
};
using KeyTable = std::map<std::string, KnownKey>;

std::string KeysPath(const std::string& folder) { return folder + "/alert-keys"; }

// Lines "id<TAB>key<TAB>seen"; a damaged line is skipped.
KeyTable ReadTable(const std::string& folder) {
    KeyTable table;
    const auto text = nws::ReadWholeFile(KeysPath(folder), kMaxFileBytes);
    if (!text) return table;
    for (const std::string_view line : nws::Split(*text, '\n')) {
        const auto fields = nws::Split(line, '\t');
        // A tab inside an id or key would make four fields here and lose the row, which is why
        // Storable refuses such text.
        if (fields.size() != 3) continue;
        KnownKey known{std::string(fields[1]), 0};
        if (std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), known.seen).ec !=
            std::errc())
            continue;
        // If an id appears twice, the later line wins.
        table[std::string(fields[0])] = known;
    }
    return table;
}

bool Storable(const std::string& text) {
    return !text.empty() && text.find_first_of("\t\r\n") == std::string::npos;
}

std::string WriteTable(const KeyTable& table) {
    std::vector<const KeyTable::value_type*> rows;
    for (const auto& row : table) rows.push_back(&row);
    // Newest first, so the cut below drops the keys unseen for longest: of 5003 rows, the three
    // with the smallest times go.
    std::sort(rows.begin(), rows.end(),
              [](const auto* a, const auto* b) { return a->second.seen > b->second.seen; });
    if (rows.size() > kMaxKeys) rows.resize(kMaxKeys);
    std::string text;
    for (const auto* row : rows)
        text +=
            row->first + "\t" + row->second.key + "\t" + std::to_string(row->second.seen) + "\n";
    return text;
}

}  // namespace

nws::AlertKeys LoadAlertKeys(const std::string& folder) {
    nws::AlertKeys keys;
    if (folder.empty()) return keys;
    for (const auto& [id, known] : ReadTable(folder)) keys[id] = known.key;
    return keys;
}

void RememberAlertKeys(const std::string& folder, const nws::AlertKeys& learned, std::int64_t now,
                       std::chrono::steady_clock::time_point deadline) {
    if (folder.empty() || learned.empty()) return;
    // The lock has its own file because each save replaces the key file, and a lock on that would
    // stay with the replaced one.
    const int lock = OpenSharedFile(folder + "/alert-keys.lock");
    if (lock < 0) return;
    const auto longest = std::chrono::steady_clock::now() + kLongestLockWait;
    if (LockUntil(lock, std::min(deadline, longest))) {
        // Read only once the lock is held, so keys another process has just saved are merged in
        // rather than overwritten.
        KeyTable table = ReadTable(folder);
        for (const auto& [id, key] : learned)
            if (Storable(id) && Storable(key)) table[id] = {key, now};
        // Lines are checked when read, so a file cut short loses keys, never confuses them.
        nws::WriteFileAtomically(KeysPath(folder), WriteTable(table), nws::Durability::RenameOnly);
        flock(lock, LOCK_UN);
    }
    close(lock);
}

}  // namespace dl
