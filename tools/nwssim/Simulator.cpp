/*
 * Answers requests as the weather API would, or with one chosen misbehaviour. Answer asks ModeOf
 * for the mode, which comes from a /mode/<name>/ prefix of the path, else from the control file,
 * else from the constructor, and a switch then sends the matching reply. ModeOf also strips the
 * prefix, so Route sees the plain API path. The set of targets already seen is the one thing a
 * request changes here, and FirstRequestFor guards it with a mutex.
 */
#include "Simulator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>
#include <variant>

#include "Answers.h"
#include "HostileAnswers.h"
#include "TimeTemplates.h"

namespace nwssim {
namespace {

struct NamedMode {
    const char* name;
    Mode mode;
};

// ParseMode searches this table, so a mode can be chosen by name, in a path or in the control
// file, only if it has an entry.
constexpr NamedMode kModes[] = {
    {"normal", Mode::Normal},
    {"status-503", Mode::Status503},
    {"status-500", Mode::Status500},
    {"status-429", Mode::Status429},
    {"html", Mode::Html},
    {"html-502", Mode::Html502},
    {"stall", Mode::Stall},
    {"not-json", Mode::NotJson},
    {"fail-once", Mode::FailOnce},
    {"not-modified", Mode::NotModified},
    {"huge", Mode::Huge},
    {"redirect", Mode::Redirect},
    {"redirect-elsewhere", Mode::RedirectElsewhere},
    {"amplify", Mode::Amplify},
    {"not-alerts", Mode::NotAlerts},
    {"mirror", Mode::Mirror},
};

constexpr std::string_view kModePrefix = "/mode/";
constexpr long long kHugeBytes = 17LL * 1024 * 1024;
constexpr int kRetryAfterSeconds = 5;

constexpr const char* kMaintenancePage =
    "<!DOCTYPE html>\n<html><head><title>Service Unavailable</title></head>\n"
    "<body><h1>Service Unavailable</h1>\n"
    "<p>The server is temporarily unable to service your request. Please try again "
    "later.</p>\n<p>Reference: 18.4f2c1e17.1766080980.2a9b3c1</p></body></html>\n";
constexpr const char* kBadGatewayPage =
    "<HTML><HEAD><TITLE>Error</TITLE></HEAD><BODY>\n"
    "An error occurred while processing your request.<p>\n"
    "Reference&#32;&#35;97&#46;4f2c1e17&#46;1766080980&#46;5d0e7a2\n</BODY></HTML>\n";
// Ends inside a string, so it is no valid JSON even before AnswerCutOff halves it.
constexpr const char* kCutOffJson =
    "{\n    \"type\": \"FeatureCollection\",\n    \"features\": [\n        {\n"
    "            \"id\": \"https://api.weather.gov/alerts/urn:oid:2.49.0.1.840.0";

Reply Unavailable(const Site& site) {
    return ProblemReply(site, 503, "ServiceUnavailable", "Service Unavailable",
                        "The service is temporarily unavailable");
}

// Streams the body in chunks, so no total length is announced and the client learns the size only
// by reading. Each filler feature ends in a comma; the last is sent without its comma and line
// break so that the array can close, and the empty chunk ends the body.
void SendHuge(int socket) {
    const std::string feature =
        "{\"type\": \"Feature\", \"geometry\": null, \"properties\": {\"event\": \"Filler\"}},\n";
    // Holds whole features up to at least 64 KiB, so the loop below needs few sends and the text
    // stays well formed wherever it stops.
    std::string piece;
    while (piece.size() < 64 * 1024) piece += feature;
    if (!simhttp::SendHead(
            socket, 200, "Content-Type: application/geo+json\r\nTransfer-Encoding: chunked\r\n") ||
        !simhttp::SendChunk(socket, "{\"type\": \"FeatureCollection\", \"features\": [\n"))
        return;
    // Runs until at least 17 MiB are sent, overshooting by less than one piece, and gives up at
    // the first failed send, as when the client has hung up.
    for (long long sent = 0; sent < kHugeBytes; sent += static_cast<long long>(piece.size()))
        if (!simhttp::SendChunk(socket, piece)) return;
    // Still valid JSON: only the size is wrong with it.
    if (simhttp::SendChunk(socket, feature.substr(0, feature.size() - 2) + "]}\n"))
        simhttp::SendChunk(socket, "");
}

// The same server under another name: a host dl must not be sent to.
std::string ElsewhereBase(const std::string& base) {
    std::string other = base;
    if (const size_t at = other.find("127.0.0.1"); at != std::string::npos)
        other.replace(at, 9, "localhost");
    return other;
}

// A file that is missing or empty gives "", which ControlledMode takes as no choice made.
std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    return simhttp::Trim(line);
}

}  // namespace

// Leaves `mode` untouched when the name is unknown; ControlledMode relies on this to keep its
// default.
bool ParseMode(std::string_view name, Mode& mode) {
    for (const auto& named : kModes) {
        if (name == named.name) {
            mode = named.mode;
            return true;
        }
    }
    return false;
}

const char* ModeNames() {
    return "normal status-503 status-500 status-429 html html-502 stall not-json fail-once "
           "not-modified huge redirect redirect-elsewhere amplify not-alerts";
}

Simulator::Simulator(Site site, Mode mode, std::string controlPath)
    : site_(std::move(site)), mode_(mode), controlPath_(std::move(controlPath)) {}

// Reads the control file anew for each request without a usable prefix, so the mode can be
// switched while the server runs. An unknown name is reported on stderr and the constructor's mode
// applies.
Mode Simulator::ControlledMode() const {
    if (controlPath_.empty()) return mode_;
    const std::string name = FirstLine(controlPath_);
    Mode mode = mode_;
    if (!name.empty() && !ParseMode(name, mode))
        std::fprintf(stderr, "nwssim: unknown mode \"%s\" in %s\n", name.c_str(),
                     controlPath_.c_str());
    return mode;
}

Mode Simulator::ModeOf(simhttp::Request& request) const {
    const std::string_view target = request.target;
    // Looks for the slash that ends the mode's name. In "/mode/huge/alerts/active" it is at 10, so
    // the name is "huge" and the target becomes "/alerts/active". For a target shorter than the
    // prefix, find gives npos.
    const size_t slash = target.find('/', kModePrefix.size());
    Mode mode = Mode::Normal;
    if (target.starts_with(kModePrefix) && slash != std::string_view::npos &&
        ParseMode(target.substr(kModePrefix.size(), slash - kModePrefix.size()), mode)) {
        // `target` is a view into the request, so the rest is copied into its own string before
        // the request changes, and the view must not be used afterwards.
        simhttp::SetTarget(request, std::string(target.substr(slash)));
        return mode;
    }
    // Also reached with an unknown name in the path; the target then keeps its prefix.
    return ControlledMode();
}

// True once for each target, since insert reports whether the value was new. The test and the
// insertion share one lock, so of two simultaneous requests for a target only one counts as first.
bool Simulator::FirstRequestFor(const std::string& target) {
    std::lock_guard<std::mutex> lock(seenMutex_);
    return seen_.insert(target).second;
}

// Takes the site as a parameter so that Mirror can pass a changed copy.
void Simulator::AnswerNormally(int socket, const simhttp::Request& request,
                               const Site& site) const {
    const Outcome outcome = Route(request, site);
    if (const auto* document = std::get_if<Document>(&outcome))
        SendDocument(socket, request, *document, Clock::now());
    else
        SendReply(socket, std::get<Reply>(outcome));
}

// Halves the body after its time templates are expanded, so the cut falls in the text a client
// would really get. When Route gives a Reply instead of a Document, kCutOffJson stands in.
void Simulator::AnswerCutOff(int socket, const simhttp::Request& request) const {
    const Outcome outcome = Route(request, site_);
    const auto* document = std::get_if<Document>(&outcome);
    const std::string whole =
        document != nullptr ? ExpandTimeTemplates(document->raw, Clock::now()) : kCutOffJson;
    simhttp::SendResponse(socket, 200, "application/geo+json", whole.substr(0, whole.size() / 2));
}

// Sends 304 whether or not the request carried validators. A Document supplies its caching
// headers; for any other outcome the head goes out bare.
void Simulator::AnswerNotModified(int socket, const simhttp::Request& request) const {
    const Outcome outcome = Route(request, site_);
    if (const auto* document = std::get_if<Document>(&outcome))
        nwssim::SendNotModified(socket, *document, Clock::now());
    else
        simhttp::SendHead(socket, 304, "");
}

void Simulator::Answer(int socket, const simhttp::Request& received) {
    // A copy, because ModeOf may rewrite the target and the caller's request is const.
    simhttp::Request request = received;
    switch (ModeOf(request)) {
        case Mode::Normal:
            return AnswerNormally(socket, request, site_);
        case Mode::Status503:
            SendReply(socket, Unavailable(site_));
            return;
        case Mode::Status500:
            SendReply(socket, ProblemReply(site_, 500, "UnexpectedProblem", "Unexpected Problem",
                                           "An unexpected problem has occurred."));
            return;
        case Mode::Status429: {
            Reply reply = ProblemReply(site_, 429, "RateLimit", "Too Many Requests",
                                       "The rate limit for your client has been exceeded");
            reply.headers = "Retry-After: " + std::to_string(kRetryAfterSeconds) + "\r\n";
            SendReply(socket, reply);
            return;
        }
        case Mode::Html:
            simhttp::SendResponse(socket, 200, "text/html", kMaintenancePage);
            return;
        case Mode::Html502:
            simhttp::SendResponse(socket, 502, "text/html", kBadGatewayPage);
            return;
        case Mode::Stall:
            return simhttp::WaitForPeerToLeave(socket);
        case Mode::NotJson:
            return AnswerCutOff(socket, request);
        case Mode::FailOnce:
            // The prefix is gone by now, so a target counts as the same with or without it. The
            // first request gets 503 and a retry gets the normal answer.
            if (FirstRequestFor(request.target))
                SendReply(socket, Unavailable(site_));
            else
                AnswerNormally(socket, request, site_);
            return;
        case Mode::NotModified:
            return AnswerNotModified(socket, request);
        case Mode::Huge:
            return SendHuge(socket);
        case Mode::Redirect:
            // The /mode/normal prefix makes the followed request succeed even while the control
            // file still says redirect; without it the client would be redirected again and again.
            SendReply(socket,
                      {301, "text/html", "<html><body>Moved</body></html>",
                       "Location: " + site_.base + "/mode/normal" + request.target + "\r\n"});
            return;
        case Mode::RedirectElsewhere:
            SendReply(socket, {301, "text/html", "<html><body>Moved</body></html>",
                               "Location: " + ElsewhereBase(site_.base) + "/mode/normal" +
                                   request.target + "\r\n"});
            return;
        case Mode::Amplify:
            // Sent whatever path was asked for, as Route is not consulted.
            simhttp::SendResponse(socket, 200, "application/geo+json", AmplifyingAlerts());
            return;
        case Mode::NotAlerts:
            simhttp::SendResponse(socket, 200, "application/geo+json", EntriesThatAreNoAlerts());
            return;
        case Mode::Mirror: {
            // Only the copy gets the public base address, so generated links name the real API
            // while this server still gives the answer and site_ stays as it was.
            Site mirrored = site_;
            mirrored.base = "https://api.weather.gov";
            return AnswerNormally(socket, request, mirrored);
        }
    }
}

}  // namespace nwssim
