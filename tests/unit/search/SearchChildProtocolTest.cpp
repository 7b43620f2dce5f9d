// The lines between the program and its search process: the station a report names is taken
// only from a line of exactly the agreed form, and the request survives any text.
#include <gtest/gtest.h>

#include "search/SearchChildProtocol.h"

namespace sb::search::child {
namespace {

struct LineCase {
    const char* name;
    QByteArray line;
    std::optional<Report::Kind> kind;  // nullopt: refused
    QString entry = {};
};
void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class ReportLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLineTest, TakesOnlyTheAgreedForms) {
    const std::optional<Report> report = ParseReportLine(GetParam().line);
    ASSERT_EQ(report.has_value(), GetParam().kind.has_value());
    if (!report) return;
    EXPECT_EQ(report->kind, *GetParam().kind);
    EXPECT_EQ(report->entry, GetParam().entry);
}

const QString kEntry = QStringLiteral("Dallas, TX (Love Field)") + QString(100, u' ') +
                       QStringLiteral("KDAL***75235***32.85***-96.85");

INSTANTIATE_TEST_SUITE_P(
    Lines, ReportLineTest,
    ::testing::Values(
        LineCase{"Ready", "ready", Report::Kind::Ready},
        LineCase{"Station", StationLine(kEntry).chopped(1), Report::Kind::Station, kEntry},
        LineCase{"StationNonAscii", "station S%C3%A3o%20Paulo", Report::Kind::Station,
                 QStringLiteral(u"S\u00e3o Paulo")},
        LineCase{"LowerCaseHex", "station a%2fb", Report::Kind::Station, QStringLiteral("a/b")},
        LineCase{"Empty", "", std::nullopt}, LineCase{"ReadyWithSpace", "ready ", std::nullopt},
        LineCase{"ReadyCarriageReturn", "ready\r", std::nullopt},
        LineCase{"UpperCase", "READY", std::nullopt},
        LineCase{"Unknown", "chosen KDAL", std::nullopt},
        LineCase{"StationNoEntry", "station ", std::nullopt},
        LineCase{"StationNoSpace", "station", std::nullopt},
        LineCase{"StationTwoSpaces", "station  KDAL", std::nullopt},
        LineCase{"StationRawSpace", "station Love Field", std::nullopt},
        LineCase{"StationRawSlash", "station a/b", std::nullopt},
        LineCase{"TruncatedEscape", "station KDAL%2", std::nullopt},
        LineCase{"BadHex", "station KDAL%zz", std::nullopt},
        LineCase{"NotUtf8", "station %C3%28", std::nullopt},
        LineCase{"EncodedLineBreak", "station a%0Ab", std::nullopt},
        LineCase{"EncodedTab", "station a%09b", std::nullopt},
        LineCase{"EncodedNul", "station a%00b", std::nullopt},
        LineCase{"Overlong", "station " + QByteArray(kMaxLineBytes, 'a'), std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SearchRequestTest, EveryFieldSurvivesTheRoundTrip) {
    SearchRequest sent;
    sent.userFolder = QStringLiteral(u"/home/\u00e9l\u00e8ve/a b=c\nd%");
    sent.addresses.feedBaseUrl = QStringLiteral("http://127.0.0.1:8123/feed?x=1&y=2");
    sent.addresses.feedPartnerId = QStringLiteral("5b3c9e1a");
    sent.addresses.makerSiteUrl = QStringLiteral("https://example.org");
    sent.addresses.mapTileUrl = QStringLiteral("https://t.example/{z}/{x}/{y}.png");
    sent.addresses.downloadTimeoutSeconds = 17;
    sent.proxy = {QStringLiteral("user"), QStringLiteral("p=ss word\n")};
    sent.ownerWindow = 0x3c00007;
    const std::optional<SearchRequest> got = DecodeRequest(EncodeRequest(sent));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->userFolder, sent.userFolder);
    EXPECT_EQ(got->addresses.feedBaseUrl, sent.addresses.feedBaseUrl);
    EXPECT_EQ(got->addresses.feedPartnerId, sent.addresses.feedPartnerId);
    EXPECT_EQ(got->addresses.makerSiteUrl, sent.addresses.makerSiteUrl);
    EXPECT_EQ(got->addresses.mapTileUrl, sent.addresses.mapTileUrl);
    EXPECT_EQ(got->addresses.downloadTimeoutSeconds, 17);
    EXPECT_EQ(got->proxy.userName, sent.proxy.userName);
    EXPECT_EQ(got->proxy.password, sent.proxy.password);
    EXPECT_EQ(got->ownerWindow, sent.ownerWindow);
}

TEST(SearchRequestTest, RefusesWhatTheProgramNeverWrites) {
    const QByteArray folder = "user-folder=%2Fhome%2Fu\n";
    for (const QByteArray& text : {
             QByteArray(),                           // nothing at all
             QByteArray("feed-partner-id=x\n"),      // no user folder
             QByteArray("user-folder=\n"),           // an empty one
             QByteArray("user-folder=/home/u\n"),    // not encoded
             QByteArray("user-folder=%2Fhome%2Fu"),  // cut before its line ends
             folder + "colour=blue\n",               // an unknown field
             folder + "user-folder=%2Ftmp\n",        // a repeated one
             folder + "download-timeout=0\n",        // no time at all
             folder + "download-timeout=+5\n",       // not plain digits
             folder + "owner-window=-1\n",           // nor this
             folder + "proxy-user\n",                // no "="
         })
        EXPECT_FALSE(DecodeRequest(text)) << text.toStdString();
    EXPECT_TRUE(DecodeRequest(folder));
}

}  // namespace
}  // namespace sb::search::child
