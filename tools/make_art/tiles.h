// The tile painters of the five picture sets and the marked picture they share.
#pragma once

#include <QPainter>

namespace art {

// Each painter draws one kind (0..5) into the 30 x 30 unit cell at the origin,
// over a cell already cleared to black.
using KindPainter = void (*)(QPainter&, int kind);

void paint_fruit(QPainter& p, int kind);
void paint_biscuit(QPainter& p, int kind);
void paint_flower(QPainter& p, int kind);
void paint_vegetable(QPainter& p, int kind);
void paint_jewelry(QPainter& p, int kind);

// The marked picture: a bright burst that fills its whole cell, the same in every set.
void paint_burst(QPainter& p);

struct PictureSet {
    const char* name;
    KindPainter paint;
};

// In the order of the game's picture-set list: sprite01.gif is the first.
inline constexpr PictureSet kPictureSets[5] = {
    {"Fruit", paint_fruit},         {"Biscuit", paint_biscuit}, {"Flower", paint_flower},
    {"Vegetable", paint_vegetable}, {"Jewelry", paint_jewelry},
};

}  // namespace art
