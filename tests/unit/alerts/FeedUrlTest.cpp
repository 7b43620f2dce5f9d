/*
 * Checks how request addresses for the feed are put together: first the encoding of a single
 * value, then whole addresses compared character by character. Each address is the base, a fixed
 * page, the partner id, a request type and one encoded value. The encoding is what keeps typed
 * text inside its own value.
 */
#include <gtest/gtest.h>

#include "alerts/FeedUrl.h"

namespace sb::feedurl {
namespace {

struct EncodeCase {
    const char* name;
    const char* value;  // UTF-8
    const char* encoded;
};

class EncodeQueryValueTest : public ::testing::TestWithParam<EncodeCase> {};

// The input is read as UTF-8 and the expected text as Latin-1, which is enough because an encoded
// value holds only ASCII.
TEST_P(EncodeQueryValueTest, EncodesOnlyWhatCouldBreakTheUrl) {
    EXPECT_EQ(EncodeQueryValue(QString::fromUtf8(GetParam().value)),
              QString::fromLatin1(GetParam().encoded));
}

// A percent sign is itself encoded, so "100%20" becomes "100%2520" and decodes back to what was
// typed rather than to a blank. A plus sign is encoded because many servers read it as a blank.
// Characters outside ASCII are encoded byte by byte from UTF-8, so one letter can give two groups,
// as in %C3%BC. Blanks at the ends are kept, so trimming is left to the caller.
INSTANTIATE_TEST_SUITE_P(
    Values, EncodeQueryValueTest,
    ::testing::Values(EncodeCase{"ZipCodeUnchanged", "75201", "75201"},
                      EncodeCase{"CityCodeUnchanged", "065432", "065432"},
                      EncodeCase{"BlankIsPercent20", "New York", "New%20York"},
                      EncodeCase{"CommaStays", "Dallas, TX", "Dallas,%20TX"},
                      EncodeCase{"BlanksKeptUntrimmed", " 75201 ", "%2075201%20"},
                      EncodeCase{"AmpersandCannotAddAKey", "x&requesttype=1", "x%26requesttype=1"},
                      EncodeCase{"HashCannotEndTheUrl", "a#b", "a%23b"},
                      EncodeCase{"BarCannotSplitTheArgument", "a|/tmp/x|y", "a%7C/tmp/x%7Cy"},
                      EncodeCase{"PercentIsData", "100%20", "100%2520"},
                      EncodeCase{"PlusIsNotABlank", "a+b", "a%2Bb"},
                      EncodeCase{"QuestionMark", "why?", "why%3F"},
                      EncodeCase{"ControlCharacters", "a\tb\nc\x7f", "a%09b%0Ac%7F"},
                      EncodeCase{"NonAsciiAsUtf8", "Z\xc3\xbcrich", "Z%C3%BCrich"},
                      EncodeCase{"CharactersAUrlCannotHold", "<\"a\\b\">{^`}",
                                 "%3C%22a%5Cb%22%3E%7B%5E%60%7D"},
                      EncodeCase{"OtherPunctuationStays", "St. Paul's (MN)/-_~:;=@!$*",
                                 "St.%20Paul's%20(MN)/-_~:;=@!$*"},
                      EncodeCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<EncodeCase>& row) { return std::string(row.param.name); });

// Only the base varies between tests; the partner id is fixed because it appears literally in
// every expected address.
AddressSettings Addresses(const char* base) {
    AddressSettings a;
    a.feedBaseUrl = QString::fromLatin1(base);
    a.feedPartnerId = QStringLiteral("5b3c9e1a");
    return a;
}

struct UrlCase {
    const char* name;
    // One signature for all builders, so a single test body can run each of them.
    QString (*build)(const AddressSettings&, const QString&);
    const char* value;
    const char* url;
};

// StationListUrl takes a third argument, so it does not fit the pointer type in UrlCase; this
// wrapper and the next one fix the key.
QString StationsByCity(const AddressSettings& a, const QString& code) {
    return StationListUrl(a, code, StationKey::CityCode);
}
QString StationsByZip(const AddressSettings& a, const QString& code) {
    // Leaves the key out on purpose, so the row also checks that the default is the zip code.
    return StationListUrl(a, code);
}

class FeedRequestUrlTest : public ::testing::TestWithParam<UrlCase> {};

// Spelling and case of the keys are part of the check: alerts use ZipCode but station lists use
// zipcode, and the location search writes RequestType where the others write requesttype.
TEST_P(FeedRequestUrlTest, WritesKeysExactlyAndInOrder) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(c.build(Addresses("http://feed.example"), QString::fromUtf8(c.value)),
              QString::fromLatin1(c.url));
}

// Codes are passed as text, so the leading zero of 065432 survives. In the injection row the typed
// "&" and "#" become %26 and %23, so the second RequestType remains part of the search text.
INSTANTIATE_TEST_SUITE_P(
    Requests, FeedRequestUrlTest,
    ::testing::Values(
        UrlCase{"Alerts", &AlertsUrl, "75201",
                "http://feed.example/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=75201"},
        UrlCase{"AlertsForCityCode", &AlertsUrl, "065432",
                "http://feed.example/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=065432"},
        UrlCase{"LocationSearch", &LocationSearchUrl, "Dallas, TX",
                "http://feed.example/"
                "GetXml.aspx?partnerid=5b3c9e1a&RequestType=501&SearchString=Dallas,%20TX"},
        UrlCase{"LocationSearchInjection", &LocationSearchUrl, "a&RequestType=1#",
                "http://feed.example/"
                "GetXml.aspx?partnerid=5b3c9e1a&RequestType=501&SearchString=a%26RequestType=1%23"},
        UrlCase{"StationsByZip", &StationsByZip, "75201",
                "http://feed.example/GetXml.aspx?partnerid=5b3c9e1a&requesttype=1&zipcode=75201"},
        UrlCase{"StationsByCityCode", &StationsByCity, "65432",
                "http://feed.example/GetXml.aspx?partnerid=5b3c9e1a&requesttype=1&CityCode=65432"}),
    [](const ::testing::TestParamInfo<UrlCase>& row) { return std::string(row.param.name); });

// A base with or without a final slash must lead to the same single slash before the page name.
TEST(FeedRequestUrl, TrailingSlashOfTheBaseIsNotDoubled) {
    EXPECT_EQ(AlertsUrl(Addresses("http://127.0.0.1:8080/"), QStringLiteral("1")),
              QStringLiteral(
                  "http://127.0.0.1:8080/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=1"));
}

}  // namespace
}  // namespace sb::feedurl
