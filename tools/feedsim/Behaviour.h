#pragma once
#include <map>
#include <string>

#include "Http.h"

namespace feedsim {

using simhttp::Request;

enum class Mode {
    Normal,        // answer from the fixture folder
    Delay,         // wait, then answer normally
    Stall,         // read the request and never answer
    Drip,          // send the head, then one body byte a second, forever
    Status,        // answer with an HTTP error status
    Garbage,       // answer with bytes that are not HTTP
    Huge,          // a body over the downloader's cap, length announced
    HugeChunked,   // the same, chunked (length not announced)
    Redirect,      // redirect to the same request without the misbehaviour
    RedirectFile,  // redirect to a file: URL
    RedirectLoop,  // redirect to itself
    ProxyAuth,     // a proxy asking for a login: 407 until Proxy-Authorization comes
};

bool ParseMode(const std::string& name, Mode& mode);
const char* ModeNames();

struct Settings {
    int port = 0;
    std::string fixtureFolder = ".";
    std::string logPath;
    bool logHeaders = false;
    Mode mode = Mode::Normal;
    double delaySeconds = 3.0;
    int errorStatus = 500;
    long long hugeBytes = 17LL * 1024 * 1024;
    std::map<std::string, std::string> files;  // URL path -> file served as text/plain
    std::string tileFile;                      // the image answering every map tile request, if any
};

// Answers one request. A path of the form /mode/<name>/<rest> chooses the misbehaviour
// for that request only; otherwise Settings::mode applies.
void Answer(int socket, const Request& request, const Settings& settings, int listeningPort);

}  // namespace feedsim
