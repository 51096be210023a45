// The end of a piece's fall: game over, a normal landing or the stage-clear landing.
#include "core/cells.h"
#include "core/game_text.h"
#include "game/game.h"
#include "game/game_watcher.h"
#include "hall_of_fame/hall_of_fame.h"

namespace kolpin {

void Game::end_chain() {
    if (tally.chain > 0 && watcher) {
        watcher->chain_changed(0);
    }
    tally.chain = 0;
}

void Game::fill_area() {
    const int16_t col = cell_of(state.block_x);
    const int16_t top_row = cell_of(state.block_y);

    if (state.block_y < 0 && state.stage_up == flag_false) {
        // The Down key can end the game and gravity try again in the same turn; the
        // message and the Hall of Fame entry belong to the game once. stop_game cannot
        // serve as the guard: a close of the window sets it too, and a game lost after
        // a close still shows its message and offers its entry.
        if (game_over_shown_) {
            return;
        }
        game_over_shown_ = true;
        tally.lost = true;
        platform.play_sound(Sound::game_lost, 0, 0);
        std::string message = platform.text(game_text::lost);
        if (watcher) {
            if (const std::string note = watcher->lost_note(state, tally); !note.empty()) {
                message += "\n\n" + note;
            }
        }
        platform.message_box(message, MessageButtons::Ok, "");
        state.stop_game = flag_true;
        hall.enter_hof(state.score);
        return;
    }

    ++tally.pieces_landed;
    tally.chain = 0;
    if (state.stage_up == flag_false) {
        for (int16_t i = 0; i < piece_cells; ++i) {
            platform.move_block_pic(i, state.block_x, hidden_top);
            state.area[col][top_row + i] = state.block[i];
        }
        platform.play_sound(Sound::landing, 0, 0);
        check_area();
        end_chain();
        check_win();
        make_block();
        display_status();
        return;
    }

    state.stage_up = flag_false;
    platform.play_sound(Sound::landing, 0, 0);
    // On the floor there is no tile beneath to sweep; the next piece takes over the boxes.
    if (top_row + piece_cells - 1 != board_rows - 1) {
        for (int16_t i = 0; i < piece_cells; ++i) {
            platform.move_block_pic(i, state.block_x, hidden_top);
        }
        delete_stage_up();
        // The sweep is the first wave of the landing; the chain it sets off follows it.
        begin_wave();
        display_area();
        wait_time(wave_wait_ms);
        const int16_t removed_before = state.removed;
        delete_pair();
        const int16_t swept = int16_t(state.removed - removed_before);
        platform.play_sound(Sound::sweep, swept, 0);
        ++tally.sweeps;
        tally.sweep_tiles += swept;
        count_wave_tiles(swept);
        check_drop_block();
        check_area();
        end_chain();
    }
    stop_music(state.bgm_no);
    state.bgm_no = int16_t(state.bgm_no + 1);
    if (state.bgm_no > music_tracks) {
        state.bgm_no = 1;
    }
    play_music(state.bgm_no);
    if (state.rolling == flag_true) {
        state.pic_no = int16_t(state.pic_no + 1);
        if (state.pic_no > picture_sets) {
            state.pic_no = 1;
        }
        // A strip that cannot be loaded has been reported; the old one stays in use.
        load_picture_set(state.pic_no);
        display_area();
    }
    make_block();
    display_status();
}

}  // namespace kolpin
