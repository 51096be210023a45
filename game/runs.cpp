// Runs of three or more tiles of one kind: testing one cell in one direction, and the scan.
#include <iterator>

#include "game/game.h"

namespace kolpin {

namespace {

struct Step {
    int16_t col;
    int16_t row;
};

// One step in each direction, in the order of the game's numbers.
constexpr Step direction_steps[] = {
    {-1, 0},   // left
    {1, 0},    // right
    {0, -1},   // up
    {0, 1},    // down
    {1, -1},   // up and right
    {-1, -1},  // up and left
    {1, 1},    // down and right
    {-1, 1},   // down and left
};
static_assert(std::size(direction_steps) == std::size(all_directions));

bool on_board(int col, int row) {
    return col >= 0 && col < board_columns && row >= 0 && row < board_rows;
}

// A marked tile keeps its kind; an empty cell has kind -1, which matches no tile.
int16_t kind_of(int16_t code) {
    return code >= marked_offset ? int16_t(code - marked_offset) : code;
}

}  // namespace

void Game::check_dir(int16_t direction, int16_t row, int16_t col) {
    const int16_t first = int16_t(all_directions[0]);
    if (direction < first || direction >= first + int16_t(std::size(direction_steps))) {
        return;
    }
    const Step step = direction_steps[direction - first];
    const int16_t kind = kind_of(state.area[col][row]);

    // A cell of another kind at distance 1 does not stop the count, so a run is
    // declared only when both neighbours lie on the board and share the kind.
    int count = 1;
    for (int d = 1; d < shortest_run; ++d) {
        const int c = col + d * step.col;
        const int r = row + d * step.row;
        if (!on_board(c, r)) {
            break;
        }
        if (kind_of(state.area[c][r]) == kind) {
            ++count;
        }
    }
    if (count != shortest_run) {
        return;
    }
    state.matched = flag_true;

    // Walk on to the end of the run; the origin itself is left to the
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
            for (const Direction direction : all_directions) {
                check_dir(int16_t(direction), row, col);
            }
        }
    }
}

}  // namespace kolpin
