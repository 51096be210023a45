// Waves of removal: scoring the marked tiles, letting tiles fall, and chains until the board rests.
#include "game/game.h"
#include "game/game_watcher.h"

namespace kolpin {

void Game::check_area() {
    int16_t wave = 0;
    do {
        state.dropped = flag_false;
        state.matched = flag_false;
        scan_runs();
        if (state.matched == flag_true) {
            begin_wave();
            // The marked tiles stay on screen for half a second before they go.
            display_area();
            wait_time(wave_wait_ms);
            const int16_t removed_before = state.removed;
            delete_pair();
            ++wave;
            count_wave_tiles(int16_t(state.removed - removed_before));
            platform.play_sound(Sound::wave, int16_t(state.removed - removed_before), wave);
            check_drop_block();
        }
        display_area();
        // Removal alone cannot form a new run; only a fall can.
    } while (state.dropped != flag_false);
}

void Game::count_wave_tiles(int16_t tiles) {
    tally.tiles_removed += tiles;
    if (tiles > tally.biggest_wave) {
        tally.biggest_wave = tiles;
    }
}

void Game::begin_wave() {
    tally.chain = int16_t(tally.chain + 1);
    if (tally.chain > tally.longest_chain) {
        tally.longest_chain = tally.chain;
    }
    if (watcher) {
        watcher->chain_changed(tally.chain);
    }
}

void Game::delete_pair() {
    int16_t n = 0;
    for (int16_t row = board_rows - 1; row >= 0; --row) {
        for (int16_t col = board_columns - 1; col >= 0; --col) {
            if (is_marked(state.area[col][row])) {
                state.area[col][row] = empty_cell;
                ++n;
            }
        }
    }
    state.score = float(double(state.score) + wave_points(n));
    state.removed = int16_t(state.removed + n);
}

void Game::check_drop_block() {
    // Rows are visited from the top, so a tile that has just moved into row i + 1
    // is tested again there and keeps falling until it rests.
    for (int16_t i = 0; i <= board_rows - 2; ++i) {
        for (int16_t j = 0; j < board_columns; ++j) {
            if (state.area[j][i] != empty_cell && state.area[j][i + 1] == empty_cell) {
                for (int16_t b = int16_t(i + 1); b >= 1; --b) {
                    state.area[j][b] = state.area[j][b - 1];
                    state.dropped = flag_true;
                }
                state.area[j][0] = empty_cell;
            }
        }
    }
}

}  // namespace kolpin
