/*
 * Turns a parsed request into bytes on the client's socket, either a proper answer or a
 * deliberately bad one. Answer reduces the target to a path, lets a /mode/ prefix replace the
 * configured mode for this request, and hands over to the function for that mode. Normal answers
 * come from AnswerFeed, which tries the tile image, then the mapped files, then the fixtures.
 * Nothing is remembered between requests: the settings are only read, and documents are loaded
 * from disk each time. Some modes keep the calling thread busy for as long as the client stays.
 */
#include "Behaviour.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace feedsim {
namespace {

using simhttp::HasHeader;
using simhttp::Lower;
using simhttp::SendAll;
using simhttp::SendChunk;
using simhttp::SendResponse;
using simhttp::WaitForPeerToLeave;

struct NamedMode {
    const char* name;
    Mode mode;
};

// ParseMode searches this table, so a mode without a row cannot be chosen. ModeNames repeats the
// names by hand and has to be kept in step.
constexpr NamedMode kModes[] = {
    {"normal", Mode::Normal},
    {"delay", Mode::Delay},
    {"stall", Mode::Stall},
    {"drip", Mode::Drip},
    {"status", Mode::Status},
    {"garbage", Mode::Garbage},
    {"huge", Mode::Huge},
    {"huge-chunked", Mode::HugeChunked},
    {"redirect", Mode::Redirect},
    {"redirect-file", Mode::RedirectFile},
    {"redirect-loop", Mode::RedirectLoop},
    {"proxy-auth", Mode::ProxyAuth},
};

constexpr const char* kXmlType = "text/xml; charset=utf-8";
constexpr const char* kModePrefix = "/mode/";
constexpr const char* kTilePrefix = "/tiles/";

// A value names a fixture only if it is plain letters, digits and "_"; anything else gets
// the fallback document, so a request can never reach outside the fixture folder.
bool IsPlainName(const std::string& value) {
    if (value.empty() || value.size() > 64) return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char above
    // 127 may have. "../x" is refused at its first dot.
    for (const char c : value)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// "Dallas, TX" -> "dallas_tx": lower case, runs of other characters become one "_".
std::string SearchKey(const std::string& text) {
    std::string key;
    // In "Dallas, TX" the comma adds the "_" and the blank adds nothing, since the key already
    // ends in one. Separators at the start are dropped because the key is still empty.
    for (const char c : Lower(text)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += c;
        else if (!key.empty() && key.back() != '_')
            key += '_';
    }
    while (!key.empty() && key.back() == '_') key.pop_back();
    return key;
}

// A missing key and an empty value look the same to the caller.
std::string QueryValue(const Request& request, const std::string& key) {
    const auto it = request.query.find(key);
    return it == request.query.end() ? std::string() : it->second;
}

// False means that the file could not be opened, and content is then left as it was. An empty file
// counts as read.
bool ReadFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return true;
}

// The fixture for a feed request: "<kind>-<name>.xml", else "<kind>-none.xml".
std::string FixtureFor(const std::string& folder, const std::string& kind,
                       const std::string& name) {
    // Kind "alerts" with name "75201" tries alerts-75201.xml, then alerts-none.xml. An empty
    // result makes AnswerFeed send 404.
    std::string content;
    if (IsPlainName(name) && ReadFile(folder + "/" + kind + "-" + name + ".xml", content))
        return content;
    if (ReadFile(folder + "/" + kind + "-none.xml", content)) return content;
    return {};
}

// Every tile is the same image, cacheable as a public tile server's are.
bool AnswerTile(int socket, const std::string& path, const Settings& settings) {
    // The result tells whether the request was dealt with, so it is true even after a 404. Without
    // a tile file, paths below /tiles/ go on to the mapped files.
    if (settings.tileFile.empty() || path.rfind(kTilePrefix, 0) != 0) return false;
    std::string content;
    if (ReadFile(settings.tileFile, content))
        SendResponse(socket, 200, "image/png", content, "Cache-Control: max-age=86400\r\n");
    else
        SendResponse(socket, 404, "text/html", "<html><body>Not Found</body></html>");
    return true;
}

void AnswerFeed(int socket, const Request& request, const std::string& path,
                const Settings& settings) {
    if (AnswerTile(socket, path, settings)) return;
    // A served file is read afresh for every request, so a test can change or remove it.
    if (const auto file = settings.files.find(path); file != settings.files.end()) {
        std::string content;
        if (ReadFile(file->second, content))
            SendResponse(socket, 200, "text/plain", content);
        else
            SendResponse(socket, 404, "text/html", "<html><body>Not Found</body></html>");
        return;
    }
    // The feed path matches in any letter case, whereas the mapped files above need the exact
    // path.
    if (Lower(path) != "/getxml.aspx") {
        SendResponse(socket, 404, "text/html", "<html><body>Not Found</body></html>");
        return;
    }
    const std::string type = QueryValue(request, "requesttype");
    std::string body;
    if (type == "6") {
        body = FixtureFor(settings.fixtureFolder, "alerts", QueryValue(request, "zipcode"));
    } else if (type == "501") {
        body = FixtureFor(settings.fixtureFolder, "locations",
                          SearchKey(QueryValue(request, "searchstring")));
    } else if (type == "1") {
        const std::string city = QueryValue(request, "citycode");
        // A city code wins over a ZIP code and gets a leading 0: city code 1234 is looked up as
        // stations-01234.xml.
        const std::string name = city.empty() ? QueryValue(request, "zipcode") : "0" + city;
        body = FixtureFor(settings.fixtureFolder, "stations", name);
    } else {
        SendResponse(socket, 400, "text/html", "<html><body>Bad Request</body></html>");
        return;
    }
    if (body.empty()) {
        SendResponse(socket, 404, "text/html", "<html><body>No fixture</body></html>");
        return;
    }
    SendResponse(socket, 200, kXmlType, body);
}

// The head announces no length, so the client cannot know when the body ends. The loop stops only
// when a send fails, that is, once the peer has gone.
void Drip(int socket) {
    if (!SendAll(socket, std::string("HTTP/1.1 200 OK\r\nContent-Type: ") + kXmlType +
                             "\r\nConnection: close\r\n\r\n"))
        return;
    // The text is repeated from its start when used up, so it never becomes a complete document.
    const std::string body = "<?xml version=\"1.0\"?><aws:weather><aws:alerts>";
    for (size_t i = 0;; ++i) {
        if (!SendAll(socket, std::string(1, body[i % body.size()]))) return;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

void Garbage(int socket) {
    std::string bytes(512, '\0');
    // The fixed start value makes the same 512 bytes on every run, which keeps tests repeatable.
    unsigned state = 0x2545F491u;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after very short
        // periods.
        c = static_cast<char>(state >> 24);
    }
    bytes[0] = static_cast<char>(0xFF);  // never starts like an HTTP status line
    SendAll(socket, bytes);
}

// Whole filler lines of 47 bytes are added until 64 KiB are reached, so the block is a little
// larger: 1395 lines, 65565 bytes.
std::string HugeChunk() {
    std::string chunk;
    const std::string filler = "<aws:alert><aws:id>filler</aws:id></aws:alert>\n";
    while (chunk.size() < 64 * 1024) chunk += filler;
    return chunk;
}

void Huge(int socket, long long bytes, bool chunked) {
    std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Type: ") + kXmlType + "\r\n";
    head += chunked ? "Transfer-Encoding: chunked\r\n"
                    : "Content-Length: " + std::to_string(bytes) + "\r\n";
    if (!SendAll(socket, head + "Connection: close\r\n\r\n")) return;
    const std::string chunk = HugeChunk();
    for (long long left = bytes; left > 0;) {
        // The last piece is cut so that the total is exact. For 17 MiB, 271 full blocks go out and
        // then one of 57677 bytes, which matches the announced length.
        const std::string piece =
            chunk.substr(0, static_cast<size_t>(std::min<long long>(left, chunk.size())));
        if (!(chunked ? SendChunk(socket, piece) : SendAll(socket, piece))) return;
        left -= static_cast<long long>(piece.size());
    }
    // A chunk of length zero ends a chunked body; without it the client would see a transfer that
    // broke off.
    if (chunked) SendChunk(socket, "");
}

void Redirect(int socket, const std::string& location) {
    SendResponse(socket, 302, "text/html", "<html><body>Moved</body></html>",
                 "Location: " + location + "\r\n");
}

// A proxy is sent the absolute URL; the rest of the server only cares for the path.
std::string PathOfTarget(const std::string& target) {
    const size_t scheme = target.find("://");
    if (target.rfind("http", 0) != 0 || scheme == std::string::npos) return target;
    const size_t slash = target.find('/', scheme + 3);
    return slash == std::string::npos ? "/" : target.substr(slash);
}

// Splits "/mode/<name>/<rest>" into the mode and "/<rest>" (with the query kept).
bool SplitModePrefix(const std::string& target, Mode& mode, std::string& rest) {
    // In "/mode/drip/GetXml.aspx?x=1" the name runs from 6 to the slash at 10, and the rest is
    // "/GetXml.aspx?x=1". For an unknown name nothing is changed and the target is treated as an
    // ordinary path.
    if (target.rfind(kModePrefix, 0) != 0) return false;
    const size_t nameStart = std::char_traits<char>::length(kModePrefix);
    const size_t slash = target.find('/', nameStart);
    if (slash == std::string::npos) return false;
    if (!ParseMode(target.substr(nameStart, slash - nameStart), mode)) return false;
    rest = target.substr(slash);
    return true;
}

}  // namespace

// Leaves mode untouched when the name is unknown. Answer depends on this, as its mode already
// holds the configured default.
bool ParseMode(const std::string& name, Mode& mode) {
    for (const auto& named : kModes) {
        if (name == named.name) {
            mode = named.mode;
            return true;
        }
    }
    return false;
}

const char* ModeNames() {
    return "normal delay stall drip status garbage huge huge-chunked redirect redirect-file "
           "redirect-loop proxy-auth";
}

void Answer(int socket, const Request& request, const Settings& settings, int listeningPort) {
    Mode mode = settings.mode;
    std::string target = PathOfTarget(request.target);
    std::string rest;
    if (SplitModePrefix(target, mode, rest)) target = rest;
    const std::string path = target.substr(0, target.find('?'));
    switch (mode) {
        case Mode::Normal:
            return AnswerFeed(socket, request, path, settings);
        case Mode::Delay:
            std::this_thread::sleep_for(std::chrono::duration<double>(settings.delaySeconds));
            return AnswerFeed(socket, request, path, settings);
        case Mode::Stall:
            return WaitForPeerToLeave(socket);
        case Mode::Drip:
            return Drip(socket);
        case Mode::Status:
            SendResponse(socket, settings.errorStatus, "text/html",
                         "<html><body>Server error</body></html>");
            return;
        case Mode::Garbage:
            return Garbage(socket);
        case Mode::Huge:
            return Huge(socket, settings.hugeBytes, false);
        case Mode::HugeChunked:
            return Huge(socket, settings.hugeBytes, true);
        case Mode::Redirect:
            // The /mode/normal prefix keeps the second request from being redirected again when
            // redirect is the mode for the whole server.
            return Redirect(socket, "http://127.0.0.1:" + std::to_string(listeningPort) +
                                        "/mode/normal" + target);
        case Mode::RedirectFile:
            return Redirect(socket, "file:///etc/passwd");
        case Mode::RedirectLoop:
            // Uses the target as it was received, with its mode prefix, so that following the
            // redirect leads back here.
            return Redirect(socket, request.target);
        case Mode::ProxyAuth:
            // Only the presence of the header counts; the login itself is not compared with
            // anything.
            if (HasHeader(request, "Proxy-Authorization"))
                return AnswerFeed(socket, request, path, settings);
            SendResponse(socket, 407, "text/html", "<html><body>Proxy login</body></html>",
                         "Proxy-Authenticate: Basic realm=\"feedsim\"\r\n");
            return;
    }
}

}  // namespace feedsim
