#pragma once
#include <string>
#include <string_view>
#include <vector>

// The few text helpers the NWS source needs, ASCII only: names, keys and codes of the API
// and of HTTP are ASCII, and the user's locale must not change how they compare.
namespace nws {

char LowerAscii(char c);
std::string LowerAscii(std::string_view text);
bool IsDigits(std::string_view text);  // true for "" too
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view TrimBlanks(std::string_view text);  // blanks, tabs and carriage returns
std::string PercentDecode(std::string_view text);    // %XX only; a "+" stays a "+"

}  // namespace nws
