#pragma once
#include <QDateTime>
#include <functional>

#include "platform/SystemEvents.h"
#include "program/Program.h"

namespace sb {

// After a wake or a reconnect the interval timer would wait a whole interval more, since
// it does not count the time asleep; with automatic retrieval on this runs one quiet pass
// as soon as the network is up. A wake or a reconnect opens a window of kWindowMs by the
// clock: one pass at most in it, and a wake without network gives up when it ends.
class WakeRetrieval final : public SystemEventsListener {
public:
    static constexpr qint64 kWindowMs = 2 * 60 * 1000;

    // runPass: the interval timer's pass, its count restarted. Reads whether automatic
    // retrieval is on, whether a pass runs, the network and the clock; keeps no copy.
    WakeRetrieval(const TrayActionState& actions, const AlertState& alerts, const Seams& seams,
                  std::function<void()> runPass);

    void OnWokeFromSleep() override;
    void OnNetworkUp() override;

private:
    enum class Window { Closed, AwaitingNetwork, Served };

    void CloseWhenOver();
    void Open();
    void Serve();

    const TrayActionState& actions_;
    const AlertState& alerts_;
    const Seams& seams_;
    std::function<void()> runPass_;
    Window window_ = Window::Closed;
    QDateTime openedAt_;
};

}  // namespace sb
