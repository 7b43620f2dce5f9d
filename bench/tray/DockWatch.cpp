// bench_dock_watch PANEL PROGRAM: starts PROGRAM and prints "<ms> <pid>" once a window
// more than before holds a WM_CLASS under the tray panel PANEL (an X window id): the time
// from the start to the icon docked. It watches from its own X connection every quarter
// millisecond, where a shell loop of xwininfo calls only sees the dock within 5 ms or so,
// which is a fifth of the figure. It then waits for PROGRAM, which the caller ends.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

int CountClassedWindows(Display* display, Window window) {
    int count = 0;
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) != 0) {
        ++count;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount) == 0) return count;
    for (unsigned int i = 0; i < childCount; ++i)
        count += CountClassedWindows(display, children[i]);
    if (children != nullptr) XFree(children);
    return count;
}

// A window that goes while the tree is walked is no error of ours.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_dock_watch PANEL PROGRAM\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench_dock_watch: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Window panel = std::strtoul(argv[1], nullptr, 0);
    const int before = CountClassedWindows(display, panel);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(argv[2], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return 1;
    while (CountClassedWindows(display, panel) <= before) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_dock_watch: %s ended\n", argv[2]);
            return 1;
        }
        usleep(250);
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%.2f %d\n", elapsed.count(), static_cast<int>(pid));
    std::fflush(stdout);
    XCloseDisplay(display);
    waitpid(pid, nullptr, 0);
    return 0;
}
