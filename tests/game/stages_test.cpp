// Tests of the stage-up every hundred removed tiles and of the stage-clear sweep.
#include <string>
#include <vector>

#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

struct Counters {
    int16_t removed;
    int16_t stage;
    float fall_delay;
    int16_t stage_up;
};

struct CheckWinCase {
    const char* name;
    Counters before;
    Counters after;
};

const CheckWinCase check_win_cases[] = {
    {"99 removed: no change", {99, 1, 100.0f, 0}, {99, 1, 100.0f, 0}},
    {"a pending stage-clear piece is left alone", {0, 3, 50.0f, -1}, {0, 3, 50.0f, -1}},
    {"exactly 100", {100, 1, 100.0f, 0}, {0, 2, 90.0f, -1}},
    {"215 rises once and keeps the surplus", {215, 1, 100.0f, 0}, {115, 2, 90.0f, -1}},
    {"the surplus rises at the next landing", {115, 2, 90.0f, 0}, {15, 3, 80.0f, -1}},
    {"fall delay 10 becomes 5, not 0", {100, 9, 10.0f, 0}, {0, 10, 5.0f, -1}},
    {"fall delay 5 stays 5", {100, 10, 5.0f, 0}, {0, 11, 5.0f, -1}},
    {"fall delay 15 becomes 5", {100, 5, 15.0f, 0}, {0, 6, 5.0f, -1}},
    {"fall delay 12 is lifted to 5", {100, 5, 12.0f, 0}, {0, 6, 5.0f, -1}},
    {"Level 6 speed", {150, 1, 60.0f, 0}, {50, 2, 50.0f, -1}},
};

class CheckWinTest : public GameTest {};

TEST_F(CheckWinTest, RaisesTheStageAtAHundredRemovedTiles) {
    for (const CheckWinCase& c : check_win_cases) {
        SCOPED_TRACE(c.name);
        state.removed = c.before.removed;
        state.stage = c.before.stage;
        state.fall_delay = c.before.fall_delay;
        state.stage_up = c.before.stage_up;

        game.check_win();

        EXPECT_EQ(state.removed, c.after.removed);
        EXPECT_EQ(state.stage, c.after.stage);
        EXPECT_EQ(state.fall_delay, c.after.fall_delay);
        EXPECT_EQ(state.stage_up, c.after.stage_up);
    }
}

TEST_F(CheckWinTest, FallDelayFallsByTenToFiveAndStaysThere) {
    struct Start {
        float fall_delay;
        std::vector<float> after_each_stage_up;
    };
    const Start starts[] = {
        {100.0f, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 5, 5}},
        {60.0f, {50, 40, 30, 20, 10, 5, 5}},
    };
    for (const Start& start : starts) {
        state.fall_delay = start.fall_delay;
        state.stage = 1;
        for (size_t i = 0; i < start.after_each_stage_up.size(); ++i) {
            state.removed = 100;
            game.check_win();
            EXPECT_EQ(state.fall_delay, start.after_each_stage_up[i])
                << "from " << start.fall_delay << ", stage-up " << i + 1;
            EXPECT_EQ(state.stage, int16_t(i + 2));
        }
    }
}

TEST_F(CheckWinTest, AChainFrom95To215RaisesOnceThenAgainAtTheNextLanding) {
    // One wave of 120 tiles lifts removed from 95 to 215 within one landing.
    BoardRows board(3, "..........");
    for (int row = 3; row < board_rows; ++row) board.push_back("abcdefabcd");
    set_board(state, board);
    state.removed = 95;
    state.stage = 1;
    state.fall_delay = 100.0f;

    game.delete_pair();
    EXPECT_EQ(state.removed, 215);
    game.check_win();
    EXPECT_EQ(state.removed, 115);
    EXPECT_EQ(state.stage, 2);
    EXPECT_EQ(state.stage_up, flag_true);

    // The stage-clear piece lands (stage_up back to 0), then an ordinary landing that
    // removes nothing raises the stage again.
    state.stage_up = flag_false;
    game.check_win();
    EXPECT_EQ(state.removed, 15);
    EXPECT_EQ(state.stage, 3);
    EXPECT_EQ(state.fall_delay, 80.0f);
    EXPECT_EQ(state.stage_up, flag_true);
}

class SweepTest : public GameTest {
  protected:
    // The stage-clear piece in column col, its bottom cell in bottom_row.
    void place_piece(int col, int bottom_row) {
        state.block_x = int16_t(col * cell_pixels);
        state.block_y = int16_t((bottom_row - 2) * cell_pixels);
    }
};

TEST_F(SweepTest, SevenTilesOfTheKindUnderThePieceGoAsOneWaveAndAChainFollows) {
    // The piece rests on the 2 at column 5, row 12. The board holds seven 2s and no run;
    // column 4 alternates 1 and 2, so once its 2s are gone its three 1s stand in a column.
    // Swept tiles hold code 10 ('a') whatever their kind; drawn, they show marked ('*').
    const std::vector<BoardRows> film = film_strip({
        // before    swept       drawn       fallen      drawn       drawn
        "....1.....  ....1.....  ....1.....  ..........  ..........  ..........",
        "....2.....  ....a.....  ....*.....  ..........  ..........  ..........",
        "..0.12....  ..0.1a....  ..0.1*....  ....1.....  ....*.....  ..........",
        "3.2.2032..  3.a.a03a..  3.*.*03*..  3.0.10....  3.0.*0....  3.0..0....",
        "0230132031  0a3013a031  0*3013*031  0.30133031  0.30*33031  0.30.33031",
    });
    const BoardRows& before = film[0];
    const BoardRows& swept = film[1];
    const BoardRows& fallen = film[3];
    const BoardRows& at_rest = film[5];
    set_board(state, before);
    place_piece(5, 11);

    // The caller's steps after a stage-clear landing on a tile.
    game.delete_stage_up();
    EXPECT_TRUE(board_is(state, swept));
    game.display_area();
    game.wait_time(wave_wait_ms);
    game.delete_pair();
    EXPECT_EQ(state.score, 490.0f);
    EXPECT_EQ(state.removed, 7);
    game.check_drop_block();
    EXPECT_TRUE(board_is(state, fallen));
    EXPECT_TRUE(board_is_settled(state));
    game.check_area();

    EXPECT_TRUE(board_is(state, at_rest));
    EXPECT_TRUE(board_is_settled(state));
    EXPECT_EQ(state.score, 490.0f + 90.0f);
    EXPECT_EQ(state.removed, 10);

    const std::vector<std::string> drawings = {drawing(film[2]), drawing(film[4]),
                                               drawing(film[5])};
    EXPECT_EQ(platform.board_drawings, drawings);
    EXPECT_EQ(platform.pumps, 2 * pumps_per_wave_wait);
}

TEST_F(SweepTest, APieceStuckAtItsSpawnTakesTheKindInRowOne) {
    // block_y -60: the piece covers rows -2..0, the cell below it is row 1.
    std::vector<std::string> lines(board_rows, "..........  ..........");
    for (int row = 1; row < board_rows; ++row)
        lines[row] = row % 2 ? ".....4....  .....a...." : ".....3....  .....3....";
    lines[14] = "4....3....  a....3....";
    const auto [before, after] = board_pair(lines);
    set_board(state, before);
    state.block_x = 150;
    state.block_y = -60;

    game.delete_stage_up();

    EXPECT_TRUE(board_is(state, after));
}

TEST_F(SweepTest, NothingIsSweptWithoutATileUnderThePiece) {
    // The caller skips the sweep on the floor; an empty cell or the floor would
    // otherwise make every empty cell a marked one.
    const BoardRows board = on_floor({"0.........", "01.2......"});
    struct Landing {
        const char* name;
        int col;
        int bottom_row;
    };
    for (const Landing landing : {Landing{"on the floor", 9, 14}, Landing{"over a gap", 2, 12}}) {
        SCOPED_TRACE(landing.name);
        set_board(state, board);
        place_piece(landing.col, landing.bottom_row);
        game.delete_stage_up();
        EXPECT_TRUE(board_is(state, board));
    }
}

}  // namespace
}  // namespace kolpin::test
