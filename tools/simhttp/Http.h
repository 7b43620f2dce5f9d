#pragma once
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The HTTP layer the local test servers share: one request a connection, read with a
// bounded head, answered with "Connection: close".
namespace simhttp {

struct Request {
    std::string line;  // the request line exactly as received
    std::string method;
    std::string target;  // path and query as sent
    std::string path;
    std::map<std::string, std::string> query;  // keys lower-cased, values percent-decoded
    std::string headers;                       // the header block after the request line
};

// Reads one request head (up to the blank line) from the socket; false on a closed or
// oversized head.
bool ReadRequest(int socket, Request& request);

// Sets target, path and query from a target such as "/a/b?x=1".
void SetTarget(Request& request, const std::string& target);

// The value of the first header of that name (case-insensitive), blanks trimmed.
std::optional<std::string> HeaderValue(const Request& request, std::string_view name);
bool HasHeader(const Request& request, std::string_view name);

std::string Trim(const std::string& text);  // without leading and trailing blanks and tabs
std::string Lower(std::string text);

// Sends all bytes; false once the peer has gone.
bool SendAll(int socket, const std::string& bytes);
// A status line and header lines (each ending in CRLF) with no body, as a 304 is sent.
bool SendHead(int socket, int status, const std::string& headers);
bool SendResponse(int socket, int status, const std::string& contentType, const std::string& body,
                  const std::string& extraHeaders = "");
// One chunk of a chunked body; an empty piece ends the body.
bool SendChunk(int socket, const std::string& piece);
const char* ReasonPhrase(int status);

// Reads and drops whatever the peer sends until it closes the connection.
void WaitForPeerToLeave(int socket);

// IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT") and back; nullopt for any other form.
std::string FormatHttpDate(std::time_t time);
std::optional<std::time_t> ParseHttpDate(const std::string& text);

}  // namespace simhttp
