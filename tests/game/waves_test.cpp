// Tests of removal, scoring, gravity and chains: delete_pair, check_drop_block, check_area.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

class DeletePairTest : public GameTest {};

struct WavePoints {
    int tiles;
    float points;
};

// Ten times the square of the tiles in the wave. One and two tiles happen only in a sweep.
const WavePoints wave_points[] = {
    {0, 0.0f},   {1, 10.0f},  {2, 40.0f},  {3, 90.0f},  {4, 160.0f},
    {5, 250.0f}, {6, 360.0f}, {7, 490.0f}, {8, 640.0f}, {9, 810.0f},
};

TEST_F(DeletePairTest, ScoresTenTimesTheSquareOfTheTilesInTheWave) {
    // Every marked code counts: marked kinds 'a'..'f' and the sweep's code 10 alike.
    const std::string marks = "abcdefabc";
    for (const WavePoints& wave : wave_points) {
        SCOPED_TRACE(std::to_string(wave.tiles) + " tiles");
        const std::string floor_row =
            marks.substr(0, wave.tiles) + std::string(board_columns - wave.tiles, '.');
        set_board(state, on_floor({"0123450123", floor_row}));
        state.score = 1000.0f;
        state.removed = 12;

        game.delete_pair();

        EXPECT_TRUE(board_is(state, on_floor({"0123450123", ".........."})));
        EXPECT_EQ(state.score, 1000.0f + wave.points);
        EXPECT_EQ(state.removed, 12 + wave.tiles);
    }
}

TEST_F(DeletePairTest, AWholeBoardOfMarksIsOneWave) {
    // 150 tiles: 10 x 150^2 = 225000, far beyond a 16-bit product.
    set_board(state, BoardRows(board_rows, "abcdefabcd"));
    game.delete_pair();
    EXPECT_TRUE(board_is(state, empty_board()));
    EXPECT_EQ(state.score, 225000.0f);
    EXPECT_EQ(state.removed, 150);
}

TEST_F(DeletePairTest, TheSumIsStoredInSinglePrecision) {
    // 16777215 + 90 = 16777305 lies halfway between two floats; it rounds to the even one.
    set_board(state, on_floor({"aaa......."}));
    state.score = 16777215.0f;
    game.delete_pair();
    EXPECT_EQ(state.score, 16777304.0f);
}

class DropBlockTest : public GameTest {};

TEST_F(DropBlockTest, EveryColumnSettlesInOneCallKeepingItsOrder) {
    // Column 0: a lone tile in row 0. Column 2: several gaps. Column 7: full but for
    // the floor, so its top cell empties. Column 9 is settled already.
    const auto [before, after] = board_pair({
        "3.1....0..  ..........",
        ".......1..  .......0..",
        "..2....2..  .......1..",
        ".......3..  .......2..",
        ".......4..  .......3..",
        ".......5..  .......4..",
        "..3....0..  .......5..",
        "..4....1..  .......0..",
        ".......2..  .......1..",
        ".......3..  .......2..",
        ".......4..  ..1....3..",
        ".......5..  ..2....4..",
        ".......0..  ..3....5..",
        ".......1..  ..4....0..",
        "..5......4  3.5....1.4",
    });
    set_board(state, before);
    state.dropped = flag_false;

    game.check_drop_block();

    EXPECT_TRUE(board_is(state, after));
    EXPECT_TRUE(board_is_settled(state));
    EXPECT_EQ(state.dropped, flag_true);
}

TEST_F(DropBlockTest, ASettledBoardStaysAndTheFlagIsNeverCleared) {
    const BoardRows settled = on_floor({"....1.....", "..2.3....0", "0123450123"});
    for (const int16_t dropped_before : {flag_false, flag_true}) {
        set_board(state, settled);
        state.dropped = dropped_before;
        game.check_drop_block();
        EXPECT_TRUE(board_is(state, settled));
        EXPECT_EQ(state.dropped, dropped_before);
    }
}

// A film strip: the board before check_area, then Area_Pic at each refresh, '*' the
// marked picture. The last drawing is the board at rest.
struct AreaCase {
    const char* name;
    std::vector<std::string> film;
    float score;
    int16_t removed;
    int waves;
};

const std::vector<AreaCase> area_cases = {
    {"no run: one pass, one drawing",
     {
         // before    drawn
         "3450123450  3450123450",
         "0123450123  0123450123",
     },
     0.0f,
     0,
     0},
    {"a run on top of the stacks: one wave, nothing falls",
     {
         // before    drawn       drawn
         "...111....  ...***....  ..........",
         "0123450123  0123450123  0123450123",
     },
     90.0f,
     3,
     1},
    {"a run carrying a stack: the stack falls, a second pass finds nothing",
     {
         // before    drawn       drawn       drawn
         ".2........  .2........  ..........  ..........",
         ".1........  .1........  .2........  .2........",
         "000.......  ***.......  .1........  .1........",
     },
     90.0f,
     3,
     1},
    {"two runs in one scan are one wave",
     {
         // before    drawn       drawn
         "000.111...  ***.***...  ..........",
         "2345234523  2345234523  2345234523",
     },
     360.0f,
     6,
     1},
    {"a run of four",
     {
         // before    drawn       drawn
         "..2222....  ..****....  ..........",
         "0101010101  0101010101  0101010101",
     },
     160.0f,
     4,
     1},
    {"a cross of five",
     {
         // before    drawn       drawn
         "....2.....  ....*.....  ..........",
         "...222....  ...***....  ..........",
         "0101210101  0101*10101  0101.10101",
     },
     250.0f,
     5,
     1},
    // The three 0s go; the 1s above them fall beside the two on the floor: four in a row.
    {"a chain: three, then the fall forms four",
     {
         // before    drawn       drawn       drawn       drawn
         ".....5....  .....5....  ..........  ..........  ..........",
         "...114....  ...114....  .....5....  .....5....  .....5....",
         "2110003232  211***3232  2111143232  2****43232  2....43232",
     },
     250.0f,
     7,
     2},
};

void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckAreaTest : public GameTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(CheckAreaTest, ShowsEachWaveMarkedWaitsThenRemovesAndSettles) {
    const AreaCase& c = GetParam();
    const std::vector<BoardRows> frames = film_strip(c.film);
    const std::vector<BoardRows> drawings(frames.begin() + 1, frames.end());
    set_board(state, frames.front());

    // What the player sees during each wait: the number of drawings so far, and
    // whether the marks still stand on the board.
    std::vector<size_t> drawings_at_pump;
    std::vector<bool> marks_at_pump;
    platform.on_pump = [&] {
        drawings_at_pump.push_back(platform.board_drawings.size());
        bool marked = false;
        for (const auto& column : state.area)
            for (const int16_t code : column) marked = marked || code > 5;
        marks_at_pump.push_back(marked);
    };

    game.check_area();

    ASSERT_EQ(platform.board_drawings.size(), drawings.size());
    for (size_t i = 0; i < drawings.size(); ++i) {
        EXPECT_EQ(platform.board_drawings[i], drawing(drawings[i])) << "drawing " << i;
    }
    EXPECT_TRUE(board_is(state, drawings.back()));
    EXPECT_TRUE(board_is_settled(state));
    EXPECT_EQ(state.score, c.score);
    EXPECT_EQ(state.removed, c.removed);
    EXPECT_EQ(state.dropped, flag_false);

    // Each wave waits more than 500 ms with its marks on screen; the wave's marked
    // drawing is the last one made before its wait (two drawings per earlier wave).
    ASSERT_EQ(platform.pumps, c.waves * pumps_per_wave_wait);
    for (size_t p = 0; p < drawings_at_pump.size(); ++p) {
        const size_t wave = p / pumps_per_wave_wait;
        EXPECT_EQ(drawings_at_pump[p], 2 * wave + 1) << "pump " << p;
        EXPECT_TRUE(marks_at_pump[p]) << "pump " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, CheckAreaTest, ::testing::ValuesIn(area_cases),
                         [](const ::testing::TestParamInfo<AreaCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
                             return name;
                         });

class CheckAreaTotalsTest : public GameTest {};

TEST_F(CheckAreaTotalsTest, ScoresAddToWhatTheGameAlreadyHas) {
    set_board(state, on_floor({"...111....", "0123450123"}));
    state.score = 12340.0f;
    state.removed = 98;
    game.check_area();
    EXPECT_EQ(state.score, 12430.0f);
    // removed may pass 100 here; the stage rises only when the landing is over.
    EXPECT_EQ(state.removed, 101);
    EXPECT_EQ(state.stage_up, flag_false);
}

}  // namespace
}  // namespace kolpin::test
