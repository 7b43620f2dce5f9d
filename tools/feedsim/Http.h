#pragma once
#include <map>
#include <string>

namespace feedsim {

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

std::string PercentDecode(const std::string& text);
std::string Lower(std::string text);

// Sends all bytes; false once the peer has gone.
bool SendAll(int socket, const std::string& bytes);
bool SendResponse(int socket, int status, const std::string& contentType, const std::string& body,
                  const std::string& extraHeaders = "");
const char* ReasonPhrase(int status);

}  // namespace feedsim
