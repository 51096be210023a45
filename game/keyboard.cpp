// The keyboard poll of each turn: piece keys, pause, resume and quit, spaced by key_delay.
#include "core/game_text.h"
#include "core/score_text.h"
#include "game/game.h"

namespace kolpin {

namespace {
bool held(Platform& platform, int16_t virtual_key) {
    return (platform.key_state(virtual_key) & key_down_mask) != 0;
}
}  // namespace

void Game::check_keyboard() {
    if (state.key_count < state.key_delay) {
        state.key_count += 1.0f;
    }
    if (state.key_count < state.key_delay) {
        return;
    }

    // The piece keys act only while the game runs; Q, P and Enter always count.
    if (state.pause_flag == flag_false) {
        if (held(platform, vk::Left)) {
            state.key_count = 0.0f;
            if (left_side_empty() == flag_true) {
                state.block_x = int16_t(state.block_x - cell_pixels);
            }
        }
        if (held(platform, vk::Right)) {
            state.key_count = 0.0f;
            if (right_side_empty() == flag_true) {
                state.block_x = int16_t(state.block_x + cell_pixels);
            }
        }
        if (held(platform, vk::Up)) {
            state.key_count = 0.0f;
            rotate_block();
        }
        if (held(platform, vk::Down)) {
            state.key_count = 0.0f;
            if (down_empty() == flag_true) {
                state.block_y = int16_t(state.block_y + cell_pixels);
            } else {
                fill_area();
            }
        }
    }

    if (held(platform, vk::Q)) {
        state.key_count = 0.0f;
        stop_music(state.bgm_no);
        state.stop_game = flag_true;
        state.quit_app = flag_true;
    }
    if (held(platform, vk::P)) {
        pause_game();
    }
    // Enter leaves key_count alone, so a key held at the next poll acts at once.
    if (held(platform, vk::Return)) {
        if (state.pause_flag == flag_true) {
            state.pause_flag = flag_false;
            platform.set_label_text(Label::Score_lbl, score_text(state.score));
            platform.refresh(Label::Score_lbl);
            platform.pause_changed(false);
        }
    }
}

void Game::pause_game() {
    state.key_count = 0.0f;
    if (state.pause_flag == flag_false) {
        state.pause_flag = flag_true;
        platform.set_label_text(Label::Score_lbl, platform.text(game_text::pause));
        platform.refresh(Label::Score_lbl);
        platform.pause_changed(true);
    }
}

}  // namespace kolpin
