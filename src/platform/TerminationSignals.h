#pragma once
#include <QObject>
#include <functional>
#include <memory>

namespace sb::platform {

// Turns the requests to end (SIGTERM, SIGINT, SIGHUP on Linux; nothing elsewhere) into a
// call of `onRequest` from the event loop, so the program ends as its Exit item does. The
// signal handler itself only writes a byte.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onRequest);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
    std::function<void()> onRequest_;
};

}  // namespace sb::platform
