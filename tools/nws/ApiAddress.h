#pragma once
#include <optional>
#include <string>

namespace nws {

// Where dl may follow an address an answer names: on the configured API base as it stands,
// or under the API's canonical base (which a mirror passing answers through leaves in
// them), then asked of the configured base with the path kept. Anything else, or a path
// that climbs out of the base with "..", is refused.
std::optional<std::string> AddressOnTheApi(const std::string& url, const std::string& apiBase);

}  // namespace nws
