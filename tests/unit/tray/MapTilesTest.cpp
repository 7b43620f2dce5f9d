// The tiled map's geometry: Web Mercator points, the view that fits an area, the tiles it
// needs and where they are drawn, and the tile addresses a template gives.
#include <gtest/gtest.h>

#include <cmath>

#include "tray/MapTiles.h"

namespace sb::maptiles {
namespace {

struct PointCase {
    const char* name;
    // Longitude is x and latitude is y, the reverse of the usual spoken order.
    QPointF lonLat;
    // A point in the unit square that holds the whole map: x grows eastwards and y grows
    // southwards, so the north-west corner is 0, 0.
    QPointF world;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failure
// messages instead of the struct's bytes.
void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

class WorldPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(WorldPointTest, IsTheWebMercatorPoint) {
    const QPointF got = WorldPoint(GetParam().lonLat);
    // The corner latitudes are rounded, so the results cannot be compared exactly. At the equator
    // 1e-9 of the world's width is about 4 cm.
    EXPECT_NEAR(got.x(), GetParam().world.x(), 1e-9);
    EXPECT_NEAR(got.y(), GetParam().world.y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Points, WorldPointTest,
    ::testing::Values(PointCase{"NullIsland", {0, 0}, {0.5, 0.5}},
                      PointCase{"NorthWestCorner", {-180, 85.0511287798}, {0, 0}},
                      PointCase{"SouthEastCorner", {180, -85.0511287798}, {1, 1}},
                      PointCase{"Dallas", {-96.8, 32.8}, {0.231111111111, 0.403461367753}},
                      PointCase{
                          "SouthOfTheEquator", {-96.8, -32.8}, {0.231111111111, 0.596538632247}},
                      PointCase{"BeyondTheSquareIsItsEdge", {0, 89.9}, {0.5, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ViewCase {
    const char* name;
    QList<QPointF> points;  // longitude, latitude
    QSizeF widget;
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

const QList<QPointF> kCounty = {
    {-97.1, 32.6}, {-97.1, 33.0}, {-96.5, 33.0}, {-96.5, 32.6}, {-96.8, 32.8}};
const QList<QPointF> kWorld = {{-180, -85}, {180, 85}, {0, 0}};

class FitViewTest : public ::testing::TestWithParam<ViewCase> {
protected:
    // Members are initialised in the order they are declared, so the view has to stand before the
    // places computed from it.
    MapView view = FitView(GetParam().points, GetParam().widget);
    QList<TilePlace> places = TilesInView(view);

    // Gives the first tile whose rectangle holds the point, or null. QRectF counts its edges as
    // inside, so on a shared edge the earlier tile in the list wins. The pointer leads into places
    // and lasts only as long as that list is unchanged.
    const TilePlace* PlaceAt(const QPointF& widgetPoint) const {
        for (const TilePlace& place : places)
            if (place.rect.contains(widgetPoint)) return &place;
        return nullptr;
    }
};

TEST_P(FitViewTest, ShowsEveryPointOnAtMostSixteenTiles) {
    const QRectF widget(QPointF(0, 0), GetParam().widget);
    for (const QPointF& point : GetParam().points)
        EXPECT_TRUE(widget.contains(ToWidget(view, point)))
            << point.x() << "," << point.y() << " at " << ToWidget(view, point).x() << ","
            << ToWidget(view, point).y();
    EXPECT_GE(places.size(), 1);
    EXPECT_LE(places.size(), kMaxTiles);
}

// The tile under each drawn point is the one whose ground holds that point.
TEST_P(FitViewTest, PointsAndTilesLineUp) {
    // Each zoom step doubles the tiles along a side: 1 at zoom 0, 16 at zoom 4.
    const int count = 1 << view.zoom;
    for (const QPointF& point : GetParam().points) {
        const QPointF world = WorldPoint(point);
        // At zoom 4 Dallas gives 0.2311 * 16 = 3.7 and 0.4035 * 16 = 6.5, so tile 3, 6. Longitude
        // 180 has x = 1, which would give a column one past the last; min puts it back into the
        // last one.
        const TileKey expected{view.zoom, std::min(count - 1, int(std::floor(world.x() * count))),
                               std::min(count - 1, int(std::floor(world.y() * count)))};
        const TilePlace* place = PlaceAt(ToWidget(view, point));
        ASSERT_NE(place, nullptr) << point.x() << "," << point.y();
        EXPECT_EQ(place->key, expected) << place->key.x << "/" << place->key.y;
    }
}

// The widget is covered wherever the world is, by tiles of valid keys, no smaller than
// their pixels, and a finer zoom would break either rule.
TEST_P(FitViewTest, CoversTheGroundAtTheFinestZoomThatFits) {
    const QSizeF size = GetParam().widget;
    for (double fx : {0.0, 0.25, 0.5, 0.75, 0.999})
        for (double fy : {0.0, 0.25, 0.5, 0.75, 0.999}) {
            const QPointF p(fx * size.width(), fy * size.height());
            // The reverse of ToWidget: origin is the world point at the widget's top left corner,
            // and pixelsPerUnit is the drawn width of the whole world.
            const QPointF world = view.origin + p / view.pixelsPerUnit;
            // A widget can reach past the edge of the world, where there is no tile to expect.
            if (world.x() >= 0 && world.x() < 1 && world.y() >= 0 && world.y() < 1) {
                EXPECT_NE(PlaceAt(p), nullptr) << fx << "," << fy;
            }
        }
    const int count = 1 << view.zoom;
    for (const TilePlace& place : places) {
        EXPECT_TRUE(place.key.x >= 0 && place.key.x < count && place.key.y >= 0 &&
                    place.key.y < count);
        // At zoom 0 one tile is the whole world and no coarser zoom exists, so only there may a
        // tile be drawn smaller than its pixels.
        if (view.zoom > 0) {
            EXPECT_GE(place.rect.width(), kTileSize - 1e-6);
        }
    }
    // Only the zoom changes; origin and scale stay, so the same ground is cut into tiles of half
    // the width.
    MapView finer = view;
    ++finer.zoom;
    // The quotient is a tile's drawn width: 8192 pixels per unit at zoom 5 give 8192 / 32 = 256.
    // One of the three limits must be what stopped the zoom.
    EXPECT_TRUE(view.zoom == kMaxZoom || view.pixelsPerUnit / (1 << finer.zoom) < kTileSize ||
                TilesInView(finer).size() > kMaxTiles);
}

// The one-point area has no extent to derive a scale from, the polar one reaches past the square's
// edge, and in the 3000 by 200 widget the world's height limits the scale and leaves most of the
// width without ground.
INSTANTIATE_TEST_SUITE_P(
    Views, FitViewTest,
    ::testing::Values(
        ViewCase{"CountyInTheAlertWindow", kCounty, {536, 220}},
        ViewCase{"CountyInAMaximisedWindow", kCounty, {3800, 1800}},
        ViewCase{"TallAndNarrow", kCounty, {120, 2000}},
        ViewCase{"StationFarFromTheArea",
                 {{-97.1, 32.6}, {-97.0, 32.7}, {-96.9, 32.6}, {-90.3, 38}},
                 {536, 220}},
        ViewCase{"AreaOfOnePoint", {{-96.8, 32.8}, {-96.8, 32.8}, {-96.8, 32.8}}, {536, 220}},
        ViewCase{"NearThePole", {{-150, 84}, {-140, 89.5}, {-145, 86}}, {536, 220}},
        ViewCase{"TheWholeWorld", kWorld, {536, 220}},
        ViewCase{"WiderThanTheWorld", kWorld, {3000, 200}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TilesInView, NoneWithoutAnAreaOrRoom) {
    EXPECT_TRUE(TilesInView(FitView({}, {536, 220})).isEmpty());
    EXPECT_TRUE(TilesInView(FitView(kCounty, {0, 0})).isEmpty());
}

TEST(TilesInView, TheCentreComesFirst) {
    const MapView view = FitView(kCounty, {1200, 800});
    const QList<TilePlace> places = TilesInView(view);
    // With a single tile the check of the order below would prove nothing.
    ASSERT_GT(places.size(), 2);
    EXPECT_TRUE(places.first().rect.contains(QPointF(600, 400)));
}

struct UrlCase {
    const char* name;
    const char* urlTemplate;
    const char* url;  // for tile 4/3/6; "" for none
};

void PrintTo(const UrlCase& c, std::ostream* out) { *out << c.name; }

class TileUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(TileUrlTest, FillsAWebAddressOrGivesNone) {
    // Zoom 4, x 3 and y 6 all differ, so placeholders filled in the wrong order would show in the
    // address.
    EXPECT_EQ(TileUrl(QString::fromUtf8(GetParam().urlTemplate), {4, 3, 6}),
              QString::fromUtf8(GetParam().url));
}

// Placeholders may stand in any order, in the path or in a query, and the scheme may be in
// capitals. A missing or unknown placeholder, a scheme other than http or https, a missing host or
// a bar gives an empty address.
INSTANTIATE_TEST_SUITE_P(
    Templates, TileUrlTest,
    ::testing::Values(UrlCase{"PublicServer", "https://tile.openstreetmap.org/{z}/{x}/{y}.png",
                              "https://tile.openstreetmap.org/4/3/6.png"},
                      UrlCase{"LoopbackWithPort", "http://127.0.0.1:8123/tiles/{z}/{x}/{y}.png",
                              "http://127.0.0.1:8123/tiles/4/3/6.png"},
                      UrlCase{"OtherOrderInAQuery", "https://t.example/tile?y={y}&x={x}&z={z}",
                              "https://t.example/tile?y=6&x=3&z=4"},
                      UrlCase{"SchemeInCapitals", "HTTPS://t.example/{z}/{x}/{y}.png",
                              "HTTPS://t.example/4/3/6.png"},
                      UrlCase{"Empty", "", ""}, UrlCase{"NoY", "https://t.example/{z}/{x}.png", ""},
                      UrlCase{"PlaceholderInHost", "https://{s}.t.example/{z}/{x}/{y}.png", ""},
                      UrlCase{"NotTheWeb", "file:///srv/tiles/{z}/{x}/{y}.png", ""},
                      UrlCase{"Ftp", "ftp://t.example/{z}/{x}/{y}.png", ""},
                      UrlCase{"BarSplittingDlsArgument", "https://t.example/{z}/{x}/{y}.png|/tmp/x",
                              ""},
                      UrlCase{"NoHost", "https:///{z}/{x}/{y}.png", ""},
                      UrlCase{"NotAnAddress", "tiles {z} {x} {y}", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb::maptiles
