/*
 * Picks the cache folder from the environment and creates what is missing.
 */
#include "CacheFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dl {

std::string NwsCacheFolder() {
    namespace fs = std::filesystem;
    // A relative value is passed over like an unset one, as it would tie the folder to the working
    // directory.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else if (home != nullptr && home[0] == '/')
        base = fs::path(home) / ".cache";
    else
        return {};
    const fs::path program = base / "StormbellAlerts";
    const fs::path folder = program / "nws";
    std::error_code error;
    fs::create_directories(base, error);
    // Made private when made; the modes of a folder that exists are the user's.
    mkdir(program.c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    // The calls above may fail just because a folder exists, so only this check decides.
    if (!fs::is_directory(folder, error)) return {};
    return folder.string();
}

}  // namespace dl
