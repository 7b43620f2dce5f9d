// The program's three feed requests, read back from an "nws:" address.
#include <gtest/gtest.h>

#include "nws/FeedRequest.h"

namespace {

using nws::FeedRequestKind;

// Feeds a table of addresses to ParseFeedRequest and compares the kind, ZIP and search text it
// returns with the row's values. The parameterised test runs once per row and the rows share no
// state, so their order does not matter. Between them the rows cover letter case, percent
// decoding, repeated keys and addresses that must come back as Unsupported.
struct RequestCase {
    const char* name;
    const char* url;
    FeedRequestKind kind;
    const char* zip;
    const char* searchText;
};

class FeedRequestTable : public ::testing::TestWithParam<RequestCase> {};

TEST_P(FeedRequestTable, ReadsKindAndValue) {
    const RequestCase& c = GetParam();
    const nws::FeedRequest request = nws::ParseFeedRequest(c.url);
    // An Unsupported row also pins both strings to empty, even where the address carries
    // ZipCode=75201.
    EXPECT_EQ(request.kind, c.kind);
    EXPECT_EQ(request.zip, c.zip);
    EXPECT_EQ(request.searchText, c.searchText);
}

// Keys match without regard to case, and the query is split before it is decoded: %26 becomes an
// ampersand inside the search text instead of ending it. %zz is no hex pair and stays as written.
// In FirstKeyWins the ZIP "1" passes through, so its length is not judged at this stage.
INSTANTIATE_TEST_SUITE_P(
    Requests, FeedRequestTable,
    ::testing::Values(
        RequestCase{"Alerts", "nws:/GetXml.aspx?partnerid=5b3c9e1a&requesttype=6&ZipCode=75201",
                    FeedRequestKind::Alerts, "75201", ""},
        RequestCase{"PlaceSearch",
                    "nws:/GetXml.aspx?partnerid=5b3c9e1a&RequestType=501&SearchString=Dallas,%20TX",
                    FeedRequestKind::PlaceSearch, "", "Dallas, TX"},
        RequestCase{"EncodedMarks", "NWS:/getxml.aspx?requesttype=501&searchstring=A%26B%2BC%7C%zz",
                    FeedRequestKind::PlaceSearch, "", "A&B+C|%zz"},
        RequestCase{"StationList",
                    "nws:/GetXml.aspx?partnerid=5b3c9e1a&requesttype=1&zipcode=10001",
                    FeedRequestKind::StationList, "10001", ""},
        RequestCase{"FirstKeyWins", "nws:/GetXml.aspx?requesttype=6&ZipCode=1&zipcode=2",
                    FeedRequestKind::Alerts, "1", ""},
        RequestCase{"CityCodeUnsupported", "nws:/GetXml.aspx?requesttype=1&CityCode=65432",
                    FeedRequestKind::Unsupported, "", ""},
        RequestCase{"OtherTypeUnsupported", "nws:/GetXml.aspx?requesttype=7&ZipCode=75201",
                    FeedRequestKind::Unsupported, "", ""},
        RequestCase{"OtherScript", "nws:/Other.aspx?requesttype=6&ZipCode=75201",
                    FeedRequestKind::Unsupported, "", ""},
        RequestCase{"NoQuery", "nws:/GetXml.aspx", FeedRequestKind::Unsupported, "", ""},
        RequestCase{"NotNws", "https://x.example/GetXml.aspx?requesttype=6&ZipCode=75201",
                    FeedRequestKind::Unsupported, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
