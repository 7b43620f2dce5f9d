#pragma once
#include <string>

namespace dl {

// $XDG_CACHE_HOME/StormbellAlerts/nws, else ~/.cache/StormbellAlerts/nws, created (mode
// 0700) if missing, an existing one left as it is; "" when there is no such folder and it
// cannot be made.
std::string NwsCacheFolder();

}  // namespace dl
