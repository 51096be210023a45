// The board at a game start: clearing it and filling the start rows.
#include <algorithm>

#include "game/game.h"

namespace kolpin {

void Game::clear_area() {
    for (int16_t row = 0; row < board_rows; ++row) {
        for (int16_t col = 0; col < board_columns; ++col) {
            state.area[col][row] = empty_cell;
        }
    }
}

void Game::fill_start_rows() {
    if (state.start_level == 0) {
        return;
    }
    // start_level + 1 complete rows on the floor, drawn row by row from the bottom.
    // Runs among them are left alone until the scan after the first landing. The top
    // row is kept on the board whatever start_level holds.
    const int top_row = std::max(0, board_rows - 1 - state.start_level);
    for (int16_t row = board_rows - 1; row >= top_row; --row) {
        for (int16_t col = 0; col < board_columns; ++col) {
            state.area[col][row] = platform.random_kind();
        }
    }
}

}  // namespace kolpin
