// The station listing: every column has one entry per station, and every station entry
// can be built from them without reading past a column.
#include <cstdio>

#include "FuzzFile.h"
#include "FuzzSupport.h"
#include "alerts/FeedDocument.h"
#include "search/StationListing.h"
#include "settings/StationList.h"

using namespace sb;
using namespace sb::search;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FeedDocument feed = FeedDocument::Load(WriteFuzzFile(data, size));
    const auto listing = ReadStationListing(feed);
    if (!listing) return 0;
    const int n = listing->Count();
    for (const QStringList* column : {&listing->Names, &listing->Locations, &listing->DataSources,
                                      &listing->Codes, &listing->Latitudes, &listing->Longitudes})
        FUZZ_CHECK(column->size() == n);
    for (int k = 0; k < n && k < 64; ++k) {
        const QString entry = BuildStationEntry(*listing, k);
        FUZZ_CHECK(!entry.contains(u'\n') && !entry.contains(u'\r'));
    }
    return 0;
}
