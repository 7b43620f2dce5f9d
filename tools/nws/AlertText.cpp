/*
 * Reads single values out of an alert's JSON properties, giving an empty or zero result where a
 * field is missing or does not parse. The description is cleaned through string views in three
 * steps: leading blank lines go, then an identifier line, then the blank lines that followed it.
 */
#include "AlertText.h"

#include <string_view>

#include "Json.h"
#include "Text.h"
#include "Times.h"

namespace nws {
namespace {

bool IsUpperAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// An AWIPS identifier is a product category of three letters and a place of two or three.
bool LooksLikeAwipsIdentifier(std::string_view line) {
    if (line.size() < 5 || line.size() > 6) return false;
    for (size_t i = 0; i < line.size(); ++i)
        if (!(i < 3 ? IsUpper(line[i]) : IsUpperAlnum(line[i]))) return false;
    return true;
}

// Only the product's own identifier is dropped; without one, a line that can be nothing else.
bool IsIdentifierLine(std::string_view line, const std::string& identifier) {
    // A known identifier must match the whole line; the guess by shape runs only when the alert
    // names none.
    return identifier.empty() ? LooksLikeAwipsIdentifier(line) : line == identifier;
}

std::string_view DropLeadingBlankLines(std::string_view text) {
    for (;;) {
        const size_t end = text.find('\n');
        // A last line without a newline is returned as it is, even when blank.
        if (end == std::string_view::npos || !TrimBlanks(text.substr(0, end)).empty()) return text;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string DescriptionOf(const nlohmann::json& properties) {
    const std::string description = StringField(properties, "description");
    // The views point into description, which must outlive them; the return makes the copy. With
    // identifier SVRBGM, "\nSVRBGM\n\nHAIL" shrinks to "SVRBGM\n\nHAIL", "\nHAIL" and finally
    // "HAIL".
    std::string_view text = DropLeadingBlankLines(description);
    const size_t end = text.find('\n');
    if (IsIdentifierLine(TrimBlanks(text.substr(0, end)),
                         ParameterOf(properties, "AWIPSidentifier")))
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return std::string(DropLeadingBlankLines(text));
}

std::string ParameterOf(const nlohmann::json& properties, const char* name) {
    const auto& values = ArrayField(ObjectField(properties, "parameters"), name);
    return !values.empty() && values.front().is_string() ? values.front().get<std::string>()
                                                         : std::string();
}

std::vector<Vtec> VtecsOf(const nlohmann::json& properties) {
    std::vector<Vtec> vtecs;
    for (const auto& text : ArrayField(ObjectField(properties, "parameters"), "VTEC"))
        if (text.is_string())
            if (auto vtec = ParseVtec(text.get<std::string>())) vtecs.push_back(*vtec);
    return vtecs;
}

std::int64_t SentOf(const nlohmann::json& object) {
    return ParseIsoTime(StringField(object, "sent")).value_or(0);
}

}  // namespace nws
