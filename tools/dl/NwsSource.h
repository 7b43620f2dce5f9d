#pragma once
#include <optional>
#include <string>

#include "ApiClient.h"

// Answers a feed request of an "nws:" address from the NWS API and the place table:
// writes a feed document to the data file and returns the status number.
namespace dl {

struct NwsSettings {
    std::string apiBase;         // https://api.weather.gov, no trailing "/"
    std::string placeTablePath;  // USPlaces.dat beside dl
    ApiSettings api;
};

// SB_NWS_API_BASE, SB_NWS_CONTACT and SB_NWS_REQUEST_SPACING_MS from the environment, else
// the build's values; the cache under $XDG_CACHE_HOME.
NwsSettings NwsSettingsFromEnvironment(const std::string& programFolder,
                                       const std::optional<ProxyLogin>& proxyLogin);

int AnswerFromNws(const std::string& url, const std::string& dataPath, const NwsSettings& settings);

}  // namespace dl
