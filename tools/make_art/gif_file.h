// Writing a picture as a GIF with one fixed palette and no transparency.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace art {

// A region of the picture and how many palette entries it gets.
struct PaletteShare {
    QRect area;
    int colours;
};

// Quantises each share of `image` to its own colours (at most 256 in all) and
// writes the picture to `path`. A region quantised on its own comes out the same
// whatever else is in the picture. The bytes depend only on the pixels: no
// timestamp, no comment, no transparent index. Returns an empty string, or a
// message saying what failed.
QString write_gif(const QImage& image, const QList<PaletteShare>& shares, const QString& path);

}  // namespace art
