#pragma once
#include <ctime>
#include <string>
#include <variant>

#include "Http.h"

namespace nwssim {

struct Site {
    std::string fixtureFolder;
    std::string base;  // http://127.0.0.1:<port>
    std::time_t startTime = 0;
    int alertsMaxAge = 30;
};

// A normal 200 answer, before its caching headers are worked out.
struct Document {
    std::string raw;  // fixture bytes or generated text, time templates not yet expanded
    std::time_t lastModified = 0;
    int maxAgeSeconds = 0;
};

// Any other answer, sent as it stands.
struct Reply {
    int status = 500;
    std::string contentType;
    std::string body;
    std::string headers;  // extra header lines, each ending in CRLF
};

using Outcome = std::variant<Document, Reply>;

// What the API answers the request with when nothing misbehaves. Fixtures are read afresh
// for every request.
Outcome Route(const simhttp::Request& request, const Site& site);

// A problem+json answer of that status; "type" is the last part of the problem URL.
Reply ProblemReply(const Site& site, int status, const std::string& type, const std::string& title,
                   const std::string& detail);

}  // namespace nwssim
