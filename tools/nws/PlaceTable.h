#pragma once
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The offline US place table: the API does no geocoding, so ZIP codes and place names
// are resolved from USPlaces.dat, a file made at build time from GeoNames' postal codes and,
// for the territories GeoNames leaves out, SimpleMaps' (see TerritoryPlaces.h).
namespace nws {

struct Place {
    std::string zip;      // five digits
    std::string name;     // "Dallas"
    std::string state;    // "TX"
    double latitude = 0;  // as in the table (at most 4 decimals)
    double longitude = 0;
};

namespace placefile {
class PlaceFileReader;
}

// Reads the file on demand (a few seeks per lookup) instead of loading it, since dl opens
// it once per run. Not for use from several threads at once.
class PlaceTable {
public:
    static std::optional<PlaceTable> Open(
        const std::string& path);  // nullopt: missing, unreadable or corrupt
    std::optional<Place> FindZip(std::string_view zip) const;  // exact five-digit ZIP
    // Places matching a search text, best first, at most `limit`: one per place name and
    // state; Place::zip is that place's ZIP nearest the centre of all its ZIPs' points.
    std::vector<Place> Search(std::string_view text, size_t limit = 50) const;

    PlaceTable(PlaceTable&&) noexcept;
    PlaceTable& operator=(PlaceTable&&) noexcept;
    ~PlaceTable();

private:
    explicit PlaceTable(std::unique_ptr<placefile::PlaceFileReader> reader);
    // Places of one name key (or, `prefix`, of keys starting with it), of `state` unless empty.
    std::vector<Place> Matches(std::string_view key, std::string_view state, bool prefix,
                               size_t limit) const;

    std::unique_ptr<placefile::PlaceFileReader> reader_;
};

// The feed document answering a location search: <aws:locations> with one
// <aws:location cityname="" statename="" countryname="" zipcode="" citycode="" citytype="0"/>
// per place, in order; no place gives <aws:locations /> (the empty answer).
std::string LocationsDocument(const std::vector<Place>& places);

// Writes the table file from the text of US.txt; false on failure (atomic: temp file + rename).
bool WritePlaceTable(std::istream& geonamesText, const std::string& path,
                     std::string* error = nullptr);

}  // namespace nws
