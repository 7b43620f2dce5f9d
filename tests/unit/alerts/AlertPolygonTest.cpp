// The warned area's text as the feed gives it, read into a closed, bounded ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "alerts/AlertPolygon.h"

namespace sb::alertpolygon {
namespace {

// A circle of `count` distinct points about Dallas, not closed.
QString Circle(int count) {
    QStringList pairs;
    // Stops one step short of the full turn, so the first point is not repeated at the end and
    // closing the ring is left to the reader.
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        // The text gives latitude before longitude. Six decimals keep neighbours distinct even at
        // 100000 points, where a step along the circle is about 0.0000126 degrees.
        pairs << QString("%1,%2")
                     .arg(32.8 + 0.2 * std::sin(angle), 0, 'f', 6)
                     .arg(-96.8 + 0.2 * std::cos(angle), 0, 'f', 6);
    }
    return pairs.join(' ');
}

struct ReadCase {
    const char* name;
    QString text;
    qsizetype points;  // of the ring read, closing point included; 0: no area; kThinned
};
// More than half the limit and within it: the ring was thinned, not cut short.
constexpr qsizetype kThinned = -1;

class ReadPolygonTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPolygonTable, GivesAClosedRingOrNone) {
    const QList<QPointF> ring = ReadPolygon(GetParam().text);
    // The exact size of a thinned ring is left open; only its bounds are held.
    if (GetParam().points == kThinned) {
        EXPECT_GT(ring.size(), kMaxPoints / 2);
        EXPECT_LE(ring.size(), kMaxPoints);
    } else {
        ASSERT_EQ(ring.size(), GetParam().points);
    }
    // An empty ring is the answer for "no area" and has no first or last point to compare.
    if (!ring.isEmpty()) {
        EXPECT_EQ(ring.first(), ring.last()) << "closed";
    }
}

// Counts include the closing point: four open corners give 5, and kMaxPoints - 1 distinct points
// just fit the limit once closed. One bad pair voids the whole area instead of being skipped. Four
// pairs that name only two distinct points enclose nothing and give 0.
INSTANTIATE_TEST_SUITE_P(
    Areas, ReadPolygonTable,
    ::testing::Values(
        ReadCase{"Closed", "32.7,-97.0 32.9,-97.0 32.9,-96.6 32.7,-96.6 32.7,-97.0", 5},
        ReadCase{"NotClosedIsClosed", "32.7,-97.0 32.9,-97.0 32.9,-96.6 32.7,-96.6", 5},
        ReadCase{"SelfIntersectingKeptAsSent", "32.7,-97.0 32.9,-96.6 32.9,-97.0 32.7,-96.6", 5},
        ReadCase{"OnTheEdgesOfTheGlobe", "-90,-180 90,-180 90,180", 4},
        ReadCase{"BlankRunsBetweenPoints", "  32.7,-97.0   32.9,-97.0 32.9,-96.6 ", 4},
        ReadCase{"ExactlyTheLimit", Circle(int(kMaxPoints) - 1), kMaxPoints},
        ReadCase{"HugeIsThinned", Circle(100000), kThinned},
        ReadCase{"LatitudeOffTheGlobe", "32.7,-97.0 91,-97.0 32.9,-96.6", 0},
        ReadCase{"LongitudeOffTheGlobe", "32.7,-97.0 32.9,-197.0 32.9,-96.6", 0},
        ReadCase{"NotANumber", "32.7,-97.0 nan,-97.0 32.9,-96.6", 0},
        ReadCase{"Infinite", "32.7,-97.0 inf,-97.0 32.9,-96.6", 0},
        ReadCase{"PairWithoutComma", "32.7,-97.0 32.9 -97.0 32.9,-96.6", 0},
        ReadCase{"TwoDistinctPoints", "32.7,-97.0 32.9,-97.0 32.7,-97.0 32.9,-97.0", 0},
        ReadCase{"Empty", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AlertPolygon, AThinnedRingKeepsItsSpreadAlongTheOutline) {
    const QList<QPointF> ring = ReadPolygon(Circle(100000));
    ASSERT_FALSE(ring.isEmpty());
    // Each bound starts beyond or at the far side of the values expected here, with x as longitude
    // and y as latitude. Zero works for west and north only because longitudes about Dallas are
    // negative and latitudes positive.
    double west = 0, east = -180, south = 90, north = 0;
    for (const QPointF& p : ring) {
        west = std::min(west, p.x());
        east = std::max(east, p.x());
        south = std::min(south, p.y());
        north = std::max(north, p.y());
    }
    // The circle is centred on 32.8, -96.8 with radius 0.2, hence -97.0 to -96.6 and 32.6 to 33.0.
    // Keeping just the first points would leave a short arc at the east side and miss the west and
    // south bounds.
    EXPECT_NEAR(west, -97.0, 0.001);
    EXPECT_NEAR(east, -96.6, 0.001);
    EXPECT_NEAR(south, 32.6, 0.001);
    EXPECT_NEAR(north, 33.0, 0.001);
}

TEST(AlertPolygon, TheStoredTextReadsBackAsTheSameRing) {
    const QString stored = BoundedPolygonText(Circle(5000));
    const QList<QPointF> ring = ReadPolygon(stored);
    EXPECT_LE(ring.size(), kMaxPoints);
    EXPECT_EQ(ReadPolygon(stored), ring);
    // Text that has been bounded once must pass through unchanged, or an area would drift each
    // time it was stored again.
    EXPECT_EQ(BoundedPolygonText(stored), stored) << "bounding again changes nothing";
    // Latitude 95 is off the globe, so the text to store is empty, just as ReadPolygon gives no
    // ring.
    EXPECT_EQ(BoundedPolygonText("32.7,-97.0 95,-97.0 32.9,-96.6"), "");
}

}  // namespace
}  // namespace sb::alertpolygon
