// Runs of three or more tiles of one kind: testing one cell in one direction, and the scan.
#include "game/game.h"

namespace kolpin {

namespace {

struct Step {
    int16_t col;
    int16_t row;
};

// Indexed by direction 1..8; the pairs 1-2, 3-4, 5-8 and 6-7 are the two senses of one line.
constexpr Step direction_steps[9] = {
    {0, 0},    // unused
    {-1, 0},   // 1 left
    {1, 0},    // 2 right
    {0, -1},   // 3 up
    {0, 1},    // 4 down
    {1, -1},   // 5 up and right
    {-1, -1},  // 6 up and left
    {1, 1},    // 7 down and right
    {-1, 1},   // 8 down and left
};

bool on_board(int col, int row) {
    return col >= 0 && col < board_columns && row >= 0 && row < board_rows;
}

// A marked tile keeps its kind; an empty cell has kind -1, which matches no tile.
int16_t kind_of(int16_t code) {
    return code >= marked_offset ? int16_t(code - marked_offset) : code;
}

}  // namespace

void Game::check_dir(int16_t direction, int16_t row, int16_t col) {
    if (direction < 1 || direction > 8) {
        return;
    }
    const Step step = direction_steps[direction];
    const int16_t kind = kind_of(state.area[col][row]);

    // A cell of another kind at distance 1 does not stop the count, so a run is
    // declared only when both neighbours lie on the board and share the kind.
    int count = 1;
    for (int d = 1; d <= 2; ++d) {
        const int c = col + d * step.col;
        const int r = row + d * step.row;
        if (!on_board(c, r)) {
            break;
        }
        if (kind_of(state.area[c][r]) == kind) {
            ++count;
        }
    }
    if (count != 3) {
        return;
    }
    state.matched = flag_true;

    // Walk past distance 2 to the end of the run; the origin itself is left to the
    // calls that reach it from the other end.
    int c = col + step.col;
    int r = row + step.row;
    while (on_board(c, r) && kind_of(state.area[c][r]) == kind) {
        state.area[c][r] = int16_t(kind + marked_offset);
        c += step.col;
        r += step.row;
    }
}

void Game::scan_runs() {
    // Marks keep every cell's kind, so the order of the scan does not change what it finds.
    for (int16_t row = board_rows - 1; row >= 0; --row) {
        for (int16_t col = board_columns - 1; col >= 0; --col) {
            if (state.area[col][row] == empty_cell) {
                continue;
            }
            for (int16_t direction = 1; direction <= 8; ++direction) {
                check_dir(direction, row, col);
            }
        }
    }
}

}  // namespace kolpin
