// Rendering one picture set's sprite strip: six tiles and the marked picture.
#include "strip.h"

#include <QPainter>

#include "paint_kit.h"

namespace art {

namespace {
// Cells are drawn four times larger and then reduced, which smooths edges and
// thin lines better than antialiasing at 30 pixels alone.
constexpr int kOversample = 4;
}  // namespace

QImage render_cell(KindPainter paint, int cell, int pixels) {
    const int big = pixels * kOversample;
    QImage image(big, big, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big / kCell, big / kCell);
    if (cell < 6)
        paint(p, cell);
    else
        paint_burst(p);
    p.end();
    return image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage render_strip(const PictureSet& set, int scale) {
    const int pixels = kCellPixels * scale;
    QImage strip(pixels * kCellsPerStrip, pixels, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    for (int cell = 0; cell < kCellsPerStrip; ++cell)
        p.drawImage(cell * pixels, 0, render_cell(set.paint, cell, pixels));
    return strip;
}

}  // namespace art
