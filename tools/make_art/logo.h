// The game's logo, shown beside the board: "Kolpin" in rounded, glowing strokes.
#pragma once

#include <QImage>

namespace art {

constexpr int kLogoWidth = 97;
constexpr int kLogoHeight = 105;

// The logo at `scale` times its size on the window, drawn at that size.
QImage render_logo(int scale = 1);

}  // namespace art
