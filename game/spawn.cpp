// Spawning the falling piece and its preview, painting its cells and cycling its kinds.
#include "game/game.h"

namespace kolpin {

void Game::make_next_block() {
    for (int16_t i = 0; i < piece_cells; ++i) {
        state.next_block[i] = platform.random_kind();
        platform.copy_cell(Next_Pic(i), 0, 0, int16_t(cell_pixels * state.next_block[i]));
        platform.refresh(Next_Pic(i));
    }
}

void Game::make_block() {
    state.block_x = spawn_x;
    state.block_y = spawn_y;
    if (state.stage_up == flag_false) {
        for (int16_t i = 0; i < piece_cells; ++i) {
            state.block[i] = state.next_block[i];
            draw_block(i);
        }
        make_next_block();
    } else {
        // The stage-clear piece; the preview keeps showing the piece that follows it.
        for (int16_t i = 0; i < piece_cells; ++i) {
            state.block[i] = stage_clear_cell;
            draw_block(i);
        }
    }
    state.fall_count = 0.0f;
    for (int16_t i = 0; i < piece_cells; ++i) {
        platform.move_block_pic(i, state.block_x, int16_t(state.block_y + cell_pixels * i));
    }
}

void Game::draw_block(int16_t i) {
    const int16_t source_x = state.block[i] == stage_clear_cell
                                 ? marked_picture_x
                                 : int16_t(cell_pixels * state.block[i]);
    platform.copy_cell(Block_pic(i), 0, 0, source_x);
    platform.refresh(Block_pic(i));
}

void Game::rotate_block() {
    // The bottom kind goes to the top; no cell moves, so no test of the board is needed.
    const int16_t bottom = state.block[piece_cells - 1];
    for (int16_t i = piece_cells - 1; i > 0; --i) {
        state.block[i] = state.block[i - 1];
    }
    state.block[0] = bottom;
    for (int16_t i = 0; i < piece_cells; ++i) {
        draw_block(i);
    }
}

}  // namespace kolpin
