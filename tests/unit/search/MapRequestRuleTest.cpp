// What the map page may request: files of its own folder and the configured tile server,
// and nothing else, whatever other server, loopback one included, a page names.
#include <gtest/gtest.h>

#include <QUrl>

#include "search/mapbrowser/MapRequestRule.h"

namespace sb::mapbrowser {
namespace {

constexpr const char* kPageFolder = "/home/u/.local/share/StormbellAlerts/HTML";

struct RequestCase {
    const char* name;
    const char* tileUrl;
    const char* request;
    bool allowed;
    bool tile;  // given the program's name as a tile request
};

class MapRequestRuleTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(MapRequestRuleTest, AllowsThePageFolderAndTheConfiguredTileServerAlone) {
    MapRequestRule rule(QString::fromUtf8(GetParam().tileUrl));
    rule.SetPageFolder(QString::fromUtf8(kPageFolder));
    const QUrl url(QString::fromUtf8(GetParam().request));
    EXPECT_EQ(rule.Allows(url), GetParam().allowed);
    EXPECT_EQ(rule.IsTileRequest(url), GetParam().tile);
}

constexpr const char* kPublic = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
constexpr const char* kLocal = "http://127.0.0.1:8123/tiles/{z}/{x}/{y}.png";

INSTANTIATE_TEST_SUITE_P(
    Requests, MapRequestRuleTest,
    ::testing::Values(
        RequestCase{"PublicTile", kPublic, "https://tile.openstreetmap.org/4/3/6.png", true, true},
        RequestCase{"PublicTileExplicitPort", kPublic,
                    "https://tile.openstreetmap.org:443/4/3/6.png", true, true},
        RequestCase{"PublicServerOverHttp", kPublic, "http://tile.openstreetmap.org/4/3/6.png",
                    false, false},
        RequestCase{"PublicServerOtherPort", kPublic,
                    "https://tile.openstreetmap.org:8443/4/3/6.png", false, false},
        RequestCase{"OtherHost", kPublic, "https://tracker.example/pixel.png", false, false},
        RequestCase{"SubdomainOfTileHost", kPublic, "https://a.tile.openstreetmap.org/4/3/6.png",
                    false, false},
        RequestCase{"LoginToTileHost", kPublic, "https://x@tile.openstreetmap.org/4/3/6.png", false,
                    false},
        RequestCase{"LoopbackNotConfigured", kPublic, "http://127.0.0.1:8123/tiles/4/3/6.png",
                    false, false},
        RequestCase{"LocalTile", kLocal, "http://127.0.0.1:8123/tiles/4/3/6.png", true, true},
        RequestCase{"LoopbackOtherPort", kLocal, "http://127.0.0.1:8124/tiles/4/3/6.png", false,
                    false},
        RequestCase{"LocalhostByName", kLocal, "http://localhost:8123/tiles/4/3/6.png", false,
                    false},
        RequestCase{"PublicServerWhenLocalConfigured", kLocal,
                    "https://tile.openstreetmap.org/4/3/6.png", false, false},
        RequestCase{"NoServerConfigured", "", "https://tile.openstreetmap.org/4/3/6.png", false,
                    false},
        RequestCase{"PageScript", kPublic,
                    "file:///home/u/.local/share/StormbellAlerts/HTML/CitySearch.js", true, false},
        RequestCase{"PageLibrary", kPublic,
                    "file:///home/u/.local/share/StormbellAlerts/HTML/leaflet/leaflet.min.js", true,
                    false},
        RequestCase{"FileOutsideTheFolder", kPublic, "file:///etc/passwd", false, false},
        RequestCase{"FolderClimbedOutOf", kPublic,
                    "file:///home/u/.local/share/StormbellAlerts/HTML/../CityCode.cmb", false,
                    false},
        RequestCase{"FolderWithSamePrefix", kPublic,
                    "file:///home/u/.local/share/StormbellAlerts/HTML2/x.js", false, false},
        RequestCase{"BlankPage", kPublic, "about:blank", true, false},
        RequestCase{"DataUrl", kPublic, "data:image/png;base64,AAAA", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MapRequestRuleFolderTest, NoPageOpenedAllowsNoFile) {
    const MapRequestRule rule(QString::fromUtf8(kPublic));
    EXPECT_FALSE(rule.Allows(QUrl(QStringLiteral("file:///CitySearch.html"))));
}

struct ReferrerCase {
    const char* name;
    const char* tileUrl;
    const char* site;
    const char* referrer;
};

class TileReferrerTest : public ::testing::TestWithParam<ReferrerCase> {};

TEST_P(TileReferrerTest, NamesTheSiteUnlessItWouldLeaveASecureSiteForAPlainServer) {
    EXPECT_EQ(
        TileReferrer(QString::fromUtf8(GetParam().tileUrl), QString::fromUtf8(GetParam().site)),
        QString::fromUtf8(GetParam().referrer));
}

INSTANTIATE_TEST_SUITE_P(
    Sites, TileReferrerTest,
    ::testing::Values(
        ReferrerCase{"SecureBoth", kPublic, "https://www.brightfold.example",
                     "https://www.brightfold.example"},
        ReferrerCase{"PlainSiteSecureServer", kPublic, "http://site.example",
                     "http://site.example"},
        ReferrerCase{"PlainBoth", kLocal, "http://site.example", "http://site.example"},
        ReferrerCase{"SecureSitePlainServer", kLocal, "https://www.brightfold.example", ""},
        ReferrerCase{"NoServer", "", "https://www.brightfold.example", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb::mapbrowser
