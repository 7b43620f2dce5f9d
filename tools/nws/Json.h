#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading the API's JSON: bounded nesting, no exceptions, missing or null fields as "".
namespace nws {

inline constexpr int kMaxJsonDepth = 64;

// The document when it is a JSON object nested at most kMaxJsonDepth deep; nothing for
// anything else (not JSON, invalid UTF-8, a hostile depth).
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);

// True for a JSON object with a "features" array, as every collection of the API is.
bool IsFeatureCollection(std::string_view text);

// object[key] when it is a string, else "".
std::string StringField(const nlohmann::json& object, const char* key);

// object[key] when it is an object or array of that type, else an empty one.
const nlohmann::json& ObjectField(const nlohmann::json& object, const char* key);
const nlohmann::json& ArrayField(const nlohmann::json& object, const char* key);

// A 12-character (or `digits`) lower-case hexadecimal hash of the text: FNV-1a, 64 bits.
std::string ShortHash(std::string_view text, size_t digits = 12);

}  // namespace nws
