/*
 * Reads a whole file into memory up to a limit, and replaces a file by writing a temporary one and
 * renaming it into place. Failure shows in the return value alone, without a reason.
 */
#include "Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace nws {

std::optional<std::string> ReadWholeFile(const std::string& path, std::int64_t maxBytes) {
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) return std::nullopt;
    std::string content;
    char buffer[16384];
    size_t got = 0;
    bool tooLarge = false;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Tested before appending, so content never grows past maxBytes; a file of exactly that
        // size is still accepted.
        if (static_cast<std::int64_t>(content.size() + got) > maxBytes) {
            tooLarge = true;
            break;
        }
        content.append(buffer, got);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || tooLarge) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::string& path, const std::string& content,
                         Durability durability) {
    const std::string temporary = path + kTemporaryMarker + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool ok =
        written == content.size() && (durability == Durability::RenameOnly || fsync(fd) == 0);
    // close stands first so that the descriptor is closed even after a failed write; rename runs
    // only when all before it succeeded.
    if (close(fd) != 0 || !ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace nws
