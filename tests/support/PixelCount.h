#pragma once
#include <QColor>
#include <QImage>
#include <cstdlib>

namespace sb::test {

// Pixels close to `colour`: antialiasing blends the edges, the inside of a shape is exact.
inline int PixelsNear(const QImage& image, const QColor& colour, int tolerance = 12) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    return count;
}

}  // namespace sb::test
