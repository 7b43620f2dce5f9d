#include "tray/WakeRetrieval.h"

#include <utility>

namespace sb {

WakeRetrieval::WakeRetrieval(const TrayActionState& actions, const AlertState& alerts,
                             const Seams& seams, std::function<void()> runPass)
    : actions_(actions), alerts_(alerts), seams_(seams), runPass_(std::move(runPass)) {}

void WakeRetrieval::OnWokeFromSleep() {
    CloseWhenOver();
    if (window_ != Window::Closed || !actions_.autoUpdateOn) return;
    Open();
    if (seams_.network->Reachable()) Serve();
}

void WakeRetrieval::OnNetworkUp() {
    CloseWhenOver();
    if (window_ == Window::Served || !actions_.autoUpdateOn) return;
    if (window_ == Window::Closed) Open();
    Serve();
}

// The window is measured by the wall clock, which goes on while the computer sleeps: a
// sleep inside a window ends it. A clock set back ends it too rather than stretching it.
void WakeRetrieval::CloseWhenOver() {
    if (window_ == Window::Closed) return;
    const qint64 elapsed = openedAt_.msecsTo(seams_.clock->Now());
    if (elapsed < 0 || elapsed >= kWindowMs) window_ = Window::Closed;
}

void WakeRetrieval::Open() {
    window_ = Window::AwaitingNetwork;
    openedAt_ = seams_.clock->Now();
}

// A pass that is running already is this window's pass; asking for another would queue
// a second one behind it.
void WakeRetrieval::Serve() {
    window_ = Window::Served;
    if (!alerts_.passRunning) runPass_();
}

}  // namespace sb
