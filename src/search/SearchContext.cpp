/*
 * Gives one search request its pair of temporary files and downloads an address into them; the
 * files last as long as the SearchFiles object.
 */
#include "search/SearchContext.h"

#include "alerts/Downloader.h"
#include "platform/TempFiles.h"

namespace sb::search {

SearchFiles::SearchFiles()
    : dataFile(tempfiles::NewFile(QStringLiteral("SBA"))),
      statusFile(tempfiles::NewFile(QStringLiteral("SBA"))) {}

SearchFiles::~SearchFiles() {
    downloader::DeleteFileQuietly(dataFile);
    downloader::DeleteFileQuietly(statusFile);
}

bool DownloadInto(const SearchContext& context, const QString& url, const SearchFiles& files) {
    // Without both file names nothing is fetched.
    if (!files.valid()) return false;
    return downloader::Download(downloader::SetupFor(context.program), url, files.dataFile,
                                files.statusFile)
        .succeeded;
}

}  // namespace sb::search
