// Boards as text for tests: fifteen rows of ten characters, compared side by side.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"

namespace kolpin::test {

// '.' empty, '0'..'5' a tile of that kind, 'a'..'f' marked codes 10..15, '#' code 100.
using BoardRows = std::vector<std::string>;

// Fills area from fifteen rows of ten characters, row 0 first.
void set_board(GameState& state, const BoardRows& rows);
BoardRows board_text(const GameState& state);

// Passes when area equals the rows; otherwise shows expected and actual side by side.
::testing::AssertionResult board_is(const GameState& state, const BoardRows& expected);

// The invariant between landings: only -1 and 0..5, every column an unbroken stack on the floor.
::testing::AssertionResult board_is_settled(const GameState& state);

}  // namespace kolpin::test
