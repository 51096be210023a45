// Game start and the game loop, with the window handlers that need no toolkit.
#include "core/cells.h"
#include "core/game_text.h"
#include "core/score_text.h"
#include "game/game.h"
#include "game/game_watcher.h"
#include "hall_of_fame/hall_of_fame.h"

namespace kolpin {

namespace {
constexpr Control start_controls[] = {Control::Start_Btn, Control::List1, Control::Combo1,
                                      Control::Check1};

void enable_start_controls(Platform& platform) {
    for (const Control control : start_controls) {
        platform.set_enabled(control, true);
    }
}
}  // namespace

void Game::Form_Load() {
    for (const char* name : game_text::picture_sets) {
        platform.add_list_item(Control::List1, platform.text(name));
    }
    platform.set_list_index(Control::List1, 0);
    for (int level = 1; level <= start_levels; ++level) {
        platform.add_list_item(Control::Combo1, game_text::fill_in(platform.text(game_text::level),
                                                                   std::to_string(level)));
    }
    platform.set_list_index(Control::Combo1, 0);
    hall.Open_File();
}

void Game::Start_Btn_Click() {
    first_data();
    state.pic_no = int16_t(platform.list_index(Control::List1) + 1);
    state.start_level = platform.list_index(Control::Combo1);
    platform.set_enabled(Control::List1, false);
    platform.set_enabled(Control::Combo1, false);
    platform.set_enabled(Control::Start_Btn, false);
    tally.picture_set = state.pic_no;
    state.rolling = platform.check_value() == 1 ? flag_true : flag_false;
    platform.set_enabled(Control::Check1, false);
    if (!initialize_game()) {
        // The picture set could not be loaded and the player has been told; without
        // tiles there is no game, so the options are offered again.
        enable_start_controls(platform);
        return;
    }
    main_routine();
}

void Game::first_data() {
    state.pic_no = 1;
    state.fall_delay = start_fall_delay;
    state.key_delay = start_key_delay;
    state.removed = 0;
    platform.set_label_text(Label::Remove_lbl, std::to_string(state.removed));
    platform.refresh(Label::Remove_lbl);
    state.score = 0.0f;
    platform.set_label_text(Label::Score_lbl, score_text(state.score));
    platform.refresh(Label::Score_lbl);
    state.stage = 1;
    platform.set_label_text(Label::Stage_Lbl, std::to_string(state.stage));
    platform.refresh(Label::Stage_Lbl);
    state.stop_game = flag_false;
    state.stage_up = flag_false;
    state.quit_app = flag_false;
    game_over_shown_ = false;
    tally = GameTally{};
}

bool Game::initialize_game() {
    if (!load_picture_set(state.pic_no)) {
        return false;
    }
    platform.clear_surface(Picture::Area_Pic);
    clear_area();
    if (state.start_level != 0) {
        fill_start_rows();
        // The product is a 16-bit integer, subtracted from the float.
        state.fall_delay -= int16_t((state.start_level - 1) * fall_delay_step);
    }
    display_area();
    make_next_block();
    make_block();
    return true;
}

void Game::main_routine() {
    state.bgm_no = state.stage;
    run_turns();
}

void Game::run_turns() {
    play_music(state.bgm_no);
    // The flag is tested after the turn: a turn always runs to its end.
    do {
        wait_time(turn_wait_ms);
        check_keyboard();
        if (state.pause_flag == flag_false) {
            move_block();
        }
        // Built afresh each turn, so a track changed during the turn is followed at once.
        loop_music("BGM" + std::to_string(state.bgm_no));
    } while (state.stop_game != flag_true);

    if (watcher) {
        watcher->game_ended(state, tally);
    }

    stop_music(state.bgm_no);
    platform.clear_surface(Picture::Area_Pic);
    for (int16_t i = 0; i < piece_cells; ++i) {
        platform.move_block_pic(i, state.block_x, hidden_top);
        platform.clear_surface(Next_Pic(i));
    }
    platform.set_label_text(Label::Score_lbl, "");
    platform.set_label_text(Label::Remove_lbl, "");
    platform.set_label_text(Label::Stage_Lbl, "");
    if (state.quit_app == flag_true) {
        platform.end_program();
        return;
    }
    enable_start_controls(platform);
}

void Game::Form_Unload() {
    stop_music(state.bgm_no);
    state.stop_game = flag_true;
    state.quit_app = flag_true;
}

}  // namespace kolpin
