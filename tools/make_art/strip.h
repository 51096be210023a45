// Rendering one picture set's sprite strip: six tiles and the marked picture.
#pragma once

#include <QImage>

#include "tiles.h"

namespace art {

constexpr int kCellPixels = 30;
constexpr int kCellsPerStrip = 7;

// One cell painted at `pixels` x `pixels`: kind 0..5, or 6 for the marked picture.
QImage render_cell(KindPainter paint, int cell, int pixels);

// The strip of seven cells at `scale` times the game's cell size (210 x 30 at scale 1):
// cells 0..5 the kinds, cell 6 the marked picture. Each cell is drawn at its own size.
QImage render_strip(const PictureSet& set, int scale = 1);

}  // namespace art
