// Comparing pictures made at two sizes: the mean difference of two pictures of one size.
#pragma once

#include <QImage>
#include <cstdlib>

namespace kolpin::test {

// Mean absolute difference per colour channel between two pictures of one size, 0..255.
inline double picture_difference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (a.width() * a.height() * 3);
}

}  // namespace kolpin::test
