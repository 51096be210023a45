// GameState: every field of the running game, in the order the main window holds them.
#pragma once

#include <cstdint>

namespace kolpin {

constexpr int16_t board_columns = 10;
constexpr int16_t board_rows = 15;

// Cell codes of the board.
constexpr int16_t empty_cell = -1;
constexpr int16_t marked_offset = 10;      // a marked tile holds its kind + 10
constexpr int16_t stage_clear_cell = 100;  // a cell of the stage-clear piece; never in the board

// A tile holds its kind 0..5; every code above that shows the marked picture.
constexpr int16_t last_kind = 5;
inline bool is_tile(int16_t code) {
    return code >= 0 && code <= last_kind;
}
inline bool is_marked(int16_t code) {
    return code > last_kind;
}

// Music tracks 1..4 and picture sets 1..5 follow one another in a ring.
constexpr int16_t music_tracks = 4;
constexpr int16_t picture_sets = 5;

// The falling piece: three cells in a column, index 0 on top.
constexpr int16_t piece_cells = 3;
// Where each piece appears, in board pixels: column 5, its top cell two rows above the board.
constexpr int16_t spawn_x = 150;
constexpr int16_t spawn_y = -60;

// The pace, in loop turns: the fall delay at the first level, what each level above it and
// each stage takes off, and the least it comes to; the turns from one key action to the next.
constexpr float start_fall_delay = 100.0f;
constexpr int16_t fall_delay_step = 10;
constexpr float least_fall_delay = 5.0f;
constexpr float start_key_delay = 8.0f;

// Waits, in milliseconds: one loop turn, and how long the marked tiles of a wave stay shown.
constexpr int32_t turn_wait_ms = 10;
constexpr int32_t wave_wait_ms = 500;

// The fewest tiles of one kind in a line that make a run.
constexpr int16_t shortest_run = 3;
// What one wave of removal scores for its n tiles: 10 n^2, formed in double, so that it is
// rounded once into the float score. The rules and every text that tells the scoring use it.
constexpr int16_t wave_points_factor = 10;
constexpr double wave_points(int n) {
    return double(wave_points_factor) * double(n) * double(n);
}

// Tiles removed for each stage.
constexpr int16_t tiles_per_stage = 100;
// The start levels offered, "Level 1" to "Level 6".
constexpr int16_t start_levels = 6;

// The eight directions check_dir looks in, by the game's numbers. The pairs left-right,
// up-down, up_right-down_left and up_left-down_right are the two senses of one line.
enum class Direction : int16_t {
    left = 1,
    right = 2,
    up = 3,
    down = 4,
    up_right = 5,
    up_left = 6,
    down_right = 7,
    down_left = 8,
};
constexpr Direction all_directions[] = {
    Direction::left,     Direction::right,   Direction::up,         Direction::down,
    Direction::up_right, Direction::up_left, Direction::down_right, Direction::down_left};

// Flags hold exactly these two values.
constexpr int16_t flag_true = -1;
constexpr int16_t flag_false = 0;

struct GameState {
    int16_t stop_game = 0;
    int16_t quit_app = 0;
    int16_t pause_flag = 0;
    int16_t stage_up = 0;
    int16_t area[board_columns][board_rows] = {};  // addressed (column, row); row 0 at the top
    float score = 0.0f;
    int16_t stage = 0;
    int16_t bgm_no = 0;
    int16_t pic_no = 0;
    int16_t start_level = 0;
    int16_t removed = 0;
    int16_t dropped = 0;
    int16_t matched = 0;
    int16_t rolling = 0;
    int16_t block_x = 0;  // board pixels, left edge of the falling piece
    int16_t block_y = 0;  // board pixels, top edge of its top cell; negative above the board
    int16_t block[piece_cells] = {};       // index 0 is the top cell
    int16_t next_block[piece_cells] = {};  // index 0 is the top cell
    float fall_count = 0.0f;               // loop turns
    float fall_delay = 0.0f;               // loop turns
    float key_count = 0.0f;                // loop turns
    float key_delay = 0.0f;                // loop turns
};

}  // namespace kolpin
