// The map page writer: the station document reaches the page's script string unchanged,
// and only decimal numbers enter the centring markup.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <optional>

#include "search/MapPage.h"

namespace sb::search {
namespace {

// What a script sees: the escaped text read back as a double-quoted string literal.
QString ReadBackAsString(const QString& escaped) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(("[\"" + escaped + "\"]").toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << escaped.toStdString();
    return document.array().at(0).toString();
}

struct EscapeCase {
    const char* label;
    QString text;
};

class ScriptStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ScriptStringTest, PageReceivesTheSameTextAndNoMarkup) {
    const QString escaped = EscapeForScriptString(GetParam().text);
    EXPECT_EQ(ReadBackAsString(escaped), GetParam().text);
    for (const QChar c : escaped) {
        EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << escaped.toStdString();
        EXPECT_FALSE(c == u'<' || c == u'>' || c == u'&') << escaped.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScriptStringTest,
    ::testing::Values(
        EscapeCase{"quotes", R"(<aws:station name="A "quoted" name"/>)"},
        EscapeCase{"backslashes", R"(C:\path\n is not a line break \\ \")"},
        EscapeCase{"lone_line_breaks", "a\nb\rc\r\nd\te"},
        EscapeCase{"script_end", "</script><script>alert(1)</script><!-- -->"},
        EscapeCase{"non_ascii",
                   QString::fromUtf8("Z\xc3\xbcrich \xe2\x80\xa8 \xe2\x80\xa9 \xf0\x9f\x8c\xa9")},
        EscapeCase{"control_characters", QString::fromUtf8("a\x01\x1f b")},
        EscapeCase{"empty", ""}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(CenteringMarkupTest, DecimalCoordinatesGiveTheHiddenImage) {
    EXPECT_EQ(CenteringMarkup("32.85", "-96.85").value_or("none"),
              "<IMG onerror = \"setMapCenter('32.85','-96.85');\" src=\"#\" "
              "STYLE=\"display:none;\" >");
    EXPECT_TRUE(CenteringMarkup("+48", "2.").has_value());
    EXPECT_TRUE(CenteringMarkup(".5", "-0.25").has_value());
}

TEST(CenteringMarkupTest, AnythingElseCentresNothing) {
    for (const char* bad : {"", " 32.85", "32.85 ", "32,85", "1e5", "-", ".", "32.85');alert(1);//",
                            "\"><script>", "\xd9\xa3", "1234567890123456789012345678901234"}) {
        EXPECT_FALSE(CenteringMarkup(QString::fromUtf8(bad), "1").has_value()) << bad;
        EXPECT_FALSE(CenteringMarkup("1", QString::fromUtf8(bad)).has_value()) << bad;
    }
}

TEST(CenteringMarkupTest, APointOffTheGlobeCentresNothing) {
    EXPECT_FALSE(CenteringMarkup("95", "10").has_value());
    EXPECT_FALSE(CenteringMarkup("10", "181").has_value());
    // 1.7e308 as a printer with a 32-byte buffer leaves it: a plain, wrong decimal.
    EXPECT_FALSE(CenteringMarkup("1699999999999999900000000000000", "10").has_value());
    EXPECT_EQ(CenteringMarkup("-90", "180.000").value_or("none"),
              "<IMG onerror = \"setMapCenter('-90','180');\" src=\"#\" STYLE=\"display:none;\" >");
}

struct CoordinateCase {
    const char* text;
    double limit;
    std::optional<QString> printed;
};

void PrintTo(const CoordinateCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class CoordinateTextTest : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTextTest, OnlyPlainDecimalsOnTheGlobeArePrintedAgain) {
    const std::optional<QString> printed = CoordinateText(GetParam().text, GetParam().limit);
    EXPECT_EQ(printed.value_or("none").toStdString(),
              GetParam().printed.value_or("none").toStdString());
}

const QString kDigits309 = "17" + QString(307, u'0');

INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateTextTest,
    ::testing::Values(
        CoordinateCase{"32.8998", kMaxLatitude, "32.8998"},
        CoordinateCase{"90", kMaxLatitude, "90"}, CoordinateCase{"-90", kMaxLatitude, "-90"},
        CoordinateCase{"90.0000001", kMaxLatitude, std::nullopt},
        CoordinateCase{"95", kMaxLatitude, std::nullopt},
        CoordinateCase{"-91", kMaxLatitude, std::nullopt},
        CoordinateCase{"180", kMaxLongitude, "180"}, CoordinateCase{"-180", kMaxLongitude, "-180"},
        CoordinateCase{"181", kMaxLongitude, std::nullopt},
        CoordinateCase{"-180.5", kMaxLongitude, std::nullopt},
        CoordinateCase{"1.7e308", kMaxLatitude, std::nullopt},
        CoordinateCase{"NaN", kMaxLatitude, std::nullopt},
        CoordinateCase{"inf", kMaxLongitude, std::nullopt},
        CoordinateCase{"abc", kMaxLatitude, std::nullopt},
        CoordinateCase{"", kMaxLatitude, std::nullopt},
        CoordinateCase{"+48.50", kMaxLatitude, "48.5"}, CoordinateCase{"2.", kMaxLongitude, "2"},
        CoordinateCase{".5", kMaxLatitude, "0.5"}, CoordinateCase{"-0", kMaxLatitude, "0"},
        CoordinateCase{"-96.123456789", kMaxLongitude, "-96.1234568"},
        CoordinateCase{"0.00000000000000000001", kMaxLatitude, "0"}));

TEST(CoordinateText, AHugeDigitStringIsNoCoordinate) {
    EXPECT_FALSE(CoordinateText(kDigits309, kMaxLongitude).has_value());
    EXPECT_FALSE(CoordinateText(QString(100000, u'9'), kMaxLongitude).has_value());
}

class WriteMapPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir.filePath("HTML"))); }
    void WriteTemplate(const QByteArray& text) {
        QFile file(MapTemplatePath(dir.path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString Page() {
        QFile file(MapPagePath(dir.path()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "<missing>";
    }
    QTemporaryDir dir;
};

constexpr const char* kTiles = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

TEST_F(WriteMapPageTest, ReplacesEveryPlaceholderAndOverwritesThePage) {
    WriteTemplate("<p>[XML]</p><script type=\"application/json\">\"[XML]\"</script>");
    ASSERT_TRUE(WriteMapPage(dir.path(), "<a b=\"c\"/>", kTiles));
    const QString escaped = EscapeForScriptString("<a b=\"c\"/>");
    EXPECT_EQ(Page(), "<p>" + escaped + "</p><script type=\"application/json\">\"" + escaped +
                          "\"</script>");
    ASSERT_TRUE(WriteMapPage(dir.path(), "", kTiles));
    EXPECT_EQ(Page(), "<p></p><script type=\"application/json\">\"\"</script>");
    EXPECT_EQ(QDir(dir.filePath("HTML")).entryList(QDir::Files).size(), 2);  // no leftovers
}

TEST_F(WriteMapPageTest, MissingTemplateFailsAndWritesNothing) {
    EXPECT_FALSE(WriteMapPage(dir.path(), "<a/>", kTiles));
    EXPECT_FALSE(QFile::exists(MapPagePath(dir.path())));
}

TEST_F(WriteMapPageTest, FeedTextNamingAPlaceholderStaysText) {
    WriteTemplate("[TILESERVER]|[TILEURL]|[XML]");
    ASSERT_TRUE(WriteMapPage(dir.path(), "[TILEURL][TILESERVER]", kTiles));
    EXPECT_EQ(Page(), QStringLiteral("https://tile.openstreetmap.org|") +
                          EscapeForScriptString(kTiles) + "|[TILEURL][TILESERVER]");
}

struct TileCase {
    const char* name;
    const char* tileUrl;
    const char* server;  // what the page's content policy allows; "" for no tiles at all
};

class MapPageTilesTest : public WriteMapPageTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(MapPageTilesTest, PageGetsTheTemplateAndItsServerOrNeither) {
    WriteTemplate("img-src 'self' [TILESERVER];\"[TILEURL]\"");
    ASSERT_TRUE(WriteMapPage(dir.path(), "", GetParam().tileUrl));
    const QString server = QString::fromUtf8(GetParam().server);
    const QString url = server.isEmpty() ? "" : EscapeForScriptString(GetParam().tileUrl);
    EXPECT_EQ(Page(), "img-src 'self' " + server + ";\"" + url + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Templates, MapPageTilesTest,
    ::testing::Values(TileCase{"PublicServer", kTiles, "https://tile.openstreetmap.org"},
                      TileCase{"LoopbackWithPort", "http://127.0.0.1:8123/tiles/{z}/{x}/{y}.png",
                               "http://127.0.0.1:8123"},
                      TileCase{"PlaceholderInHost", "https://{s}.tile.example/{z}/{x}/{y}.png", ""},
                      TileCase{"NotTheWeb", "file:///srv/tiles/{z}/{x}/{y}.png", ""},
                      TileCase{"WithLogin", "https://me:secret@tile.example/{z}/{x}/{y}.png", ""},
                      TileCase{"PolicyBreakingText", "https://a.example; script-src *;/{z}.png",
                               ""},
                      TileCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb::search
