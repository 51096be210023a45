// Before-and-after board pictures for table-driven tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/board_text.h"

namespace kolpin::test {

// Each line holds a row before and after, separated by blanks: "000.......  aaa.......".
// Fewer than fifteen lines stand on the floor, with empty rows above them.
inline std::pair<BoardRows, BoardRows> board_pair(const std::vector<std::string>& lines) {
    BoardRows before(board_rows - lines.size(), std::string(board_columns, '.'));
    BoardRows after = before;
    for (const std::string& line : lines) {
        before.push_back(line.substr(0, board_columns));
        after.push_back(line.substr(line.size() - board_columns));
    }
    return {before, after};
}

// Rows standing on the floor, with empty rows above them.
inline BoardRows on_floor(const std::vector<std::string>& rows) {
    BoardRows board(board_rows - rows.size(), std::string(board_columns, '.'));
    board.insert(board.end(), rows.begin(), rows.end());
    return board;
}

}  // namespace kolpin::test
