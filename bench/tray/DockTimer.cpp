// Preloaded into a tray program by bench/tray/dock-times: appends to $SB_DOCK_TIMES the
// milliseconds from $SB_DOCK_T0 (CLOCK_REALTIME ns, taken just before the exec) to main()
// and to the program's first X SendEvent of a ClientMessage, its dock request to the tray.
// Finer than watching the tray for the docked window, and without the tray's own share.
#include <dlfcn.h>
#include <sys/uio.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using MainFunction = int (*)(int, char**, char**);
using StartMain = int (*)(MainFunction, int, char**, void (*)(), void (*)(), void (*)(), void*);
using Writev = ssize_t (*)(int, const iovec*, int);

constexpr unsigned char kSendEvent = 25;
constexpr unsigned char kClientMessage = 33;

MainFunction realMain = nullptr;
double mainMs = -1;
bool reported = false;

double MsSinceExec() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* t0 = std::getenv("SB_DOCK_T0");
    const long long start = t0 ? std::atoll(t0) : 0;
    return double(now.tv_sec * 1000000000LL + now.tv_nsec - start) / 1e6;
}

int TimedMain(int argc, char** argv, char** env) {
    mainMs = MsSinceExec();
    return realMain(argc, argv, env);
}

// X requests as xcb writes them: whole requests, each with its length in 4-byte units.
bool HasDockRequest(const iovec* parts, int count) {
    unsigned char bytes[65536];
    size_t size = 0;
    for (int i = 0; i < count && size < sizeof bytes; ++i) {
        const size_t take = std::min(parts[i].iov_len, sizeof bytes - size);
        if (parts[i].iov_base) std::memcpy(bytes + size, parts[i].iov_base, take);
        size += take;
    }
    for (size_t at = 0; at + 13 <= size;) {
        const size_t length = size_t(bytes[at + 2] | bytes[at + 3] << 8) * 4;
        if (length == 0) return false;
        if (bytes[at] == kSendEvent && (bytes[at + 12] & 0x7f) == kClientMessage) return true;
        at += length;
    }
    return false;
}

void Report() {
    const double dockMs = MsSinceExec();
    const char* path = std::getenv("SB_DOCK_TIMES");
    if (std::FILE* out = path ? std::fopen(path, "a") : nullptr) {
        std::fprintf(out, "%.2f %.2f\n", mainMs, dockMs);
        std::fclose(out);
    }
}

}  // namespace

extern "C" int __libc_start_main(MainFunction main, int argc, char** argv, void (*init)(),
                                 void (*fini)(), void (*rtldFini)(), void* stackEnd) {
    realMain = main;
    const auto real = reinterpret_cast<StartMain>(dlsym(RTLD_NEXT, "__libc_start_main"));
    return real(TimedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

extern "C" ssize_t writev(int fd, const iovec* parts, int count) {
    static const auto real = reinterpret_cast<Writev>(dlsym(RTLD_NEXT, "writev"));
    if (!reported && HasDockRequest(parts, count)) {
        reported = true;
        Report();
    }
    return real(fd, parts, count);
}
