#pragma once
#include <string>

namespace dl {

// Waits until this process may send its next request to the API: at most one request every
// `spacingMillis` across all dl processes of the user. Each process books the next free
// moment in a file of the cache folder under a lock, then sleeps outside the lock. Without
// a folder, or when the file cannot be used, it does not wait.
void WaitForRequestSlot(const std::string& folder, int spacingMillis);

}  // namespace dl
