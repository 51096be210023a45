// Board cells of a pixel position, and where the falling piece's boxes go out of sight.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/platform.h"

namespace kolpin {

// Floor toward minus infinity, so -60 is row -2: rows above the board are negative.
inline int16_t cell_of(int16_t pixels) {
    return int16_t(std::floor(pixels / double(cell_pixels)));
}

// Top of a Block_pic wholly above the board, where the board clips it away.
constexpr int16_t hidden_top = -30;

}  // namespace kolpin
