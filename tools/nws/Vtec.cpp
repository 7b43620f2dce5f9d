/*
 * Checks the form of a P-VTEC string and splits it into a Vtec, from whose fields the other
 * functions tell whether the event goes on, what it is called and when it begins. EventKey adds a
 * year the caller supplies to EventName, and YearOfEventKey takes it back out.
 */
#include "Vtec.h"

#include "Text.h"
#include "Times.h"

namespace nws {
namespace {

bool IsUpperAlnum(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool IsDigitsOfLength(std::string_view text, size_t length) {
    // The length test matters because IsDigits accepts an empty text.
    return text.size() == length && IsDigits(text);
}

bool IsVtecTime(std::string_view text) {
    // The size is tested first so that the positions after it exist.
    return text.size() == 12 && IsDigitsOfLength(text.substr(0, 6), 6) && text[6] == 'T' &&
           IsDigitsOfLength(text.substr(7, 4), 4) && text[11] == 'Z';
}

}  // namespace

std::optional<Vtec> ParseVtec(std::string_view text) {
    if (text.size() < 2 || text.front() != '/' || text.back() != '/') return std::nullopt;
    // Without its slashes the string has seven fields between points, and the last holds both
    // times joined by a hyphen.
    const auto fields = Split(text.substr(1, text.size() - 2), '.');
    if (fields.size() != 7 || fields[0].size() != 1) return std::nullopt;
    const auto times = Split(fields[6], '-');
    if (!IsUpperAlnum(fields[1], 3) || !IsUpperAlnum(fields[2], 4) || !IsUpperAlnum(fields[3], 2) ||
        fields[4].size() != 1 || !IsDigitsOfLength(fields[5], 4) || times.size() != 2 ||
        !IsVtecTime(times[0]) || !IsVtecTime(times[1]))
        return std::nullopt;
    Vtec vtec;
    vtec.productClass = fields[0][0];
    vtec.action = fields[1];
    vtec.office = fields[2];
    vtec.phenomenon = fields[3];
    vtec.significance = fields[4];
    vtec.eventNumber = fields[5];
    // The end time is checked above but not kept.
    vtec.begin = times[0];
    return vtec;
}

bool EndsEvent(const Vtec& vtec) { return vtec.action == "CAN" || vtec.action == "EXP"; }

// For an upgrade both this and EndsEvent are false, so neither is the opposite of the other.
bool KeepsInForce(const Vtec& vtec) { return !EndsEvent(vtec) && vtec.action != "UPG"; }

std::string EventName(const Vtec& vtec) {
    return vtec.office + "." + vtec.phenomenon + "." + vtec.significance + "." + vtec.eventNumber;
}

std::string EventKey(const Vtec& vtec, int year) {
    return EventName(vtec) + "." + std::to_string(year);
}

std::optional<int> YearOfEventKey(std::string_view key) {
    const auto fields = Split(key, '.');
    // Exactly four digits, so stoi below cannot throw.
    if (fields.size() != 5 || !IsDigitsOfLength(fields[4], 4)) return std::nullopt;
    return std::stoi(std::string(fields[4]));
}

std::optional<std::int64_t> BeginTime(const Vtec& vtec) {
    // Only the date part is compared. An impossible date gives nullopt as well, from
    // ParseVtecTime.
    if (vtec.begin.compare(0, 6, "000000") == 0) return std::nullopt;
    return ParseVtecTime(vtec.begin);
}

}  // namespace nws
