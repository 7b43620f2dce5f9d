// WritePlaceTable: GeoNames' US postal code text in, USPlaces.dat out.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <numbers>
#include <unordered_map>

#include "Files.h"
#include "Geo.h"
#include "PlaceSearch.h"
#include "PlaceTable.h"
#include "PlaceTableFile.h"
#include "Text.h"

namespace nws {
namespace {

using namespace placefile;

// The columns of a line: country, ZIP, place, state name, state code, county name, county
// code, two empty ones, latitude, longitude, accuracy.
constexpr size_t kColumns = 12;
constexpr size_t kZipColumn = 1;
constexpr size_t kNameColumn = 2;
constexpr size_t kStateColumn = 4;
constexpr size_t kLatitudeColumn = 9;
constexpr size_t kLongitudeColumn = 10;

struct Row {
    std::string zip;
    std::string name;
    std::string state;
    std::string key;
    int32_t latitudeE4 = 0;
    int32_t longitudeE4 = 0;
};

std::optional<int32_t> ParseCoordinate(std::string_view text, double limit) {
    double degrees = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), degrees);
    if (text.empty() || status != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(degrees) || std::abs(degrees) > limit)
        return std::nullopt;
    return static_cast<int32_t>(std::lround(degrees * 1e4));
}

bool IsPrintable(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A row, or nothing: with `problem` set the line is malformed; without, it is a military
// post office (APO/FPO), which has no state and so no place in the table.
std::optional<Row> ParseRow(std::string_view line, std::string& problem) {
    const auto fields = Split(line, '\t');
    if (fields.size() != kColumns) {
        problem = "not 12 tab-separated columns";
        return std::nullopt;
    }
    if (fields[kStateColumn].empty()) return std::nullopt;
    Row row{std::string(fields[kZipColumn]), std::string(fields[kNameColumn]),
            std::string(fields[kStateColumn]), PlaceKey(fields[kNameColumn])};
    const auto latitude = ParseCoordinate(fields[kLatitudeColumn], 90);
    const auto longitude = ParseCoordinate(fields[kLongitudeColumn], 180);
    if (row.zip.size() != 5 || !IsDigits(row.zip))
        problem = "the ZIP code is not five digits";
    else if (!IsStateCode(row.state))
        problem = "the state code is not two capital letters";
    else if (row.key.empty() || row.name.size() > kMaxStringLength || !IsPrintable(row.name))
        problem = "the place name is empty, too long or holds control characters";
    else if (!latitude || !longitude)
        problem = "the coordinates are not numbers in range";
    if (!problem.empty()) return std::nullopt;
    row.latitudeE4 = *latitude;
    row.longitudeE4 = *longitude;
    return row;
}

// The rows sorted by ZIP; a ZIP listed twice keeps its first row. Nothing, with `problem`
// set, when the text is malformed or holds no place.
std::optional<std::vector<Row>> ReadRows(std::istream& text, std::string& problem) {
    std::vector<Row> rows;
    std::string line;
    for (size_t number = 1; std::getline(text, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (auto row = ParseRow(line, problem)) rows.push_back(std::move(*row));
        if (!problem.empty()) {
            problem = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
    }
    if (text.bad())
        problem = "the place text could not be read";
    else if (rows.empty())
        problem = "the place text holds no place";
    else if (rows.size() > kMaxCount)
        problem = "the place text holds too many places";
    if (!problem.empty()) return std::nullopt;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.zip < b.zip; });
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const Row& a, const Row& b) { return a.zip == b.zip; }),
               rows.end());
    return rows;
}

// Readers see the old or the new file.
std::string WriteAtomically(const std::string& path, const std::string& bytes) {
    return WriteFileAtomically(path, bytes) ? std::string() : "could not write " + path;
}

// Each string once, the offsets counting from the section's start.
class StringPool {
public:
    uint32_t Add(const std::string& text) {
        const auto [it, added] = offsets_.try_emplace(text, static_cast<uint32_t>(bytes_.size()));
        if (added) bytes_.append(1, static_cast<char>(text.size())).append(text);
        return it->second;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::unordered_map<std::string, uint32_t> offsets_;
    std::string bytes_;
};

// The ZIP of `indices` nearest the mean of their points, on a plane stretched by the
// latitude; the lowest ZIP on a tie.
uint32_t CentralZip(const std::vector<Row>& rows, const std::vector<uint32_t>& indices) {
    double latitude = 0;
    double longitude = 0;
    for (const uint32_t i : indices)
        latitude += rows[i].latitudeE4, longitude += rows[i].longitudeE4;
    latitude /= static_cast<double>(indices.size());
    longitude /= static_cast<double>(indices.size());
    uint32_t best = indices.front();
    double bestDistance = INFINITY;
    for (const uint32_t i : indices) {
        const double distance = DistanceSquared(
            latitude / 1e4, longitude / 1e4, rows[i].latitudeE4 / 1e4, rows[i].longitudeE4 / 1e4);
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

// The file's bytes: the header, then the sections in their order.
std::string Serialise(const std::vector<Row>& rows) {
    StringPool strings;
    std::string zips;
    std::map<std::pair<std::string, std::string>, std::vector<uint32_t>> groups;
    for (uint32_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        zips +=
            EncodeZip({row.zip, row.state, strings.Add(row.name), row.latitudeE4, row.longitudeE4});
        groups[{row.key, row.state}].push_back(i);
    }
    std::string places;
    for (const auto& [group, indices] : groups)
        places += EncodePlace({strings.Add(group.first), CentralZip(rows, indices),
                               static_cast<uint32_t>(indices.size()), group.second});
    const Header header{static_cast<uint32_t>(rows.size()), static_cast<uint32_t>(groups.size()),
                        static_cast<uint32_t>(strings.bytes().size())};
    return EncodeHeader(header) + zips + places + strings.bytes();
}

}  // namespace

bool WritePlaceTable(std::istream& geonamesText, const std::string& path, std::string* error) {
    std::string problem;
    if (const auto rows = ReadRows(geonamesText, problem))
        problem = WriteAtomically(path, Serialise(*rows));
    if (error) *error = problem;
    return problem.empty();
}

}  // namespace nws
