#pragma once
#include <optional>
#include <string>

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

inline constexpr long long kMaxBodyBytes = 16LL * 1024 * 1024;

// Fetches the URL into the data file and returns the status number (see StatusCodes.h).
// On success the data file holds the whole body; on any failure it is left empty.
int Fetch(const FetchRequest& request);

}  // namespace dl
