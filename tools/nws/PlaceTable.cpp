/*
 * Looks up one ZIP code in the table file without loading it: Open hands an already checked reader
 * to the table, and FindZip bisects the records through it, one read per probe.
 */
#include "PlaceTable.h"

#include "PlaceTableFile.h"

namespace nws {

using placefile::PlaceFileReader;

std::optional<PlaceTable> PlaceTable::Open(const std::string& path) {
    auto reader = PlaceFileReader::Open(path);
    if (!reader) return std::nullopt;
    return PlaceTable(std::move(reader));
}

PlaceTable::PlaceTable(std::unique_ptr<PlaceFileReader> reader) : reader_(std::move(reader)) {}
PlaceTable::PlaceTable(PlaceTable&&) noexcept = default;
PlaceTable& PlaceTable::operator=(PlaceTable&&) noexcept = default;
PlaceTable::~PlaceTable() = default;

std::optional<Place> PlaceTable::FindZip(std::string_view zip) const {
    // A moved-from table has a null reader_ and finds nothing.
    if (!reader_ || zip.size() != 5 || !placefile::IsDigits(zip)) return std::nullopt;
    // Binary search through the sorted ZIP records; an unreadable record counts as the lowest.
    uint32_t low = 0;
    uint32_t high = reader_->header().zipCount;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const auto record = reader_->Zip(middle);
        if (!record || record->zip < zip)
            low = middle + 1;
        else
            high = middle;
    }
    // low is now the first record not below zip; past the last one it equals zipCount, and
    // ZipPlace returns nothing.
    auto place = reader_->ZipPlace(low);
    if (!place || place->zip != zip) return std::nullopt;
    return place;
}

}  // namespace nws
