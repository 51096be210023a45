// Board pictures for table-driven tests: before and after side by side, and film strips.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/board_text.h"

namespace kolpin::test {

// Rows standing on the floor, with empty rows above them.
inline BoardRows on_floor(const std::vector<std::string>& rows) {
    BoardRows board(board_rows - rows.size(), std::string(board_columns, '.'));
    board.insert(board.end(), rows.begin(), rows.end());
    return board;
}

// Each line holds one row of several boards side by side, separated by blanks:
// "000.......  aaa.......". Fewer than fifteen lines stand on the floor.
inline std::vector<BoardRows> film_strip(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> frames;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string row;
        for (size_t frame = 0; words >> row; ++frame) {
            if (frames.size() <= frame)
                frames.emplace_back();
            frames[frame].push_back(row);
        }
    }
    std::vector<BoardRows> boards;
    for (const auto& rows : frames) boards.push_back(on_floor(rows));
    return boards;
}

// A film strip of two boards: before and after.
inline std::pair<BoardRows, BoardRows> board_pair(const std::vector<std::string>& lines) {
    const std::vector<BoardRows> boards = film_strip(lines);
    return {boards.at(0), boards.at(1)};
}

// The empty board, for tests that start from nothing.
inline BoardRows empty_board() {
    return BoardRows(board_rows, std::string(board_columns, '.'));
}

// A board as FakePlatform records Area_Pic at a refresh: every marked cell and every cell of
// the stage-clear piece shows the one marked picture, '*'.
inline std::string drawing(const BoardRows& rows) {
    std::string text;
    for (const std::string& row : rows) {
        for (const char c : row) text += (c >= 'a' && c <= 'f') || c == '#' ? '*' : c;
        text += '\n';
    }
    return text;
}

}  // namespace kolpin::test
