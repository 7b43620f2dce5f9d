/*
 * Reads and replaces whole files through POSIX descriptors. Reading goes through OpenRegular,
 * which vets the opened file; writing fills a temporary file in the target's directory and renames
 * it into place only once every earlier step succeeded.
 */
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace nws {
namespace {

std::string RandomSuffix() {
    static std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    // Each draw gives eight hex digits, four bits at a time, so the suffix has 32 characters.
    for (int i = 0; i < 4; ++i)
        for (unsigned value = device(), digit = 0; digit < 8; ++digit, value >>= 4)
            suffix += kHex[value & 0xF];
    return suffix;
}

// A new file of a name nobody can guess, never one that existed (or a link put there).
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = path + kTemporaryMarker + RandomSuffix();
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is worth another try; other errors end the loop at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

int OpenRegular(const std::string& path, int flags) {
    // O_NONBLOCK keeps the open from waiting on a FIFO's other end. The type is then checked on
    // the descriptor, so swapping the path cannot change the result.
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::int64_t maxBytes) {
    const int fd = OpenRegular(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[16384];
    ssize_t got = 0;
    bool tooLarge = false;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        // Checked before appending, so content never exceeds the cap, yet a file of exactly
        // maxBytes is accepted.
        if (static_cast<std::int64_t>(content.size()) + got > maxBytes) {
            tooLarge = true;
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    if (got < 0 || tooLarge) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::string& path, const std::string& content,
                         Durability durability) {
    std::string temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0) return false;
    size_t written = 0;
    // write may take only part of the data, so the loop resumes at the first unwritten byte.
    while (written < content.size()) {
        const ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool ok =
        written == content.size() && (durability == Durability::RenameOnly || fsync(fd) == 0);
    // close comes first so that it runs even when ok is false; the rename is reached only if both
    // succeeded.
    if (close(fd) != 0 || !ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace nws
