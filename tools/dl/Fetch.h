#pragma once
#include <optional>
#include <string>
#include <vector>

#include "BodyLimit.h"

namespace dl {

struct ProxyLogin {
    std::string userName;
    std::string password;
};

struct FetchRequest {
    std::string url;
    std::string dataPath;
    std::optional<ProxyLogin> proxyLogin;
};

// One GET into memory, for the NWS source: the answer whatever its HTTP status, so that an
// error document can be told from the JSON asked for. Same limits as Fetch.
struct HttpRequest {
    std::string url;
    std::string userAgent;
    std::vector<std::string> headers;  // "Name: value"
    std::optional<ProxyLogin> proxyLogin;
    long timeoutMillis = 0;  // a shorter limit for the whole transfer; 0 keeps dl's own
};

struct HttpAnswer {
    int status = 0;  // kSuccess when an HTTP answer came, else the transport failure
    long httpCode = 0;
    std::string contentType;
    std::string headerBlock;  // the header lines of the last answer (after redirects)
    std::string body;
};

HttpAnswer HttpGet(const HttpRequest& request);

// Fetches the URL into the data file and returns the status number (see StatusCodes.h).
// On success the data file holds the whole body; on any failure it is left empty.
int Fetch(const FetchRequest& request);

}  // namespace dl
