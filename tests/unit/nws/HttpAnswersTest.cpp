// How long an answer stays fresh, what its body is, and the times it carries.
#include <gtest/gtest.h>

#include "nws/HttpAnswers.h"
#include "nws/Times.h"

namespace {

constexpr std::int64_t kNow = 1'796'976'000;  // 2026-12-11 08:00 UTC

struct FreshnessCase {
    const char* name;
    const char* headers;
    std::int64_t minimumLifetime;
    bool storable;
    std::int64_t lifetime;
};

class FreshnessTable : public ::testing::TestWithParam<FreshnessCase> {};

TEST_P(FreshnessTable, FollowsTheCachingHeaders) {
    const FreshnessCase& c = GetParam();
    const nws::Freshness freshness =
        nws::FreshnessOf(nws::ParseHeaderBlock(c.headers), kNow, c.minimumLifetime);
    EXPECT_EQ(freshness.storable, c.storable);
    EXPECT_EQ(freshness.freshUntil - kNow, c.lifetime);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, FreshnessTable,
    ::testing::Values(
        FreshnessCase{"MaxAge", "Cache-Control: public, max-age=300\r\n", 0, true, 300},
        FreshnessCase{"MaxAgeBeforeExpires",
                      "cache-control: s-maxage=9, max-age=60\r\nExpires: Fri, 11 Dec 2026 "
                      "09:00:00 GMT\r\n",
                      0, true, 60},
        FreshnessCase{"ExpiresAgainstDate",
                      "Date: Fri, 11 Dec 2026 08:00:00 GMT\r\nExpires: Fri, 11 Dec 2026 "
                      "08:02:00 GMT\r\n",
                      0, true, 120},
        FreshnessCase{"NoCacheIsStaleAtOnce", "Cache-Control: no-cache, max-age=600\r\n", 0, true,
                      0},
        FreshnessCase{"NoStore", "Cache-Control: no-store\r\n", 0, false, 0},
        FreshnessCase{"NothingSaid", "Content-Type: application/geo+json\r\n", 0, true, 0},
        FreshnessCase{"BadExpires", "Expires: 0\r\n", 0, true, 0},
        FreshnessCase{"PlacesKeptADay", "Cache-Control: public, max-age=3600\r\n", 86400, true,
                      86400}),
    [](const auto& row) { return std::string(row.param.name); });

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
    EXPECT_EQ(headers.size(), 2u);
}

TEST(Times, ReadsIsoTimesWithTheirOffset) {
    EXPECT_EQ(nws::ParseIsoTime("2026-12-11T02:00:00-06:00"),
              nws::ParseIsoTime("2026-12-11T08:00:00Z"));
    EXPECT_EQ(nws::ParseIsoTime("2026-12-11T08:00:00.250+00:00"), kNow + 0);
    for (const char* bad : {"", "2026-12-11", "2026-13-01T00:00:00Z", "2026-12-11T08:00:00",
                            "2026-12-11T08:00:00+0600", "2026-12-11T08:00:00Zjunk"})
        EXPECT_FALSE(nws::ParseIsoTime(bad)) << bad;
}

TEST(Times, HttpDatesRoundTrip) {
    EXPECT_EQ(nws::FormatHttpDate(kNow), "Fri, 11 Dec 2026 08:00:00 GMT");
    EXPECT_EQ(nws::ParseHttpDate(nws::FormatHttpDate(kNow)), kNow);
    EXPECT_FALSE(nws::ParseHttpDate("Friday, 11-Dec-26 08:00:00 GMT"));
    EXPECT_EQ(nws::YearOf(kNow), 2026);
}

}  // namespace
