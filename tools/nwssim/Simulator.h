#pragma once
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "Http.h"
#include "Routes.h"

namespace nwssim {

enum class Mode {
    Normal,             // answer as the API does
    Status503,          // 503 problem+json
    Status500,          // 500 problem+json
    Status429,          // 429 problem+json with Retry-After
    Html,               // 200 with an HTML error page of a content network
    Html502,            // 502 with such a page
    Stall,              // read the request and never answer
    NotJson,            // 200 whose JSON is cut off
    FailOnce,           // 503 for the first request of each path and query, then normal
    NotModified,        // 304 whatever the request's validators
    Huge,               // 200, chunked, over 16 MiB
    Redirect,           // 301 to the same request under /mode/normal
    RedirectElsewhere,  // the same, under the host name localhost
    Amplify,            // alerts of one product with 500 events and a 1 MiB description
    NotAlerts,          // a collection of entries that are no alerts
    Mirror,             // as the API, but naming the API's canonical base, as a mirror does
};

bool ParseMode(std::string_view name, Mode& mode);
const char* ModeNames();

// Answers requests in the mode of the moment: a /mode/NAME/ prefix of the path for that
// request, else the first line of the control file (read for every request), else the
// mode the simulator was started with.
class Simulator {
public:
    Simulator(Site site, Mode mode, std::string controlPath);

    void Answer(int socket, const simhttp::Request& request);

private:
    Mode ControlledMode() const;
    Mode ModeOf(simhttp::Request& request) const;  // strips a mode prefix off the target
    bool FirstRequestFor(const std::string& target);
    void AnswerNormally(int socket, const simhttp::Request& request, const Site& site) const;
    void AnswerCutOff(int socket, const simhttp::Request& request) const;
    void AnswerNotModified(int socket, const simhttp::Request& request) const;

    const Site site_;
    const Mode mode_;
    const std::string controlPath_;
    std::mutex seenMutex_;
    std::set<std::string> seen_;  // targets fail-once has failed
};

}  // namespace nwssim
