#include "PlaceSearch.h"

#include <algorithm>

#include "FeedXml.h"
#include "PlaceTable.h"
#include "Text.h"

namespace nws {
namespace {

using placefile::PlaceFileReader;
using placefile::PlaceRecord;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Bytes from 0x80 up count as part of a word, which keeps multi-byte UTF-8 characters whole in a
// key.
bool IsWordByte(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first place whose key (cut to the length of `key` when `prefix`) is not below `key`,
// or with `after`, above it. An unreadable key counts as the lowest, so a damaged table
// still ends the search.
uint32_t KeyBound(PlaceFileReader& reader, std::string_view key, bool prefix, bool after) {
    uint32_t low = 0;
    uint32_t high = reader.header().placeCount;
    while (low < high) {
        // Halving the difference, not the sum, cannot overflow uint32_t.
        const uint32_t middle = low + (high - low) / 2;
        const auto record = reader.PlaceAt(middle);
        const auto text = record ? reader.String(record->keyOffset) : std::nullopt;
        std::string_view candidate = text ? std::string_view(*text) : std::string_view();
        // Cutting sorted keys leaves them in order, so the search still holds. For "san", both
        // "san antonio" and "san jose" become "san": one bound stops at the first such key, the
        // other just past the last.
        if (prefix) candidate = candidate.substr(0, key.size());
        const bool below = after ? candidate <= key : candidate < key;
        if (below)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The folded form of a text: see PlaceKey.
std::string FoldedText(std::string_view text) {
    std::string folded;
    bool blank = false;
    for (const char c : text) {
        if (c == '\'') continue;
        if (!IsWordByte(c)) {
            blank = !folded.empty();
            continue;
        }
        if (blank) folded += ' ';
        blank = false;
        folded += LowerAscii(c);
    }
    return folded;
}

// The words people shorten in place names, written out, so "St. Louis", "ST LOUIS" and
// "Saint Louis" are one key.
std::string_view WrittenOut(std::string_view word) {
    if (word == "st") return "saint";
    if (word == "ft") return "fort";
    if (word == "mt") return "mount";
    return word;
}

std::string ExpandAbbreviations(std::string_view folded) {
    std::string key;
    for (const std::string_view word : Split(folded, ' ')) {
        if (!key.empty()) key += ' ';
        key += WrittenOut(word);
    }
    return key;
}

std::string LocationElement(const Place& place) {
    return "    <aws:location" + Attribute("cityname", place.name) +
           Attribute("statename", place.state) + Attribute("countryname", "") +
           Attribute("zipcode", place.zip) + Attribute("citycode", "") +
           Attribute("citytype", "0") + " />\n";
}

}  // namespace

std::string PlaceKey(std::string_view text) { return ExpandAbbreviations(FoldedText(text)); }

std::vector<PlaceQuery> QueryReadings(std::string_view text) {
    if (text.size() > kMaxSearchText) return {};
    // The state is read before abbreviations are written out: "Helena MT" is in Montana.
    const std::string folded = FoldedText(text);
    if (folded.empty()) return {};
    std::vector<PlaceQuery> readings;
    const size_t blank = folded.rfind(' ');
    if (blank != std::string::npos && blank + 3 == folded.size() &&
        IsAsciiLetter(folded[blank + 1]) && IsAsciiLetter(folded[blank + 2]))
        readings.push_back({ExpandAbbreviations(folded.substr(0, blank)),
                            {Upper(folded[blank + 1]), Upper(folded[blank + 2])}});
    readings.push_back({ExpandAbbreviations(folded), ""});
    return readings;
}

void RankPlaces(std::vector<PlaceRecord>& places, size_t limit) {
    // The stable sort keeps places that tie on both zipCount and state in the order they came in.
    std::stable_sort(places.begin(), places.end(), [](const PlaceRecord& a, const PlaceRecord& b) {
        if (a.zipCount != b.zipCount) return a.zipCount > b.zipCount;
        return a.state < b.state;
    });
    if (places.size() > limit) places.resize(limit);
}

std::vector<Place> PlaceTable::Search(std::string_view text, size_t limit) const {
    if (!reader_) return {};  // moved from
    const std::vector<PlaceQuery> readings = QueryReadings(text);
    // An exact name in any reading beats a name that only starts with the text.
    for (const bool prefix : {false, true}) {
        for (const PlaceQuery& query : readings) {
            std::vector<Place> places = Matches(query.key, query.state, prefix, limit);
            if (!places.empty()) return places;
        }
    }
    return {};
}

std::vector<Place> PlaceTable::Matches(std::string_view key, std::string_view state, bool prefix,
                                       size_t limit) const {
    const uint32_t first = KeyBound(*reader_, key, prefix, false);
    const uint32_t end = KeyBound(*reader_, key, prefix, true);
    std::vector<PlaceRecord> records = reader_->Places(first, end);
    // The state filter must come before ranking: otherwise the limit could drop the wanted state's
    // places behind others with a higher zipCount.
    if (!state.empty())
        std::erase_if(records, [&](const PlaceRecord& record) { return record.state != state; });
    RankPlaces(records, limit);
    std::vector<Place> places;
    // A record without a zip place is left out, so the result can be shorter than limit or empty;
    // when it is empty, Search goes on to the next reading.
    for (const PlaceRecord& record : records)
        if (auto place = reader_->ZipPlace(record.zipIndex)) places.push_back(std::move(*place));
    return places;
}

std::string LocationsDocument(const std::vector<Place>& places) {
    if (places.empty()) return FeedDocument("  <aws:locations />\n");
    std::string content = "  <aws:locations>\n";
    for (const Place& place : places) content += LocationElement(place);
    return FeedDocument(content + "  </aws:locations>\n");
}

}  // namespace nws
