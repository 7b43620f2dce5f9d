/*
 * Opens files shared between dl processes and takes an exclusive flock on them with a time limit.
 * flock has no timeout, so LockUntil tries once without blocking, then waits under a repeating
 * SIGALRM timer whose empty handler breaks the wait. The timer and the signal action belong to the
 * whole process, so only one thread may wait here at a time.
 */
#include "LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "nws/Files.h"

namespace dl {
namespace {

void Interrupt(int) {}

// The alarm ends the blocking flock with EINTR. It repeats after the deadline, so one that
// fires before flock starts waiting is followed by another.
void ArmAlarm(std::chrono::steady_clock::duration left) {
    using namespace std::chrono;
    // At least 1 ms, because a remainder under a microsecond is cut to 0, and a zero it_value
    // would disarm the timer instead of starting it.
    const auto micros = std::max<long long>(duration_cast<microseconds>(left).count(), 1000);
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(micros / 1000000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(micros % 1000000);
    timer.it_interval.tv_usec = 10000;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

void DisarmAlarm() {
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
}

}  // namespace

int OpenSharedFile(const std::string& path) {
    const int fd = nws::OpenRegular(path, O_RDWR | O_CREAT);
    if (fd >= 0) return fd;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return nws::OpenRegular(path, O_RDWR | O_CREAT | O_EXCL);
}

bool LockUntil(int fd, std::chrono::steady_clock::time_point deadline) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) return false;
    struct sigaction interrupt {};
    struct sigaction previous {};
    interrupt.sa_handler = &Interrupt;  // without SA_RESTART, so flock gives up
    sigemptyset(&interrupt.sa_mask);
    if (sigaction(SIGALRM, &interrupt, &previous) != 0) return false;
    bool locked = false;
    for (auto left = deadline - std::chrono::steady_clock::now(); left.count() > 0;
         left = deadline - std::chrono::steady_clock::now()) {
        ArmAlarm(left);
        if (flock(fd, LOCK_EX) == 0) {
            locked = true;
            break;
        }
        if (errno != EINTR) break;
    }
    // The timer stops before the previous action returns; a late alarm under the default action
    // would end the process.
    DisarmAlarm();
    sigaction(SIGALRM, &previous, nullptr);
    return locked;
}

}  // namespace dl
