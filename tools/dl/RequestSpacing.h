#pragma once
#include <chrono>
#include <string>

namespace dl {

// Waits until this process may send its next request to the API: at most one request every
// `spacingMillis` across all dl processes of the user. Each process books the next free
// moment in a file of the cache folder under a lock, then sleeps outside the lock, never
// longer than `longest`. Without a folder, or when the file cannot be used, it does not
// wait. Bookings more than a minute ahead are not believed (a clock set back, a damaged
// file): a crowd of over sixty waiting processes is no longer spaced.
void WaitForRequestSlot(const std::string& folder, int spacingMillis,
                        std::chrono::milliseconds longest);

}  // namespace dl
