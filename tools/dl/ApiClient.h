#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Fetch.h"
#include "nws/HttpAnswers.h"

// The one way dl asks the NWS API: through the cache, spaced, with one retry.
namespace dl {

struct ApiSettings {
    std::string userAgent;
    std::string cacheFolder;      // "" keeps nothing and does not space requests
    int spacingMillis = 1000;     // between any two requests of all dl processes
    int retryDelayMillis = 5000;  // before the one retry of a refused or failed answer
    std::optional<ProxyLogin> proxyLogin;
    // dl's whole answer must come before the program stops waiting for it.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

struct ApiResult {
    int status = 0;  // a dl status number
    std::string body;
};

// The JSON document at `url`. A fresh stored answer is used without a request; a stale one
// is revalidated and a 304 reuses it. A 429, a 5xx, a problem report or an HTML page is
// retried once after retryDelayMillis, when the deadline leaves time for it. Only bodies
// that `usable` accepts are stored or returned; anything else is a non-zero status.
// Answers are kept within `lifetime`.
ApiResult GetJson(const ApiSettings& settings, const std::string& url, nws::Lifetime lifetime,
                  const std::function<bool(const std::string&)>& usable);

std::int64_t NowSeconds();

}  // namespace dl
