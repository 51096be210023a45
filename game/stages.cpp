// Stage progression every hundred removed tiles, and the sweep of the stage-clear piece.
#include "core/cells.h"
#include "game/game.h"

namespace kolpin {

void Game::check_win() {
    if (state.removed < tiles_per_stage) {
        return;
    }
    // At most one stage-up per call; a surplus of a stage or more waits for the next landing.
    state.removed = int16_t(state.removed - tiles_per_stage);
    state.stage = int16_t(state.stage + 1);
    tally.stage_reached = state.stage;
    state.stage_up = flag_true;
    platform.play_sound(Sound::stage_up, 0, 0);
    state.fall_delay = state.fall_delay - float(fall_delay_step);
    if (state.fall_delay < least_fall_delay) {
        state.fall_delay = least_fall_delay;
    }
}

void Game::delete_stage_up() {
    // The cell directly below the piece's bottom cell.
    const int col = cell_of(state.block_x);
    const int row = cell_of(state.block_y) + piece_cells;
    // The caller sweeps only a piece resting on a tile. Anything else (the floor, an
    // empty cell, a cell off the board) would sweep empty cells or read off the board,
    // so it sweeps nothing.
    if (col < 0 || col >= board_columns || row < 0 || row >= board_rows) {
        return;
    }
    const int16_t c = state.area[col][row];
    if (!is_tile(c)) {
        return;
    }
    for (int16_t r = board_rows - 1; r >= 0; --r) {
        for (int16_t k = board_columns - 1; k >= 0; --k) {
            if (state.area[k][r] == c) {
                state.area[k][r] = marked_offset;
            }
        }
    }
}

}  // namespace kolpin
