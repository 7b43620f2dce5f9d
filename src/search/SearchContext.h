#pragma once
#include <QString>
#include <functional>

#include "program/Program.h"

namespace sb::search {

// What a search step needs of the dialog that runs it.
struct SearchContext {
    const Program& program;
    std::function<void(const QString&)> showStatus;
    // True once the dialog has closed: the search then stops at its next step.
    std::function<bool()> closed;

    void Status(const QString& text) const {
        if (showStatus) showStatus(text);
    }
    bool Closed() const { return closed && closed(); }
};

// Two "SBA" temporary files (data, status) for one request; deleted when the search ends.
class SearchFiles {
public:
    SearchFiles();
    ~SearchFiles();
    SearchFiles(const SearchFiles&) = delete;
    SearchFiles& operator=(const SearchFiles&) = delete;

    bool valid() const { return !dataFile.isEmpty() && !statusFile.isEmpty(); }
    QString dataFile;
    QString statusFile;
};

// Downloads `url` into the files. False when the status is missing or not 0.
bool DownloadInto(const SearchContext& context, const QString& url, const SearchFiles& files);

}  // namespace sb::search
