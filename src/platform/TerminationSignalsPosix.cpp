/*
 * Carries a signal out of its handler into the Qt event loop through a socket pair. The handler
 * writes a byte to one end; a notifier on the other drains it and calls the callback. The
 * constructor makes the pair before installing the handlers, and the destructor restores the old
 * handlers before closing it.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

#include "platform/TerminationSignals.h"

namespace sb::platform {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};
// The write end for the handler; one watch per process, as signal handlers are.
volatile sig_atomic_t writeEnd = -1;

void OnSignal(int) {
    // write can change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    if (writeEnd >= 0) (void)!::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

struct TerminationSignals::Watch {
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[kSignals.size()] = {};
};

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : watch_(std::make_unique<Watch>()), onRequest_(std::move(onRequest)) {
    // A second watch or a failed socketpair installs nothing; fds stay -1, which tells the
    // destructor there is nothing to undo.
    if (writeEnd >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, watch_->fds) != 0)
        return;
    writeEnd = watch_->fds[0];
    watch_->notifier = std::make_unique<QSocketNotifier>(watch_->fds[1], QSocketNotifier::Read);
    connect(watch_->notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Emptying the socket merges signals that piled up into one call; being non-blocking, the
        // read ends the loop.
        while (::read(watch_->fds[1], bytes, sizeof bytes) > 0) {
        }
        if (onRequest_) onRequest_();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &watch_->previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (watch_->fds[0] < 0) return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &watch_->previous[i], nullptr);
    writeEnd = -1;
    watch_->notifier.reset();
    ::close(watch_->fds[0]);
    ::close(watch_->fds[1]);
}

}  // namespace sb::platform
