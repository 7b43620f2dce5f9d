// How long an answer stays fresh, what its body is, and the times it carries.
#include <gtest/gtest.h>

#include "nws/HttpAnswers.h"
#include "nws/Times.h"

namespace {

// Checks how long an answer may be reused, how its headers and body are read, and how its times
// are converted. Header text goes through ParseHeaderBlock into FreshnessOf together with a fixed
// clock and a pair of bounds, so the results never depend on the real time. The time tests use the
// same instant.
constexpr nws::Lifetime kAlerts{0, 600};
// The first number is the floor and the second the ceiling, in seconds: max-age=3600 is raised to
// 86400 here, while max-age=315360000 is cut to 600 under kAlerts.
constexpr nws::Lifetime kPlaces{86400, 7 * 86400};
constexpr std::int64_t kNow = 1'796'976'000;  // 2026-12-11 08:00 UTC

struct FreshnessCase {
    const char* name;
    const char* headers;
    nws::Lifetime bounds;
    bool storable;
    // Seconds after kNow, not a point in time; 0 means stale at once, which an answer can be and
    // still be storable.
    std::int64_t lifetime;
};

class FreshnessTable : public ::testing::TestWithParam<FreshnessCase> {};

TEST_P(FreshnessTable, FollowsTheCachingHeaders) {
    const FreshnessCase& c = GetParam();
    const nws::Freshness freshness =
        nws::FreshnessOf(nws::ParseHeaderBlock(c.headers), kNow, c.bounds);
    EXPECT_EQ(freshness.storable, c.storable);
    EXPECT_EQ(freshness.freshUntil - kNow, c.lifetime);
}

// Age is taken off max-age: 300 less 290 leaves 10, and 30 less 31 gives 0, not a negative
// lifetime. The largest 64-bit max-age has to be limited before the clock is added, or the sum
// would overflow. s-maxage=9 is passed over in favour of max-age=60, which also beats an Expires
// one hour away.
INSTANTIATE_TEST_SUITE_P(
    Headers, FreshnessTable,
    ::testing::Values(
        FreshnessCase{"MaxAge", "Cache-Control: public, max-age=300\r\n", kAlerts, true, 300},
        FreshnessCase{"MaxAgeLessTheAgeSpent", "Cache-Control: max-age=300\r\nAge: 290\r\n",
                      kAlerts, true, 10},
        FreshnessCase{"OlderThanItsMaxAge", "Cache-Control: max-age=30\r\nAge: 31\r\n", kAlerts,
                      true, 0},
        FreshnessCase{"NeverLongerThanTheCeiling", "Cache-Control: max-age=315360000\r\n", kAlerts,
                      true, 600},
        FreshnessCase{"HugeMaxAgeDoesNotOverflow", "Cache-Control: max-age=9223372036854775807\r\n",
                      kAlerts, true, 600},
        FreshnessCase{"MaxAgeBeforeExpires",
                      "cache-control: s-maxage=9, max-age=60\r\nExpires: Fri, 11 Dec 2026 "
                      "09:00:00 GMT\r\n",
                      kAlerts, true, 60},
        FreshnessCase{"ExpiresAgainstDate",
                      "Date: Fri, 11 Dec 2026 08:00:00 GMT\r\nExpires: Fri, 11 Dec 2026 "
                      "08:02:00 GMT\r\n",
                      kAlerts, true, 120},
        FreshnessCase{"NoCacheIsStaleAtOnce", "Cache-Control: no-cache, max-age=600\r\n", kAlerts,
                      true, 0},
        FreshnessCase{"NoStore", "Cache-Control: no-store\r\n", kAlerts, false, 0},
        FreshnessCase{"NothingSaid", "Content-Type: application/geo+json\r\n", kAlerts, true, 0},
        FreshnessCase{"BadExpires", "Expires: 0\r\n", kAlerts, true, 0},
        FreshnessCase{"PlacesKeptADay", "Cache-Control: public, max-age=3600\r\n", kPlaces, true,
                      86400}),
    [](const auto& row) { return std::string(row.param.name); });

// The media type decides first, without its parameters. Problem+json has to be told apart from the
// other +json types, and a body that starts as HTML after blanks overrides a JSON type. A
// JSON-looking body does not rescue text/plain.
TEST(HttpAnswers, TellsTheJsonAskedForFromErrorsInDisguise) {
    using nws::AnswerKind;
    EXPECT_EQ(nws::ClassifyAnswer("application/geo+json", "{}"), AnswerKind::Json);
    EXPECT_EQ(nws::ClassifyAnswer("application/ld+json; charset=utf-8", "{}"), AnswerKind::Json);
    EXPECT_EQ(nws::ClassifyAnswer("application/problem+json", "{}"), AnswerKind::Problem);
    EXPECT_EQ(nws::ClassifyAnswer("text/html; charset=UTF-8", "oops"), AnswerKind::ErrorPage);
    EXPECT_EQ(nws::ClassifyAnswer("application/geo+json", "  <!DOCTYPE html>"),
              AnswerKind::ErrorPage);
    EXPECT_EQ(nws::ClassifyAnswer("text/plain", "{}"), AnswerKind::Other);
    EXPECT_EQ(nws::ClassifyAnswer("", ""), AnswerKind::Other);
}

TEST(HttpAnswers, HeaderNamesMatchWithoutCaseAndTheLastOneWins) {
    const auto headers =
        nws::ParseHeaderBlock("ETag: \"a\"\r\nX-Other:  b \r\netag: \"c\"\r\nbroken line\r\n");
    EXPECT_EQ(nws::HeaderValue(headers, "etag"), "\"c\"");
    EXPECT_EQ(nws::HeaderValue(headers, "x-other"), "b");
    // Two entries remain of four lines: the second ETag replaced the first, and the line without a
    // colon was dropped.
    EXPECT_EQ(headers.size(), 2u);
}

TEST(Times, ReadsIsoTimesWithTheirOffset) {
    // 02:00 at six hours behind UTC is 08:00 UTC.
    EXPECT_EQ(nws::ParseIsoTime("2026-12-11T02:00:00-06:00"),
              nws::ParseIsoTime("2026-12-11T08:00:00Z"));
    // The quarter second is dropped, since times are whole seconds.
    EXPECT_EQ(nws::ParseIsoTime("2026-12-11T08:00:00.250+00:00"), kNow + 0);
    // A time needs a valid month, a clock part, an offset written as Z or with a colon, and
    // nothing after it.
    for (const char* bad : {"", "2026-12-11", "2026-13-01T00:00:00Z", "2026-12-11T08:00:00",
                            "2026-12-11T08:00:00+0600", "2026-12-11T08:00:00Zjunk"})
        EXPECT_FALSE(nws::ParseIsoTime(bad)) << bad;
}

TEST(Times, HttpDatesRoundTrip) {
    EXPECT_EQ(nws::FormatHttpDate(kNow), "Fri, 11 Dec 2026 08:00:00 GMT");
    EXPECT_EQ(nws::ParseHttpDate(nws::FormatHttpDate(kNow)), kNow);
    // The older form with a full weekday and a two-digit year is refused.
    EXPECT_FALSE(nws::ParseHttpDate("Friday, 11-Dec-26 08:00:00 GMT"));
    EXPECT_EQ(nws::YearOf(kNow), 2026);
}

}  // namespace
