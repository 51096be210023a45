// Gravity for the falling piece and the three collision tests it and the keys use.
#include "core/cells.h"
#include "game/game.h"

namespace kolpin {

namespace {
// The test result for one examined cell; a row above the board holds nothing.
int16_t free_cell(const GameState& state, int16_t col, int16_t row) {
    if (row < 0) {
        return flag_true;
    }
    return state.area[col][row] == empty_cell ? flag_true : flag_false;
}
}  // namespace

int16_t Game::down_empty() {
    const int16_t col = cell_of(state.block_x);
    const int16_t row = int16_t(cell_of(state.block_y) + piece_cells);
    if (row > board_rows - 1) {
        return flag_false;
    }
    return free_cell(state, col, row);
}

// The side tests look beside the bottom cell only: every tile stands on a stack from
// the floor, so a free cell there has only free cells above it.
int16_t Game::left_side_empty() {
    const int16_t col = cell_of(state.block_x);
    if (col <= 0) {
        return flag_false;
    }
    return free_cell(state, int16_t(col - 1), int16_t(cell_of(state.block_y) + piece_cells - 1));
}

int16_t Game::right_side_empty() {
    const int16_t col = cell_of(state.block_x);
    if (col >= board_columns - 1) {
        return flag_false;
    }
    return free_cell(state, int16_t(col + 1), int16_t(cell_of(state.block_y) + piece_cells - 1));
}

void Game::move_block() {
    state.fall_count += 1.0f;
    if (state.fall_count > state.fall_delay) {
        state.fall_count = 0.0f;
        if (down_empty() == flag_true) {
            state.block_y = int16_t(state.block_y + cell_pixels);
        } else {
            fill_area();
        }
    }
    // Also shows the moves the keys made earlier in this turn.
    for (int16_t i = 0; i < piece_cells; ++i) {
        platform.move_block_pic(i, state.block_x, int16_t(state.block_y + cell_pixels * i));
    }
}

}  // namespace kolpin
