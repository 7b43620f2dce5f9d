/*
 * Checks that the program's built-in pictures load, have the sizes the interface needs and are
 * really drawn, not just blank. The icons run through one parameterized test by way of a table of
 * the functions that make them. The tray pair, the credit picture and the link pointer have tests
 * of their own, and HasVisiblePixels tells a drawn picture from an empty one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "Artwork.h"

namespace {

struct IconCase {
    const char* name;
    // Holds the function rather than a finished icon, so the drawing happens inside the test;
    // QPixmap needs an application object.
    QIcon (*make)();
};

// One pixel that is not fully transparent is enough. An image without pixels gives false.
bool HasVisiblePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

class ArtworkIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(ArtworkIconTest, CarriesADrawnPixmapForEverySizeFrom16To64) {
    const QIcon icon = GetParam().make();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 20, 22, 24, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    for (const int size : {16, 64}) {
        const QPixmap pixmap = icon.pixmap(size);
        ASSERT_FALSE(pixmap.isNull()) << size;
        // QIcon may hand back a smaller pixmap than the one asked for, so the size is compared as
        // well.
        EXPECT_EQ(pixmap.size(), QSize(size, size));
        EXPECT_TRUE(HasVisiblePixels(pixmap.toImage())) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(AllIcons, ArtworkIconTest,
                         ::testing::Values(IconCase{"TrayNormal", sb::artwork::TrayNormalIcon},
                                           IconCase{"TrayAlert", sb::artwork::TrayAlertIcon},
                                           IconCase{"Program", sb::artwork::ProgramIcon},
                                           IconCase{"Station", sb::artwork::StationIcon},
                                           IconCase{"FeedSource", sb::artwork::FeedSourceIcon},
                                           IconCase{"CustomSource", sb::artwork::CustomSourceIcon},
                                           IconCase{"Location", sb::artwork::LocationIcon}),
                         [](const ::testing::TestParamInfo<IconCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(Artwork, AlertTrayIconLooksDifferentFromTheNormalOne) {
    const QImage normal = sb::artwork::TrayNormalIcon().pixmap(16).toImage();
    const QImage alert = sb::artwork::TrayAlertIcon().pixmap(16).toImage();
    EXPECT_NE(normal, alert);
}

// Words in a picture stay English in every language: the About box writes the service's
// name beside it instead.
TEST(Artwork, CreditPictureIs25By25DrawnAndWithoutText) {
    const QPixmap credit = sb::artwork::CreditPicture();
    ASSERT_FALSE(credit.isNull());
    EXPECT_EQ(credit.size(), QSize(25, 25));
    EXPECT_TRUE(HasVisiblePixels(credit.toImage()));
    // Pixels cannot tell letters from shapes, so the SVG source is searched. The tag is left open
    // to match it with attributes too.
    QFile source(QStringLiteral(SB_ICON_SOURCE_DIR "/credit.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_FALSE(source.readAll().contains("<text"));
}

TEST(Artwork, LinkPointerIs32PxWithItsHotspotOnTheHand) {
    const QCursor pointer = sb::artwork::LinkPointer();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
    const QImage hand = pointer.pixmap().toImage();
    ASSERT_EQ(hand.size(), QSize(32, 32));
    const QPoint hotspot = pointer.hotSpot();
    EXPECT_GT(qAlpha(hand.pixel(hotspot)), 0) << hotspot.x() << "," << hotspot.y();
    // The corner has to be clear, so a picture filled from edge to edge would fail here even with
    // a painted hotspot.
    EXPECT_EQ(qAlpha(hand.pixel(0, 0)), 0);
}

}  // namespace
