/*
 * Reads HTTP requests from a socket, splits them into their parts and writes answers back.
 * ReadRequest gathers the head and passes its first line to ParseRequestLine, which fills path and
 * query through SetTarget; header lines stay as raw text until HeaderValue searches them. On the
 * way out, SendHead, SendResponse and SendChunk all go through SendAll, whose false result means
 * that the answer could not be sent in full. The functions keep no state of their own, so
 * everything about a request is in its Request.
 */
#include "Http.h"

#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "nws/Text.h"

namespace simhttp {
namespace {

// Tested before each read, so a head can exceed this by up to one 4096-byte buffer before it is
// refused.
constexpr size_t kMaxHeadBytes = 64 * 1024;

// Splits before decoding, so an encoded "&" or "=" does not cut a pair. "a=1&B&&a=2" gives a as
// "1" and b as an empty value: keys are lower-cased, and the empty pair is skipped.
void ParseQuery(const std::string& query, std::map<std::string, std::string>& out) {
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (!pair.empty()) {
            const std::string key = Lower(nws::PercentDecode(pair.substr(0, equals)));
            const std::string value =
                equals == std::string::npos ? "" : nws::PercentDecode(pair.substr(equals + 1));
            out.emplace(key, value);  // the first occurrence of a key wins
        }
        start = end + 1;
    }
}

// The target is everything between the first and the last blank, so a target containing blanks is
// kept whole. A line with fewer than two blanks is refused; the version is not looked at.
bool ParseRequestLine(Request& request) {
    const size_t firstBlank = request.line.find(' ');
    const size_t lastBlank = request.line.rfind(' ');
    if (firstBlank == std::string::npos || lastBlank == firstBlank) return false;
    request.method = request.line.substr(0, firstBlank);
    SetTarget(request, request.line.substr(firstBlank + 1, lastBlank - firstBlank - 1));
    return true;
}

}  // namespace

// Keeps target, path and query in step, so change a target through here and not by assigning the
// field. request.line keeps the text as received.
void SetTarget(Request& request, const std::string& target) {
    request.target = target;
    const size_t question = target.find('?');
    request.path = target.substr(0, question);
    request.query.clear();
    if (question != std::string::npos) ParseQuery(target.substr(question + 1), request.query);
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Reads until the blank line that ends the head. Bytes that arrived after it are dropped, so a
// request body is not available to callers. False means that the peer left, reading failed, or the
// head was too long or malformed.
bool ReadRequest(int socket, Request& request) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > kMaxHeadBytes) return false;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        head.append(buffer, static_cast<size_t>(got));
        // A TLS handshake or other binary opening is not HTTP: hang up at once.
        if (!std::isupper(static_cast<unsigned char>(head[0]))) return false;
    }
    const size_t lineEnd = head.find("\r\n");
    request.line = head.substr(0, lineEnd);
    request.headers = head.substr(lineEnd + 2, head.find("\r\n\r\n") - lineEnd - 2);
    return ParseRequestLine(request);
}

// The line break put before both texts ties the name to the start of a line, so "Host" does not
// match inside "X-Host:". With headers "Host: a" the key is 7 characters long and found at 0, so
// start is 5 and the trimmed value is "a". The first matching line wins.
std::optional<std::string> HeaderValue(const Request& request, std::string_view name) {
    const std::string block = Lower("\r\n" + request.headers);
    const std::string key = "\r\n" + Lower(std::string(name)) + ":";
    const size_t found = block.find(key);
    if (found == std::string::npos) return std::nullopt;
    // Offsets in the lower-cased copy match the original, less its leading "\r\n".
    const size_t start = found + key.size() - 2;
    // The last header line may have no line break after it; find then gives npos, and min brings
    // it back to the end of the text.
    const size_t end = std::min(request.headers.find("\r\n", start), request.headers.size());
    return Trim(request.headers.substr(start, end - start));
}

bool HasHeader(const Request& request, std::string_view name) {
    return HeaderValue(request, name).has_value();
}

// send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished peer into
// an error return instead of a signal.
bool SendAll(int socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 407:
            return "Proxy Authentication Required";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// The headers must be empty or whole lines ending in CRLF, because the Connection line is joined
// straight on. That line tells the client that no second request follows on this connection.
bool SendHead(int socket, int status, const std::string& headers) {
    return SendAll(socket, "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) +
                               "\r\n" + headers + "Connection: close\r\n\r\n");
}

bool SendResponse(int socket, int status, const std::string& contentType, const std::string& body,
                  const std::string& extraHeaders) {
    const std::string headers = "Content-Type: " + contentType + "\r\n" +
                                "Content-Length: " + std::to_string(body.size()) + "\r\n" +
                                extraHeaders;
    return SendHead(socket, status, headers) && SendAll(socket, body);
}

// The size is in hexadecimal, as chunked coding requires: 65564 bytes are announced as "1001c". An
// empty piece gives "0" and a blank line, which ends the body, so send one only as the last chunk.
bool SendChunk(int socket, const std::string& piece) {
    char size[24];
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    return SendAll(socket, size + piece + "\r\n");
}

// Whatever the peer still sends is thrown away; the loop ends when it closes the connection or an
// error occurs.
void WaitForPeerToLeave(int socket) {
    char buffer[256];
    while (recv(socket, buffer, sizeof buffer, 0) > 0) {
    }
}

std::string FormatHttpDate(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    // The C locale's day and month names are the ones HTTP wants.
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

std::optional<std::time_t> ParseHttpDate(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // strptime stops where its pattern ends, so the second test is what refuses trailing text.
    if (end == nullptr || *end != '\0') return std::nullopt;
    // timegm reads the parts as UTC, the counterpart of gmtime_r in FormatHttpDate; mktime would
    // apply the local time zone.
    return timegm(&parts);
}

}  // namespace simhttp
