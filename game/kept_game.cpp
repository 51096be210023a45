// A game kept from an earlier run: drawn on the start screen as it stood, then carried on.
#include "core/game_text.h"
#include "core/score_text.h"
#include "game/game.h"

namespace kolpin {

bool Game::show_kept_game() {
    game_over_shown_ = false;
    if (!load_picture_set(state.pic_no)) {
        return false;
    }
    display_area();
    for (int16_t i = 0; i < piece_cells; ++i) {
        platform.copy_cell(Next_Pic(i), 0, 0, int16_t(cell_pixels * state.next_block[i]));
        platform.refresh(Next_Pic(i));
        draw_block(i);
        platform.move_block_pic(i, state.block_x, int16_t(state.block_y + cell_pixels * i));
    }
    platform.set_label_text(Label::Score_lbl, platform.text(game_text::pause));
    platform.refresh(Label::Score_lbl);
    platform.set_label_text(Label::Stage_Lbl, std::to_string(state.stage));
    platform.refresh(Label::Stage_Lbl);
    platform.set_label_text(Label::Remove_lbl, std::to_string(state.removed));
    platform.refresh(Label::Remove_lbl);
    return true;
}

void Game::resume_kept_game() {
    for (const Control control :
         {Control::List1, Control::Combo1, Control::Start_Btn, Control::Check1}) {
        platform.set_enabled(control, false);
    }
    // As Enter after P: the score comes back and the next turn is the one the close cut off.
    // A game kept while P held it goes on too: the Enter that brought it back is that Enter.
    state.stop_game = flag_false;
    state.quit_app = flag_false;
    state.pause_flag = flag_false;
    game_over_shown_ = false;
    platform.set_label_text(Label::Score_lbl, score_text(state.score));
    platform.refresh(Label::Score_lbl);
    run_turns();
}

}  // namespace kolpin
