/*
 * Parses text into a JSON object after a cheap scan of its nesting, and reads fields so that a
 * missing or mistyped one comes back empty. The field readers also accept a value that is not an
 * object, so lookups can be chained with no test in between. ShortHash stands apart and turns text
 * into a short key.
 */
#include "Json.h"

namespace nws {
namespace {

// The deepest nesting of [ and { outside strings. nlohmann's parser is not recursive, but
// a document this deep is never an answer of the API, and refusing it early bounds the work.
bool NestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets can take depth below 0; that is left to the parser, which
            // refuses such text.
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
    if (!NestingWithin(text, kMaxJsonDepth)) return std::nullopt;
    // The last argument turns exceptions off: a syntax error gives a discarded value instead,
    // tested next.
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return document;
}

bool IsFeatureCollection(std::string_view text) {
    const auto document = ParseJsonObject(text);
    return document && document->contains("features") && (*document)["features"].is_array();
}

std::string StringField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const nlohmann::json& ObjectField(const nlohmann::json& object, const char* key) {
    // Static because a reference is returned and must outlive the call. A field that is found
    // refers into object, so it is valid only as long as object is.
    static const nlohmann::json empty = nlohmann::json::object();
    if (!object.is_object()) return empty;
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : empty;
}

const nlohmann::json& ArrayField(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!object.is_object()) return empty;
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

std::string ShortHash(std::string_view text, size_t digits) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the last digit back, so leading zeros stay; a shorter result keeps the high
    // bits, 48 of them for 12 digits.
    for (int i = 15; i >= 0; --i, hash >>= 4) out[static_cast<size_t>(i)] = kHex[hash & 0xF];
    return out.substr(0, std::min<size_t>(digits, 16));
}

}  // namespace nws
