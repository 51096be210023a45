// Tests of the board at a game start: clear_area and the start rows of each level.
#include <string>
#include <vector>

#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

class StartBoardTest : public GameTest {
  protected:
    // The board starts full, so a cell that clear_area missed would still show above the start
    // rows. Clearing has to come first, since it would wipe the rows just filled.
    void clear_then_fill(int16_t start_level) {
        set_board(state, BoardRows(board_rows, "0123450123"));
        state.start_level = start_level;
        game.clear_area();
        game.fill_start_rows();
    }
};

TEST_F(StartBoardTest, ClearAreaEmptiesEveryCell) {
    set_board(state, BoardRows(board_rows, "a1#3.5f0b2"));
    game.clear_area();
    EXPECT_TRUE(board_is(state, empty_board()));
}

TEST_F(StartBoardTest, StartRowsAreFilledFromTheFloorUpLeftToRight) {
    // Scripted kinds 0, 1, 2, ... 5, 0, 1, ...: the floor takes draws 0..9, the row
    // above it 10..19, and so on.
    struct Level {
        int16_t start_level;
        BoardRows board;
    };
    const Level levels[] = {
        {0, empty_board()},
        {1, on_floor({"4501234501", "0123450123"})},
        {5, on_floor({"2345012345", "4501234501", "0123450123", "2345012345", "4501234501",
                      "0123450123"})},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE("start_level " + std::to_string(level.start_level));
        platform.scripted_kinds.clear();
        for (int i = 0; i < 60; ++i) platform.scripted_kinds.push_back(int16_t(i % 6));
        // The same platform serves every level of the loop, so without this reset the 20 draws of
        // level 1 would be added to the 60 of level 5.
        platform.kinds_drawn = 0;

        clear_then_fill(level.start_level);

        EXPECT_TRUE(board_is(state, level.board));
        // Level 0 draws nothing; a higher level n draws n + 1 rows of ten, so 20 kinds for level 1
        // and 60 for level 5.
        EXPECT_EQ(platform.kinds_drawn, (level.start_level ? level.start_level + 1 : 0) * 10);
    }
}

TEST_F(StartBoardTest, RunsAmongTheStartRowsStayForTheFirstLanding) {
    // Start level 1 fills two rows of ten, so these 20 equal kinds cover every start tile.
    platform.scripted_kinds.assign(20, 2);
    clear_then_fill(1);
    EXPECT_TRUE(board_is(state, on_floor({"2222222222", "2222222222"})));
}

TEST_F(StartBoardTest, EachLevelFillsItsRowsWithRandomKinds) {
    struct Level {
        const char* entry;
        int16_t start_level;
        int first_filled_row;  // 15 for none
    };
    const Level levels[] = {
        {"Level 1", 0, 15}, {"Level 2", 1, 13}, {"Level 3", 2, 12},
        {"Level 4", 3, 11}, {"Level 5", 4, 10}, {"Level 6", 5, 9},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.entry);
        platform.kinds_drawn = 0;
        clear_then_fill(level.start_level);

        // Rows count from 0 at the top: a first filled row of 13 gives (15 - 13) * 10 = 20 tiles,
        // with one draw for each.
        const int tiles = (board_rows - level.first_filled_row) * board_columns;
        EXPECT_EQ(platform.kinds_drawn, tiles);
        for (int row = 0; row < board_rows; ++row) {
            for (int col = 0; col < board_columns; ++col) {
                const int16_t code = state.area[col][row];
                if (row < level.first_filled_row) {
                    EXPECT_EQ(code, empty_cell) << "column " << col << ", row " << row;
                } else {
                    EXPECT_GE(code, 0) << "column " << col << ", row " << row;
                    EXPECT_LE(code, 5) << "column " << col << ", row " << row;
                }
            }
        }
        EXPECT_TRUE(board_is_settled(state));
    }
}

TEST_F(StartBoardTest, AStartLevelBeyondTheBoardFillsItWithoutWritingPastIt) {
    state.score = 1234.0f;
    state.stage = 3;
    // Level 20 would mean 21 rows, but the board has 15, so the fill ends at the top row after 15
    // * 10 = 150 draws.
    clear_then_fill(20);
    EXPECT_EQ(platform.kinds_drawn, 150);
    EXPECT_TRUE(board_is_settled(state));
    for (const auto& column : state.area)
        for (const int16_t code : column) EXPECT_NE(code, empty_cell);
    // The fields behind the board are untouched.
    EXPECT_EQ(state.score, 1234.0f);
    EXPECT_EQ(state.stage, 3);
}

}  // namespace
}  // namespace kolpin::test
