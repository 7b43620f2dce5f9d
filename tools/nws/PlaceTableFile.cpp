/*
 * Turns the table's header and fixed-size records into bytes and back, and reads them from an open
 * file. Encoders and decoders must agree byte for byte, since the decoders use fixed offsets that
 * follow from the order the encoders append in. Open checks the header, then the file's length
 * against it; after that, index limits and section starts are worked out from header_. Names take
 * two steps: a record gives an offset, and String reads the text there. Lookups share one stream
 * position, which ReadAt moves.
 */
#include "PlaceTableFile.h"

#include <algorithm>

namespace nws::placefile {
namespace {

void PutU32(std::string& out, uint32_t value) {
    // Lowest byte first, by shifts, so the machine's own byte order plays no part: 258 becomes 02
    // 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

int32_t GetI32(std::string_view bytes, size_t at) {
    return static_cast<int32_t>(GetU32(bytes, at));
}

// FNV-1a over the header's fields: a damaged count must not pass as a smaller table.
uint32_t HeaderCheck(std::string_view fields) {
    uint32_t hash = 2166136261u;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the hash between machines.
    for (const char c : fields) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

}  // namespace

bool IsStateCode(std::string_view text) {
    // The size test also refuses empty text, for which all_of alone is true.
    return text.size() == 2 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string EncodeHeader(const Header& header) {
    std::string out(kMagic);
    PutU32(out, kVersion);
    PutU32(out, header.zipCount);
    PutU32(out, header.placeCount);
    PutU32(out, header.stringBytes);
    // The check is computed before it is appended, so it covers the first 24 bytes: 8 of magic and
    // four numbers. DecodeHeader hashes the same 24.
    PutU32(out, HeaderCheck(out));
    PutU32(out, 0);
    return out;
}

std::string EncodeZip(const ZipRecord& record) {
    // The zero byte pads 5 + 2 characters to 8, and three numbers make 20. Widths are not checked
    // here, so the caller must pass a five-digit ZIP and a two-letter state.
    std::string out = record.zip + record.state + '\0';
    PutU32(out, record.nameOffset);
    // Negative coordinates are stored as their two's complement bits, which GetI32 turns back:
    // -968044 survives the round trip.
    PutU32(out, static_cast<uint32_t>(record.latitudeE4));
    PutU32(out, static_cast<uint32_t>(record.longitudeE4));
    return out;
}

std::string EncodePlace(const PlaceRecord& record) {
    std::string out;
    PutU32(out, record.keyOffset);
    PutU32(out, record.zipIndex);
    PutU32(out, record.zipCount);
    return out + record.state + std::string(2, '\0');
}

std::optional<Header> DecodeHeader(std::string_view bytes) {
    // The exact size comes first, because GetU32 does no bounds check of its own.
    if (bytes.size() != kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    if (GetU32(bytes, 8) != kVersion || GetU32(bytes, 24) != HeaderCheck(bytes.substr(0, 24)) ||
        GetU32(bytes, 28) != 0)
        return std::nullopt;
    const Header header{GetU32(bytes, 12), GetU32(bytes, 16), GetU32(bytes, 20)};
    // A place stands for at least one ZIP, so there can't be more places than ZIPs.
    if (header.zipCount == 0 || header.zipCount > kMaxCount || header.placeCount == 0 ||
        header.placeCount > header.zipCount || header.stringBytes == 0)
        return std::nullopt;
    return header;
}

std::optional<ZipRecord> DecodeZip(std::string_view bytes, const Header& header) {
    if (bytes.size() != kZipRecordSize) return std::nullopt;
    ZipRecord record{std::string(bytes.substr(0, 5)), std::string(bytes.substr(5, 2)),
                     GetU32(bytes, 8), GetI32(bytes, 12), GetI32(bytes, 16)};
    // Ranges are in ten-thousandths: 900000 is 90 degrees. For the name only the start of its
    // offset is checked here; String checks the length.
    const bool valid = IsDigits(record.zip) && IsStateCode(record.state) && bytes[7] == '\0' &&
                       record.nameOffset < header.stringBytes && record.latitudeE4 >= -900000 &&
                       record.latitudeE4 <= 900000 && record.longitudeE4 >= -1800000 &&
                       record.longitudeE4 <= 1800000;
    if (!valid) return std::nullopt;
    return record;
}

std::optional<PlaceRecord> DecodePlace(std::string_view bytes, const Header& header) {
    if (bytes.size() != kPlaceRecordSize) return std::nullopt;
    PlaceRecord record{GetU32(bytes, 0), GetU32(bytes, 4), GetU32(bytes, 8),
                       std::string(bytes.substr(12, 2))};
    const bool valid = record.keyOffset < header.stringBytes && record.zipIndex < header.zipCount &&
                       record.zipCount >= 1 && record.zipCount <= header.zipCount &&
                       IsStateCode(record.state);
    if (!valid) return std::nullopt;
    return record;
}

uint64_t FileSize(const Header& header) {
    // Summed in 64 bits, as stringBytes alone may come near the 32-bit limit. With 3 ZIPs, 2
    // places and 40 string bytes: 32 + 60 + 32 + 40 = 164.
    return kHeaderSize + uint64_t{header.zipCount} * kZipRecordSize +
           uint64_t{header.placeCount} * kPlaceRecordSize + header.stringBytes;
}

std::unique_ptr<PlaceFileReader> PlaceFileReader::Open(const std::string& path) {
    auto reader = std::unique_ptr<PlaceFileReader>(new PlaceFileReader);
    // Unbuffered: lookups are a few small reads far apart, a buffer would only be refilled.
    reader->file_.rdbuf()->pubsetbuf(nullptr, 0);
    // Opened only after the buffer call, which some standard libraries ignore once a file is open.
    reader->file_.open(path, std::ios::binary);
    if (!reader->file_) return nullptr;
    std::string bytes(kHeaderSize, '\0');
    if (!reader->ReadAt(0, bytes.data(), bytes.size())) return nullptr;
    const auto header = DecodeHeader(bytes);
    if (!header) return nullptr;
    reader->file_.seekg(0, std::ios::end);
    const auto size = reader->file_.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast. The size must match
    // exactly: a cut-off file and one with extra bytes are both refused.
    if (size < 0 || static_cast<uint64_t>(size) != FileSize(*header)) return nullptr;
    reader->header_ = *header;
    return reader;
}

std::optional<ZipRecord> PlaceFileReader::Zip(uint32_t index) {
    if (index >= header_.zipCount) return std::nullopt;
    char bytes[kZipRecordSize];
    if (!ReadAt(ZipsStart() + uint64_t{index} * kZipRecordSize, bytes, sizeof bytes))
        return std::nullopt;
    return DecodeZip({bytes, sizeof bytes}, header_);
}

std::optional<PlaceRecord> PlaceFileReader::PlaceAt(uint32_t index) {
    if (index >= header_.placeCount) return std::nullopt;
    char bytes[kPlaceRecordSize];
    if (!ReadAt(PlacesStart() + uint64_t{index} * kPlaceRecordSize, bytes, sizeof bytes))
        return std::nullopt;
    return DecodePlace({bytes, sizeof bytes}, header_);
}

std::vector<PlaceRecord> PlaceFileReader::Places(uint32_t first, uint32_t end) {
    // With 10 places, a request for [8, 15) reads records 8 and 9. Clipping first also keeps end -
    // first from wrapping below.
    end = std::min(end, header_.placeCount);
    if (first >= end) return {};
    std::string bytes(size_t{end - first} * kPlaceRecordSize, '\0');
    if (!ReadAt(PlacesStart() + uint64_t{first} * kPlaceRecordSize, bytes.data(), bytes.size()))
        return {};
    std::vector<PlaceRecord> records;
    records.reserve(end - first);
    // A skipped record shifts those after it, so a position in the result is not a file index.
    for (size_t at = 0; at < bytes.size(); at += kPlaceRecordSize)
        if (auto record =
                DecodePlace(std::string_view(bytes).substr(at, kPlaceRecordSize), header_))
            records.push_back(std::move(*record));
    return records;
}

std::optional<std::string> PlaceFileReader::String(uint32_t offset) {
    if (offset >= header_.stringBytes) return std::nullopt;
    // The length and the longest string in one read, clipped to the section's end.
    const size_t available = std::min<size_t>(kMaxStringLength + 1, header_.stringBytes - offset);
    char bytes[kMaxStringLength + 1];
    if (!ReadAt(StringsStart() + offset, bytes, available)) return std::nullopt;
    // Through unsigned char, or lengths above 127 would come out wrong where char is signed.
    const size_t length = static_cast<unsigned char>(bytes[0]);
    // The length byte itself counts towards available, hence the + 1; a string running past the
    // section is refused.
    if (length == 0 || length + 1 > available) return std::nullopt;
    return std::string(bytes + 1, length);
}

std::optional<Place> PlaceFileReader::ZipPlace(uint32_t index) {
    const auto record = Zip(index);
    const auto name = record ? String(record->nameOffset) : std::nullopt;
    if (!name) return std::nullopt;
    return Place{record->zip, *name, record->state, record->latitudeE4 / 1e4,
                 record->longitudeE4 / 1e4};
}

bool PlaceFileReader::ReadAt(uint64_t offset, char* out, size_t size) {
    // A failed earlier read leaves its error bits set, and seekg would then do nothing; clearing
    // them lets one failed lookup pass without spoiling the next.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset));
    file_.read(out, static_cast<std::streamsize>(size));
    return file_.gcount() == static_cast<std::streamsize>(size);
}

uint64_t PlaceFileReader::PlacesStart() const {
    return ZipsStart() + uint64_t{header_.zipCount} * kZipRecordSize;
}

uint64_t PlaceFileReader::StringsStart() const {
    return PlacesStart() + uint64_t{header_.placeCount} * kPlaceRecordSize;
}

}  // namespace nws::placefile
