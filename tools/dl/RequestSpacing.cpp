/*
 * Spaces requests across processes through one file holding the wall-clock moment last booked.
 * Each caller books its own moment under a file lock and then sleeps with the lock released, so
 * others can book behind it meanwhile. When the folder, the file or the lock cannot be had, the
 * request goes ahead unspaced.
 */
#include "RequestSpacing.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <thread>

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

}  // namespace

void WaitForRequestSlot(const std::string& folder, int spacingMillis,
                        std::chrono::milliseconds longest) {
    if (folder.empty() || spacingMillis <= 0) return;
    const std::string path = folder + "/request-slot";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::int64_t slot = 0;
    if (flock(fd, LOCK_EX) == 0) {
        slot = BookSlot(fd, spacingMillis);
        flock(fd, LOCK_UN);
    }
    close(fd);
    // The cap may end the wait before the booked moment; a negative result means no sleep.
    const std::int64_t wait = std::min<std::int64_t>(slot - NowMillis(), longest.count());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

}  // namespace dl
