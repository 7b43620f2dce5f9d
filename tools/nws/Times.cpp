/*
 * Converts between seconds since the epoch and the ISO, HTTP and VTEC spellings, with integer
 * arithmetic instead of the C library's calendar functions. The parsers move a position through
 * the text with Digits and Expect, check the ranges with ValidClock and join the parts in
 * ToSeconds, which relies on DaysFromCivil. The other direction goes through CivilFromDays.
 * Divisions are corrected to round down, so times before 1970 work as well.
 */
#include "Times.h"

#include <array>
#include <cstdio>

namespace nws {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years. Division truncates toward zero, so a negative year is first lowered by
    // 399: year -1 falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March. For April the fraction gives (153 * 1 + 2) / 5 = 31,
    // the days of March. With -3 the unsigned sum wraps round to the right month index.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the count from 0000-03-01 to the epoch. For 1970-01-01
    // the year is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

// The inverse of DaysFromCivil, with the same eras and the same year starting in March.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. For day 0, doe is 135080 and (135080 - 92 +
    // 3 - 0) / 365 gives 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the following calendar year: 369 + 4 * 400 + 1 = 1970.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

Civil CivilOf(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    // Rounds down for times before the epoch: second -1 lies in day -1, which is 1969-12-31.
    if (seconds % 86400 < 0) --days;
    return CivilFromDays(days);
}

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Starts with Thursday because day 0, 1970-01-01, was one.
constexpr std::array<const char*, 7> kWeekdays = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};

// Reads exactly `count` digits at text[pos]; advances pos.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
    // On failure, here or at a character that is no digit, pos stays where it was.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Digits gives no negative numbers, so the clock parts need no lower bound. Second 60 admits a
// leap second, which ToSeconds counts as the start of the next minute.
bool ValidClock(int month, int day, int hour, int minute, int second) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 &&
           second <= 60;
}

std::int64_t ToSeconds(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

}  // namespace

std::optional<std::int64_t> ParseIsoTime(std::string_view text) {
    size_t pos = 0;
    const auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) return std::nullopt;
    const auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) return std::nullopt;
    const auto day = Digits(text, pos, 2);
    if (!day || !Expect(text, pos, 'T')) return std::nullopt;
    const auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    const auto minute = Digits(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    const auto second = Digits(text, pos, 2);
    if (!second || !ValidClock(*month, *day, *hour, *minute, *second)) return std::nullopt;
    // The fraction is dropped, not rounded.
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    }
    const std::int64_t local = ToSeconds(*year, *month, *day, *hour, *minute, *second);
    if (pos < text.size() && text[pos] == 'Z' && pos + 1 == text.size()) return local;
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return std::nullopt;
    const int sign = text[pos++] == '-' ? -1 : 1;
    const auto offsetHours = Digits(text, pos, 2);
    if (!offsetHours || !Expect(text, pos, ':')) return std::nullopt;
    const auto offsetMinutes = Digits(text, pos, 2);
    if (!offsetMinutes || pos != text.size() || *offsetHours > 23 || *offsetMinutes > 59)
        return std::nullopt;
    // Local time is UTC plus the offset, so the offset is taken away: 19:03 at -05:00 becomes
    // 00:03 UTC of the next day.
    return local - sign * (*offsetHours * 3600 + *offsetMinutes * 60);
}

std::optional<std::int64_t> ParseHttpDate(std::string_view text) {
    // "Thu, 18 Dec 2026 18:03:00 GMT": the weekday is not checked.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text.substr(25) != " GMT")
        return std::nullopt;
    // Skips the weekday, the comma and the blank.
    size_t pos = 5;
    const auto day = Digits(text, pos, 2);
    if (!day || !Expect(text, pos, ' ')) return std::nullopt;
    // Zero stands for no match. The names are compared exactly, so "DEC" is refused.
    int month = 0;
    for (size_t m = 0; m < kMonths.size(); ++m)
        if (text.substr(pos, 3) == kMonths[m]) month = static_cast<int>(m) + 1;
    pos += 3;
    if (month == 0 || !Expect(text, pos, ' ')) return std::nullopt;
    const auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, ' ')) return std::nullopt;
    const auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    const auto minute = Digits(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    const auto second = Digits(text, pos, 2);
    // The end needs no test: these fields stop at position 25, where the " GMT" checked above
    // begins.
    if (!second || !ValidClock(month, *day, *hour, *minute, *second)) return std::nullopt;
    return ToSeconds(*year, month, *day, *hour, *minute, *second);
}

std::string FormatHttpDate(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Borrows a day so that the clock part is never negative: second -1 becomes day -1 with 86399
    // seconds, or 23:59:59.
    if (rest < 0) rest += 86400, --days;
    const Civil date = CivilFromDays(days);
    // The remainder of a negative day is negative, so 7 is added: day -1 gives 6, "Wed".
    const auto weekday = static_cast<size_t>(((days % 7) + 7) % 7);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %04lld %02d:%02d:%02d GMT", kWeekdays[weekday],
                  date.day, kMonths[date.month - 1], static_cast<long long>(date.year),
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

std::optional<std::int64_t> ParseVtecTime(std::string_view text) {
    size_t pos = 0;
    // All three reads run before the test below; that is harmless because a failed one yields
    // nullopt and no value is used until then.
    const auto year = Digits(text, pos, 2);
    const auto month = Digits(text, pos, 2);
    const auto day = Digits(text, pos, 2);
    if (!year || !month || !day || !Expect(text, pos, 'T')) return std::nullopt;
    const auto hour = Digits(text, pos, 2);
    const auto minute = Digits(text, pos, 2);
    if (!hour || !minute || !Expect(text, pos, 'Z') || pos != text.size() ||
        !ValidClock(*month, *day, *hour, *minute, 0))
        return std::nullopt;
    return ToSeconds(2000 + *year, *month, *day, *hour, *minute, 0);
}

int YearOf(std::int64_t seconds) { return static_cast<int>(CivilOf(seconds).year); }

int MonthOf(std::int64_t seconds) { return static_cast<int>(CivilOf(seconds).month); }

}  // namespace nws
