// The game's logo, shown beside the board: "Kolpin" in rounded, glowing strokes.
#pragma once

#include <QImage>

namespace art {

constexpr int kLogoWidth = 97;
constexpr int kLogoHeight = 105;

QImage render_logo();

}  // namespace art
