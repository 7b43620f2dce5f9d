#include "RequestSpacing.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "LockFile.h"

namespace dl {
namespace {

// A booked moment further ahead than this is not believed (a clock set back, a bad file).
constexpr std::int64_t kMaxBookingAheadMillis = 60'000;

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// An empty or unreadable file gives 0, which makes the next slot the present moment.
std::int64_t ReadBooked(int fd) {
    char text[32] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    std::int64_t value = 0;
    if (got <= 0 || std::from_chars(text, text + got, value).ec != std::errc()) return 0;
    return value;
}

void WriteBooked(int fd, std::int64_t millis) {
    const std::string text = std::to_string(millis);
    if (ftruncate(fd, 0) == 0) (void)pwrite(fd, text.data(), text.size(), 0);
}

// Books the next free moment and returns it.
std::int64_t BookSlot(int fd, int spacingMillis) {
    const std::int64_t now = NowMillis();
    std::int64_t last = ReadBooked(fd);
    if (last > now + kMaxBookingAheadMillis) last = 0;
    // With 10000 booked and a spacing of 1000, a caller at 10200 gets 11000 and waits about 800
    // ms; one at 15000 goes at once.
    const std::int64_t slot = std::max(now, last + spacingMillis);
    WriteBooked(fd, slot);
    return slot;
}

// $XDG_RUNTIME_DIR/StormbellAlerts, made private if missing; "" without such a folder.
std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') return {};
    const std::string folder = std::string(runtime) + "/StormbellAlerts";
    struct stat info {};
    if (mkdir(folder.c_str(), 0700) != 0 &&
        (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()))
        return {};
    return folder;
}

// The booking file of the cache folder, else (a cache folder the user made read-only, or
// none) the one of the runtime folder, so that the requests stay spaced either way.
int OpenBookingFile(const std::string& cacheFolder) {
    if (!cacheFolder.empty())
        if (const int fd = OpenSharedFile(cacheFolder + "/request-slot"); fd >= 0) return fd;
    const std::string runtime = RuntimeFolder();
    return runtime.empty() ? -1 : OpenSharedFile(runtime + "/request-slot");
}

}  // namespace

void WaitForRequestSlot(const std::string& folder, int spacingMillis,
                        std::chrono::milliseconds longest) {
    if (spacingMillis <= 0) return;
    const int fd = OpenBookingFile(folder);
    if (fd < 0) return;
    std::int64_t slot = 0;
    const auto lockWait = std::min<std::chrono::milliseconds>(longest, kLongestLockWait);
    if (LockUntil(fd, std::chrono::steady_clock::now() + lockWait)) {
        slot = BookSlot(fd, spacingMillis);
        flock(fd, LOCK_UN);
    }
    close(fd);
    const std::int64_t wait = std::min<std::int64_t>(slot - NowMillis(), longest.count());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

}  // namespace dl
