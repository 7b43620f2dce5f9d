#pragma once
#include <string>
#include <string_view>

// Writing the feed's XML documents: every text that comes from outside goes through
// EscapeXml, so no answer of the API can add elements or attributes.
namespace nws {

inline constexpr std::string_view kFeedNamespace = "http://www.stormbell.example/aws";

// Escapes & < > " ' and drops what XML 1.0 cannot hold (control characters other than tab,
// line feed and carriage return, and bytes that are not valid UTF-8).
std::string EscapeXml(std::string_view text);

// <aws:name>text</aws:name>, the text escaped.
std::string Element(std::string_view name, std::string_view text);

// ` name="value"`, the value escaped.
std::string Attribute(std::string_view name, std::string_view value);

// The whole feed document: the XML declaration and <aws:weather> around `content`.
std::string FeedDocument(std::string_view content);

}  // namespace nws
