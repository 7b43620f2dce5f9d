#pragma once
#include <chrono>
#include <string>

// The small files dl shares between its processes (the request booking, the key store's
// lock), opened so that nothing another process puts in their place can make dl wait or
// write elsewhere.
namespace dl {

// A regular file at `path`, opened for reading and writing (created 0600 if missing). A
// link, FIFO or anything else in its place is removed and a new file made; -1 when that
// fails too.
int OpenSharedFile(const std::string& path);

// An exclusive flock on `fd`, waited for until `deadline` at the latest.
bool LockUntil(int fd, std::chrono::steady_clock::time_point deadline);

// A lock held by another dl lasts a few microseconds; one held longer is not waited for
// past this.
inline constexpr std::chrono::seconds kLongestLockWait{5};

}  // namespace dl
