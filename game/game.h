// Game: owns the GameState and runs the game's procedures over the Platform.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/game_tally.h"
#include "platform/platform.h"

namespace kolpin {

class GameWatcher;
class HallOfFame;

// The procedures keep the game's own names and take no arguments beyond the
// ones the game gives them; they share the state and signal through flags.
// Their bodies live in this folder, one file for each group of rules below.
class Game {
  public:
    Game(Platform& platform, HallOfFame& hall) : platform(platform), hall(hall) {}

    GameState state;
    // What this game did, for the player's record; counted by the rules below.
    GameTally tally;
    // Told of chains and of the game's end when set; the rules run the same without one.
    GameWatcher* watcher = nullptr;

    // Board (board.cpp)
    void clear_area();
    void fill_start_rows();

    // Runs (runs.cpp)
    void check_dir(int16_t direction, int16_t row, int16_t col);
    void scan_runs();  // the scan: every occupied cell, all eight directions

    // Waves, gravity and chains (waves.cpp)
    void check_area();
    // A wave of the landing is marked: the chain grows by one (tally.chain), told at once
    // so it shows while the marks do.
    void begin_wave();
    // The tiles a wave removed, counted once it is gone.
    void count_wave_tiles(int16_t tiles);
    void delete_pair();
    void check_drop_block();

    // Stages (stages.cpp)
    void check_win();
    void delete_stage_up();

    // Drawing over the platform (display.cpp)
    bool load_picture_set(int16_t n);  // false when the strip could not be loaded
    void display_area();
    void display_status();

    // Timing (timing.cpp)
    void wait_time(const int32_t& milliseconds);
    // Adds a finished wait that began at start to the time played (tally.played_ms).
    void count_played(uint32_t start, int32_t milliseconds);

    // Piece (spawn.cpp, fall.cpp)
    void make_next_block();
    void make_block();
    void draw_block(int16_t i);
    void rotate_block();
    int16_t down_empty();
    int16_t left_side_empty();
    int16_t right_side_empty();
    void move_block();

    // Landing and game over (landing.cpp)
    void fill_area();
    // The landing's board is at rest: its chain is over.
    void end_chain();

    // Keyboard (keyboard.cpp)
    void check_keyboard();
    // What P does once it is read: the key delay starts again, and the game stands with
    // "PAUSE" in the score box until Enter.
    void pause_game();

    // Music commands (music.cpp)
    void play_music(int16_t track);
    void stop_music(int16_t track);
    void loop_music(const std::string& alias);

    // Game start, loop and window handlers that need no toolkit (game_loop.cpp)
    void Form_Load();
    void Start_Btn_Click();
    void first_data();
    bool initialize_game();  // false when the picture set could not be loaded
    void main_routine();
    void Form_Unload();

    // A game kept from an earlier run (kept_game.cpp). The state is put in place first.
    // show_kept_game draws it on the start screen as it stood, paused: board, falling piece,
    // preview, "PAUSE" and the counters; false when its picture set could not be loaded.
    bool show_kept_game();
    // Carries the shown game on from the turn after the one it was kept at, with its track.
    void resume_kept_game();
    // The game that has just ended was lost (its game-over steps ran): it is never kept.
    bool lost() const { return game_over_shown_; }
    // The game has ended with a close, Q or the end of the program, not by losing.
    bool ended_unlost() const {
        return state.quit_app == flag_true && state.stop_game == flag_true && !game_over_shown_;
    }

    Platform& platform;
    HallOfFame& hall;

  private:
    // The loop of turns and the closing steps, from the current track on.
    void run_turns();
    // The game-over steps have run in this game; first_data clears it.
    bool game_over_shown_ = false;
};

}  // namespace kolpin
