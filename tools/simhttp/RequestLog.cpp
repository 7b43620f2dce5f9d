/*
 * Appends requests to a log file kept open for the object's life, with one mutex keeping each
 * entry's lines together when several threads record.
 */
#include "RequestLog.h"

#include <chrono>

namespace simhttp {

RequestLog::RequestLog(const std::string& path, Format format) : path_(path), format_(format) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "ae");
}

RequestLog::~RequestLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void RequestLog::Record(const Request& request) {
    // An empty path or a failed open leaves file_ null, which turns logging off.
    if (file_ == nullptr) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::lock_guard<std::mutex> lock(mutex_);
    if (format_.millis)
        std::fprintf(file_, "%lld ",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    std::fprintf(file_, "%s\n", request.line.c_str());
    for (size_t start = 0; format_.headers && start < request.headers.size();) {
        size_t end = request.headers.find("\r\n", start);
        if (end == std::string::npos) end = request.headers.size();
        std::fprintf(file_, "  %s\n", request.headers.substr(start, end - start).c_str());
        // Steps over the CRLF. For "A: 1\r\nB: 2" start goes 0, 6, 12, and 12 is past the size of
        // 10, which ends the loop.
        start = end + 2;
    }
    std::fflush(file_);
}

}  // namespace simhttp
