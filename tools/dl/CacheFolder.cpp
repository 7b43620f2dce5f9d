/*
 * Picks the cache folder from the environment, creates it when missing and narrows its permissions
 * to the owner.
 */
#include "CacheFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dl {

std::string NwsCacheFolder() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    // A relative path counts as unset, so the cache never depends on the working directory.
    if (xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else if (home != nullptr && home[0] == '/')
        base = fs::path(home) / ".cache";
    else
        return {};
    const fs::path folder = base / "StormbellAlerts" / "nws";
    std::error_code error;
    fs::create_directories(folder, error);
    // Tests the folder itself, so one that already existed passes too.
    if (!fs::is_directory(folder, error)) return {};
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return folder.string();
}

}  // namespace dl
