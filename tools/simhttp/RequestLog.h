#pragma once
#include <cstdio>
#include <mutex>
#include <string>

#include "Http.h"

namespace simhttp {

// The request log of a test server: one line a request, optionally led by the Unix time in
// milliseconds and followed by the header lines indented by two blanks.
class RequestLog {
public:
    struct Format {
        bool headers = false;
        bool millis = false;
    };

    RequestLog(const std::string& path, Format format);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    bool ok() const { return path_.empty() || file_ != nullptr; }
    // Written and flushed before the answer, so a client that has its answer finds the line.
    void Record(const Request& request);

private:
    std::string path_;
    Format format_;
    FILE* file_ = nullptr;
    std::mutex mutex_;
};

}  // namespace simhttp
