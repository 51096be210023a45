// Drawing over the platform: the picture set, the whole board and the three counters.
#include "core/game_text.h"
#include "core/score_text.h"
#include "game/game.h"

namespace kolpin {

bool Game::load_picture_set(int16_t n) {
    const std::string path =
        platform.program_folder() + "/Images/sprite0" + std::to_string(n) + ".gif";
    if (!platform.load_picture(path)) {
        // Sprite_Pic keeps the strip it held; the caller decides whether the game can go on.
        platform.message_box(game_text::fill_in(platform.text(game_text::picture_unreadable), path),
                             MessageButtons::Ok, "");
        return false;
    }
    return true;
}

void Game::display_area() {
    // The whole board is rebuilt in the persistent image and shown with one refresh,
    // so a half-drawn board is never seen.
    platform.clear_surface(Picture::Area_Pic);
    for (int16_t col = 0; col < board_columns; ++col) {
        for (int16_t row = 0; row < board_rows; ++row) {
            const int16_t c = state.area[col][row];
            const int16_t x = int16_t(col * cell_pixels);
            const int16_t y = int16_t(row * cell_pixels);
            if (is_tile(c)) {
                platform.copy_cell(Picture::Area_Pic, x, y, int16_t(c * cell_pixels));
            } else if (is_marked(c)) {
                platform.copy_cell(Picture::Area_Pic, x, y, marked_picture_x);
            }
        }
    }
    platform.refresh(Picture::Area_Pic);
}

void Game::display_status() {
    // Each label is refreshed at once: no events are served until the next wait. A pause
    // that came from outside the keyboard during the landing (the focus lost while tiles
    // flashed) keeps "PAUSE" in the box; the keys can only pause between landings.
    platform.set_label_text(Label::Score_lbl, state.pause_flag == flag_true
                                                  ? platform.text(game_text::pause)
                                                  : score_text(state.score));
    platform.refresh(Label::Score_lbl);
    platform.set_label_text(Label::Stage_Lbl, std::to_string(state.stage));
    platform.refresh(Label::Stage_Lbl);
    platform.set_label_text(Label::Remove_lbl, std::to_string(state.removed));
    platform.refresh(Label::Remove_lbl);
}

}  // namespace kolpin
