/*
 * Builds the feed's XML as plain strings. Element and Attribute pass their text through EscapeXml
 * but insert the name as it stands, while FeedDocument wraps content that is already markup, so
 * text has to be escaped before it gets there. EscapeXml handles ASCII byte by byte and leaves it
 * to Utf8SequenceLength to accept or reject anything longer.
 */
#include "FeedXml.h"

namespace nws {
namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    // The lowest value that needs this length. It lets the last test refuse overlong forms: C0 AF
    // decodes to 0x2F, below the 0x80 a two-byte sequence must reach.
    unsigned minimum = 0;
    unsigned value = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // XML 1.0 excludes these two code points although their UTF-8 form is well formed.
    const bool notACharacter = value == 0xFFFE || value == 0xFFFF;
    if (value < minimum || value > 0x10FFFF || surrogate || notACharacter) return 0;
    return length;
}

}  // namespace

std::string EscapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // Only one byte is skipped and the next is judged by itself, so good text right
                // after a cut-off sequence is kept.
                ++i;
                continue;
            }
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
                break;
        }
        ++i;
    }
    return out;
}

std::string Element(std::string_view name, std::string_view text) {
    std::string out = "<aws:";
    out.append(name).append(">").append(EscapeXml(text)).append("</aws:");
    return out.append(name).append(">");
}

std::string Attribute(std::string_view name, std::string_view value) {
    std::string out = " ";
    return out.append(name).append("=\"").append(EscapeXml(value)).append("\"");
}

std::string FeedDocument(std::string_view content) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<aws:weather xmlns:aws=\"";
    out.append(kFeedNamespace).append("\">\n").append(content);
    return out.append("</aws:weather>\n");
}

}  // namespace nws
