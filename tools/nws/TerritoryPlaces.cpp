/*
 * Reads a JavaScript bundle line by line and turns the records of five territories into
 * tab-separated postal lines. TerritoryPostalText runs one BundleReader over the stream: Read
 * skips to the line that opens the list, gathers a record's fields in a map and, at the closing
 * brace, writes the record out or drops it. The text is returned only when the list is closed and
 * each territory had a record. Reading uses up the stream, so a reader serves for one Read.
 */
#include "TerritoryPlaces.h"

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <set>

#include "Text.h"

namespace nws {
namespace {

// The list's opening and closing lines are compared whole after trimming, so a bundle with other
// spacing or a minified one is not recognised.
constexpr std::string_view kListStart = "var zipCodes = [";
constexpr std::string_view kListEnd = "];";
constexpr std::string_view kRecordStart = "{";
constexpr std::array<std::string_view, 5> kTerritories = {"AS", "GU", "MP", "PR", "VI"};
// GeoNamesLine looks up these six names without a check, so a name it uses must also stand here
// for HasEveryField to test.
constexpr std::array<std::string_view, 6> kFields = {
    "zip", "city", "stateName", "stateAbbreviation", "latitude", "longitude"};

using Record = std::map<std::string, std::string, std::less<>>;

// The last record of a list may lack the comma, hence both forms.
bool IsRecordEnd(std::string_view line) { return line == "}" || line == "},"; }

struct Field {
    std::string name;
    std::string value;     // a string's text, without its quotes
    bool escaped = false;  // a string with an escape, whose text would need a JavaScript reader
};

// `name: value,`; nothing for a line of another shape.
std::optional<Field> ReadField(std::string_view line) {
    // The first ": " splits the line, so a value may hold another one. A colon at the very start
    // would mean an empty name and is refused.
    const size_t colon = line.find(": ");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view value = line.substr(colon + 2);
    // The comma goes first so that the closing quote is the last character: `zip: "00901",` gives
    // 00901, kept as text with its leading zeros.
    if (!value.empty() && value.back() == ',') value.remove_suffix(1);
    bool escaped = false;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
        escaped = value.find('\\') != std::string_view::npos;
    }
    return Field{std::string(line.substr(0, colon)), std::string(value), escaped};
}

bool IsTerritory(const Record& record) {
    const auto state = record.find("stateAbbreviation");
    return state != record.end() &&
           std::find(kTerritories.begin(), kTerritories.end(), state->second) != kTerritories.end();
}

// GeoNames' twelve columns; the county columns and the accuracy stay empty.
std::string GeoNamesLine(const Record& record) {
    // Dereferences the result of find unchecked; the record must have passed HasEveryField.
    const auto field = [&](std::string_view name) { return record.find(name)->second; };
    // The five tabs after the state leave four empty columns, and the tab before the line end
    // leaves an empty twelfth.
    return "US\t" + field("zip") + "\t" + field("city") + "\t" + field("stateName") + "\t" +
           field("stateAbbreviation") + "\t\t\t\t\t" + field("latitude") + "\t" +
           field("longitude") + "\t\n";
}

class BundleReader {
public:
    explicit BundleReader(std::istream& bundle) : bundle_(bundle) {}

    // Works as a two-state machine: outside a record only "{" and the list's end are accepted,
    // inside one only fields and the closing brace. A blank line fits neither state and refuses
    // the whole bundle.
    std::optional<std::string> Read(std::string& problem) {
        if (!FindList()) {
            problem = "no list of ZIP records";
            return std::nullopt;
        }
        std::string text;
        std::set<std::string, std::less<>> territoriesSeen;
        Record record;
        bool inRecord = false;
        std::string line;
        while (NextLine(line)) {
            const std::string_view trimmed = TrimBlanks(line);
            if (!inRecord && trimmed == kListEnd) return Finish(text, territoriesSeen, problem);
            if (!inRecord && trimmed == kRecordStart) {
                inRecord = true;
                // Without this, a field missing from one record would be filled from the record
                // before it.
                record.clear();
            } else if (inRecord && IsRecordEnd(trimmed)) {
                inRecord = false;
                // Other records are dropped before the field check, so an escaped city name
                // outside the territories does not refuse the bundle.
                if (!IsTerritory(record)) continue;
                if (!HasEveryField(record))
                    return Fail("a territory record lacks a field or holds it escaped", problem);
                territoriesSeen.insert(record["stateAbbreviation"]);
                text += GeoNamesLine(record);
            } else if (inRecord) {
                auto field = ReadField(trimmed);
                if (!field) return Fail("a line of a record is not 'name: value'", problem);
                // An escaped field is left out: a territory record needing it is refused.
                if (!field->escaped) record.insert_or_assign(field->name, field->value);
            } else {
                return Fail("the list holds something other than records", problem);
            }
        }
        problem = "the list of ZIP records does not end";
        return std::nullopt;
    }

private:
    bool NextLine(std::string& line) {
        if (!std::getline(bundle_, line)) return false;
        // Counts from 1 and includes the lines FindList skips, so the number in Fail's message is
        // the line of the bundle.
        ++number_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

    bool FindList() {
        std::string line;
        while (NextLine(line))
            if (TrimBlanks(line) == kListStart) return true;
        return false;
    }

    static bool HasEveryField(const Record& record) {
        return std::all_of(kFields.begin(), kFields.end(),
                           [&](std::string_view name) { return record.contains(name); });
    }

    // Returns nullopt so that a caller can set the message and leave in one statement.
    std::nullopt_t Fail(const std::string& what, std::string& problem) const {
        problem = "line " + std::to_string(number_) + ": " + what;
        return std::nullopt;
    }

    // Refuses a list that ended properly but has no record of some territory, so a shrunken bundle
    // is not taken for a complete one. The first one missing in kTerritories order is named.
    static std::optional<std::string> Finish(std::string& text,
                                             const std::set<std::string, std::less<>>& seen,
                                             std::string& problem) {
        for (const std::string_view territory : kTerritories)
            if (!seen.contains(territory)) {
                problem = "no ZIP of " + std::string(territory);
                return std::nullopt;
            }
        // `text` is a reference, so without the move the whole string would be copied.
        return std::move(text);
    }

    std::istream& bundle_;
    size_t number_ = 0;
};

}  // namespace

std::optional<std::string> TerritoryPostalText(std::istream& bundle, std::string* error) {
    std::string problem;
    auto text = BundleReader(bundle).Read(problem);
    if (!text && problem.empty()) problem = "the bundle could not be read";
    // Written on success too, where it empties whatever the caller's string held. A null `error`
    // is allowed.
    if (error) *error = problem;
    return text;
}

}  // namespace nws
