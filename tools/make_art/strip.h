// Rendering one picture set's sprite strip: six tiles and the marked picture.
#pragma once

#include <QImage>

#include "tiles.h"

namespace art {

constexpr int kCellPixels = 30;
constexpr int kCellsPerStrip = 7;

// One cell painted at `pixels` x `pixels`: kind 0..5, or 6 for the marked picture.
QImage render_cell(KindPainter paint, int cell, int pixels);

// The 210 x 30 strip: cells 0..5 the kinds, cell 6 the marked picture.
QImage render_strip(const PictureSet& set);

}  // namespace art
