// Boards as text for tests.
#include "tests/support/board_text.h"

#include <sstream>
#include <stdexcept>

namespace kolpin::test {

namespace {
// Turns a game state's cells into text and back, so that tests can write boards as rows of
// characters. code_of and char_of convert a single cell; set_board and board_text run them over
// the whole area, going between text order, row then column, and area order, column then row.
// board_is compares in text form and prints both boards on a mismatch, while board_is_settled
// reads the codes directly.
int16_t code_of(char c) {
    if (c == '.')
        return empty_cell;
    if (c >= '0' && c <= '5')
        return int16_t(c - '0');
    if (c >= 'a' && c <= 'f')
        return int16_t(marked_offset + (c - 'a'));
    if (c == '#')
        return stage_clear_cell;
    throw std::invalid_argument(std::string("not a board character: ") + c);
}

// Codes with no character of their own become '?', so a failure message can still show them;
// code_of rejects '?', so such text cannot be loaded again.
char char_of(int16_t code) {
    if (code == empty_cell)
        return '.';
    if (is_tile(code))
        return char('0' + code);
    if (code >= 10 && code <= 15)
        return char('a' + (code - 10));
    if (code == stage_clear_cell)
        return '#';
    return '?';
}
}  // namespace

// Rows are checked as they are reached, so a throw on a later row leaves the earlier ones already
// written to state.
void set_board(GameState& state, const BoardRows& rows) {
    if (rows.size() != size_t(board_rows))
        throw std::invalid_argument("a board has 15 rows");
    for (int row = 0; row < board_rows; ++row) {
        if (rows[row].size() != size_t(board_columns))
            throw std::invalid_argument("a board row has 10 cells: " + rows[row]);
        for (int col = 0; col < board_columns; ++col)
            state.area[col][row] = code_of(rows[row][col]);
    }
}

BoardRows board_text(const GameState& state) {
    BoardRows rows;
    for (int row = 0; row < board_rows; ++row) {
        std::string line;
        for (int col = 0; col < board_columns; ++col) line += char_of(state.area[col][row]);
        rows.push_back(line);
    }
    return rows;
}

::testing::AssertionResult board_is(const GameState& state, const BoardRows& expected) {
    const BoardRows actual = board_text(state);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "\n  expected      actual\n";
    for (int row = 0; row < board_rows; ++row) {
        // A short expected board must not be indexed past its end; its absent rows print as blank.
        const std::string want = row < int(expected.size()) ? expected[row] : "";
        out << (row < 10 ? " " : "") << row << " " << want << std::string(12 - want.size(), ' ')
            << actual[row] << (want == actual[row] ? "" : "  <") << '\n';
    }
    return ::testing::AssertionFailure() << out.str();
}

::testing::AssertionResult board_is_settled(const GameState& state) {
    for (int col = 0; col < board_columns; ++col) {
        // The floor counts as support, so a tile in the bottom row passes.
        bool below_is_tile = true;
        for (int row = board_rows - 1; row >= 0; --row) {
            const int16_t code = state.area[col][row];
            if (code != empty_cell && !is_tile(code))
                return ::testing::AssertionFailure()
                       << "code " << code << " at column " << col << ", row " << row;
            if (code != empty_cell && !below_is_tile)
                return ::testing::AssertionFailure()
                       << "tile above a gap at column " << col << ", row " << row;
            below_is_tile = code != empty_cell;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kolpin::test
