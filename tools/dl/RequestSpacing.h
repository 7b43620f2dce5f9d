#pragma once
#include <chrono>
#include <string>

namespace dl {

// Waits until this process may send its next request to the API: at most one request every
// `spacingMillis` across all dl processes of the user. Each process books the next free
// moment in a file of the cache folder under a lock, then sleeps outside the lock, never
// longer than `longest`. When the cache folder cannot be written, the file lies in
// $XDG_RUNTIME_DIR instead; without either, or when a lock is held for over
// kLongestLockWait, it does not wait. Bookings more than a minute ahead are not believed (a
// clock set back, a damaged file): a crowd of over sixty waiting processes is no longer
// spaced.
void WaitForRequestSlot(const std::string& folder, int spacingMillis,
                        std::chrono::milliseconds longest);

}  // namespace dl
