#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "nws/AlertTranslation.h"

// The keys given to NWS alert ids, kept in the cache folder between runs (a few thousand
// at most, the most recently seen), so a product that only references an earlier one
// keeps the earlier one's key.
namespace dl {

nws::AlertKeys LoadAlertKeys(const std::string& folder);

// Adds the keys just learned, seen at `now`; read, merged and written under a lock, so two
// dl processes never lose each other's keys. A lock not had by `deadline` (or within
// kLongestLockWait) leaves the keys unsaved.
void RememberAlertKeys(
    const std::string& folder, const nws::AlertKeys& learned, std::int64_t now,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

}  // namespace dl
