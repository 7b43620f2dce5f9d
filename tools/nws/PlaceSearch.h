#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "PlaceTableFile.h"

// How a search text is matched against the place table's names.
namespace nws {

// Longer texts match nothing: no place name comes near, and the work stays bounded.
inline constexpr size_t kMaxSearchText = 100;

// The form names are compared in: ASCII letters in lower case, digits and other bytes as
// they are, apostrophes dropped ("Coeur d'Alene" is "coeur dalene"), any other punctuation
// or run of blanks one blank between words ("DALLAS,TX" is "dallas tx"), and the words St,
// Ft and Mt written out as saint, fort and mount ("St. Louis" is "saint louis").
std::string PlaceKey(std::string_view text);

struct PlaceQuery {
    std::string key;    // a PlaceKey
    std::string state;  // empty: any state
};

// The readings of a search text, to try in order: when its last word may be a state code,
// the name before it in that state ("dallas tx": "dallas" in TX; "helena mt": "helena" in
// MT); then the whole text as a name ("new york"). None for a blank or too long text.
std::vector<PlaceQuery> QueryReadings(std::string_view text);

// Best first, at most `limit`: more ZIP codes (a stand-in for size), then by state; ties
// keep the table's order, which is by name.
void RankPlaces(std::vector<placefile::PlaceRecord>& places, size_t limit);

}  // namespace nws
