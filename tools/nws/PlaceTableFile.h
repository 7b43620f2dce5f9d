#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlaceTable.h"
#include "Text.h"

// The layout of USPlaces.dat, shared by its writer and its reader. All numbers are
// little-endian, whatever the machine.
//   header       32 bytes: magic, version, ZIP count, place count, string bytes, check
//   ZIP records  20 bytes each, sorted by ZIP: ZIP, state, name offset, latitude, longitude
//   places       16 bytes each, sorted by name key then state: key offset, index of the
//                central ZIP record, number of ZIPs, state
//   strings      a one-byte length and the bytes; offsets count from the section's start
// Coordinates are stored as ten-thousandths of a degree, the table's own precision.
namespace nws::placefile {

inline constexpr std::string_view kMagic = "SBPLACES";
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderSize = 32;
inline constexpr size_t kZipRecordSize = 20;
inline constexpr size_t kPlaceRecordSize = 16;
inline constexpr size_t kMaxStringLength = 255;
inline constexpr uint32_t kMaxCount = 1u << 24;  // far above the 42,000 US ZIP codes

struct Header {
    uint32_t zipCount = 0;
    uint32_t placeCount = 0;
    uint32_t stringBytes = 0;
};

struct ZipRecord {
    std::string zip;    // five digits
    std::string state;  // two capital letters
    uint32_t nameOffset = 0;
    int32_t latitudeE4 = 0;
    int32_t longitudeE4 = 0;
};

struct PlaceRecord {
    uint32_t keyOffset = 0;
    uint32_t zipIndex = 0;
    uint32_t zipCount = 0;
    std::string state;
};

std::string EncodeHeader(const Header& header);
std::string EncodeZip(const ZipRecord& record);
std::string EncodePlace(const PlaceRecord& record);

// The decoders check every field, so a damaged record is refused, never trusted.
std::optional<Header> DecodeHeader(std::string_view bytes);
std::optional<ZipRecord> DecodeZip(std::string_view bytes, const Header& header);
std::optional<PlaceRecord> DecodePlace(std::string_view bytes, const Header& header);

uint64_t FileSize(const Header& header);

using nws::IsDigits;
bool IsStateCode(std::string_view text);  // two capital letters

// Random access to the sections of an opened file; every read is bounded by the header,
// and the header by the file's size.
class PlaceFileReader {
public:
    static std::unique_ptr<PlaceFileReader> Open(const std::string& path);

    const Header& header() const { return header_; }
    std::optional<ZipRecord> Zip(uint32_t index);
    std::optional<PlaceRecord> PlaceAt(uint32_t index);
    // The place records [first, end) in one read; records that fail to decode are left out.
    std::vector<PlaceRecord> Places(uint32_t first, uint32_t end);
    std::optional<std::string> String(uint32_t offset);
    // The place of ZIP record `index`, its name read from the strings.
    std::optional<Place> ZipPlace(uint32_t index);

private:
    bool ReadAt(uint64_t offset, char* out, size_t size);
    uint64_t ZipsStart() const { return kHeaderSize; }
    uint64_t PlacesStart() const;
    uint64_t StringsStart() const;

    std::ifstream file_;
    Header header_;
};

}  // namespace nws::placefile
