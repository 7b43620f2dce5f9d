/*
 * Gives a search request its two temporary files and runs the download into them. The files belong
 * to the SearchFiles object, so it must outlive the reading of the data file.
 */
#include "search/SearchContext.h"

#include "alerts/Downloader.h"
#include "platform/modRandomFile.h"

namespace sb::search {

SearchFiles::SearchFiles()
    : dataFile(modRandomFile::MakeTempFileName(QStringLiteral("SBA"))),
      statusFile(modRandomFile::MakeTempFileName(QStringLiteral("SBA"))) {}

SearchFiles::~SearchFiles() {
    downloader::DeleteFileQuietly(dataFile);
    downloader::DeleteFileQuietly(statusFile);
}

bool DownloadInto(const SearchContext& context, const QString& url, const SearchFiles& files) {
    // An empty file name ends the step before any request is sent.
    if (!files.valid()) return false;
    return downloader::Download(downloader::SetupFor(context.program), url, files.dataFile,
                                files.statusFile)
        .succeeded;
}

}  // namespace sb::search
