// Tests of run detection: check_dir in each direction, and what one scan marks.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// A picture shorter than fifteen lines gives the rows just above the floor, so cases at the top
// edge write out all fifteen.
struct ScanCase {
    // Also becomes the test's name, with all but letters and digits turned into underscores, so
    // two names must differ in more than punctuation.
    const char* name;
    std::vector<std::string> lines;  // before and after, see board_pair
    bool matched;
};

// The scan does not care whether the columns are settled, so most pictures show
// only the tiles that matter. Marked tiles show as 'a'..'f' (kind 0..5 + 10).
const std::vector<ScanCase> scan_cases = {
    {"row on the floor in the left corner",
     {
         "000.......  aaa.......",
     },
     true},
    {"row along the top edge in the right corner",
     {
         ".......111  .......bbb",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
     },
     true},
    {"column along the right edge from the top corner",
     {
         ".........2  .........c",
         ".........2  .........c",
         ".........2  .........c",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
     },
     true},
    {"column along the left edge on the floor",
     {
         "3.........  d.........",
         "3.........  d.........",
         "3.........  d.........",
     },
     true},
    {"diagonal down and right from the top-left corner",
     {
         "4.........  e.........",
         ".4........  .e........",
         "..4.......  ..e.......",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
     },
     true},
    {"diagonal down and left from the top-right corner",
     {
         ".........1  .........b",
         "........1.  ........b.",
         ".......1..  .......b..",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
         "..........  ..........",
     },
     true},
    {"diagonal up and right from the bottom-left corner",
     {
         "..5.......  ..f.......",
         ".5........  .f........",
         "5.........  f.........",
     },
     true},
    {"diagonal up and left from the bottom-right corner",
     {
         ".......0..  .......a..",
         "........0.  ........a.",
         ".........0  .........a",
     },
     true},
    {"four in a row",
     {
         "..2222....  ..cccc....",
     },
     true},
    {"five in a column",
     {
         "....3.....  ....d.....",
         "....3.....  ....d.....",
         "....3.....  ....d.....",
         "....3.....  ....d.....",
         "....3.....  ....d.....",
     },
     true},
    {"five on a diagonal into the corner",
     {
         ".....1....  .....b....",
         "......1...  ......b...",
         ".......1..  .......b..",
         "........1.  ........b.",
         ".........1  .........b",
     },
     true},
    {"a whole row of ten",
     {
         "4444444444  eeeeeeeeee",
     },
     true},
    {"two and one with an empty cell between",
     {
         "00.0......  00.0......",
     },
     false},
    {"two and one with another kind between",
     {
         "0010......  0010......",
     },
     false},
    {"two on the edge",
     {
         "........55  ........55",
     },
     false},
    {"column of two, another kind, one",
     {
         "1.........  1.........",
         "1.........  1.........",
         "2.........  2.........",
         "1.........  1.........",
     },
     false},
    {"diagonal of two, an empty cell, one",
     {
         "...2......  ...2......",
         "..........  ..........",
         ".2........  .2........",
         "2.........  2.........",
     },
     false},
    {"the walk stops at another kind",
     {
         "0001000...  aaa1aaa...",
     },
     true},
    {"a run, a gap, a pair",
     {
         "000.00....  aaa.00....",
     },
     true},
    {"L in the corner",
     {
         "0.........  a.........",
         "0.........  a.........",
         "000.......  aaa.......",
     },
     true},
    {"T",
     {
         "....1.....  ....b.....",
         "....1.....  ....b.....",
         "...111....  ...bbb....",
     },
     true},
    {"cross",
     {
         "....2.....  ....c.....",
         "...222....  ...ccc....",
         "....2.....  ....c.....",
     },
     true},
    {"two diagonals crossing",
     {
         "...3.3....  ...d.d....",
         "....3.....  ....d.....",
         "...3.3....  ...d.d....",
     },
     true},
    // The column is found first (the scan starts at the floor); the row that crosses
    // it at its top still counts that marked tile as its kind and is marked in full.
    {"a row crossing an already marked column",
     {
         "..333.....  ..ddd.....",
         "....3.....  ....d.....",
         "....3.....  ....d.....",
         "....3.....  ....d.....",
     },
     true},
    {"two runs of different kinds side by side",
     {
         "000111....  aaabbb....",
     },
     true},
    {"empty board",
     {
         "..........  ..........",
     },
     false},
    {"a full stack without any run",
     {
         "3450123450  3450123450",
         "0123450123  0123450123",
         "3450123450  3450123450",
         "0123450123  0123450123",
         "3450123450  3450123450",
         "0123450123  0123450123",
     },
     false},
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase; failures then name the case instead of dumping its bytes.
void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture comes from GameTest, so the parameter is added with WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class ScanTest : public GameTest, public ::testing::WithParamInterface<ScanCase> {};

// The board is compared in full, so a tile of a run left unmarked fails just as a mark on a loose
// tile does. In 0001000 both runs of three must be marked and the 1 between them left alone; in
// 000.00 the pair after the gap stays as it was.
TEST_P(ScanTest, MarksEveryTileOfEveryRunAndNothingElse) {
    const auto [before, after] = board_pair(GetParam().lines);
    set_board(state, before);
    // Cleared so that a true value read below can only come from this scan.
    state.matched = flag_false;

    game.scan_runs();

    EXPECT_TRUE(board_is(state, after));
    EXPECT_EQ(state.matched, GetParam().matched ? flag_true : flag_false);
}

// Each entry of scan_cases becomes a test of its own, so one failing picture does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Runs, ScanTest, ::testing::ValuesIn(scan_cases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                             // Googletest accepts only letters, digits and underscores here and
                             // needs unique names: "two on the edge" becomes two_on_the_edge.
                             std::string name;
                             // The cast is needed because isalnum is undefined for negative values
                             // other than EOF, which a plain char may hold.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Adds nothing to GameTest; it gives the check_dir tests a suite name of their own.
class CheckDirTest : public GameTest {};

// One step along a direction, as the change in column and row. Direction 5, with 1 and -1, goes
// right and up: from column 4, row 7 over column 5, row 6 to column 6, row 5.
struct DirectionStep {
    int16_t direction;
    int col_step;
    int row_step;
};

// Row numbers grow downward.
const DirectionStep direction_steps[] = {
    {1, -1, 0}, {2, 1, 0}, {3, 0, -1}, {4, 0, 1}, {5, 1, -1}, {6, -1, -1}, {7, 1, 1}, {8, -1, 1},
};

// For each direction a run of three 0s starts at the origin and follows that direction. The seven
// other directions are tried first and must find nothing, since their first step from the origin
// meets an empty cell. The right one comes last because its marks would spoil the comparison with
// three_tiles.
TEST_F(CheckDirTest, EachDirectionLooksAlongItsOwnLineOnly) {
    // Two steps from column 4, row 7 stay within columns 2 to 6 and rows 5 to 9, so no edge of the
    // board cuts a line short.
    const int col = 4;
    const int row = 7;
    for (const DirectionStep& step : direction_steps) {
        SCOPED_TRACE("direction " + std::to_string(step.direction));
        // Removes the tiles and marks of the direction tested before.
        set_board(state, empty_board());
        // area is indexed by column first, while check_dir takes the row before the column.
        state.area[col][row] = 0;
        state.area[col + step.col_step][row + step.row_step] = 0;
        state.area[col + 2 * step.col_step][row + 2 * step.row_step] = 0;

        const BoardRows three_tiles = board_text(state);

        for (const DirectionStep& other : direction_steps) {
            if (other.direction == step.direction)
                continue;
            // Cleared before each call, so a failure names the very direction that raised the
            // flag.
            state.matched = flag_false;
            game.check_dir(other.direction, row, col);
            EXPECT_EQ(state.matched, flag_false) << "direction " << other.direction;
        }
        // Checked once after all seven calls, so a failure shows that a tile changed but not which
        // direction did it.
        EXPECT_TRUE(board_is(state, three_tiles));

        state.matched = flag_false;
        game.check_dir(step.direction, row, col);
        EXPECT_EQ(state.matched, flag_true);
        EXPECT_EQ(state.area[col][row], 0) << "the origin is never written";
        // A marked tile holds its kind plus 10, so a 0 becomes 10.
        EXPECT_EQ(state.area[col + step.col_step][row + step.row_step], 10);
        EXPECT_EQ(state.area[col + 2 * step.col_step][row + 2 * step.row_step], 10);
    }
}

// A call needs the next two tiles to be of the origin's kind before it marks anything, then goes
// on to the end of the run. The origin is left out, so a whole run gets marked only when another
// call starts from a different tile of it.
struct CheckDirCase {
    const char* name;
    // Text of row 14; a letter is a marked tile, with a for kind 0.
    const char* floor_before;
    int16_t direction;
    int16_t col;
    const char* floor_after;
    bool matched;
};

// One call on the floor row (row 14).
const CheckDirCase check_dir_cases[] = {
    {"walks past distance two to the end of the run", "00000.....", 2, 0, "0aaaa.....", true},
    {"from the far end, leaving the origin", "00000.....", 1, 4, "aaaa0.....", true},
    {"the board's edge at distance two", "........00", 2, 8, "........00", false},
    {"the board's edge at distance one", "00........", 1, 0, "00........", false},
    {"marked tiles count as their kind and keep their code", "aa0.......", 1, 2, "aa0.......",
     true},
    {"a marked origin finds its kind", "a00.......", 2, 0, "aaa.......", true},
    {"another kind at distance one", "010.......", 2, 0, "010.......", false},
    {"another kind at distance two", "001.......", 2, 0, "001.......", false},
};

// Numbers outside the range are ignored: 0 and 9 lie just beyond its ends and -1 is negative.
// Neither a tile nor the flag may change.
TEST_F(CheckDirTest, ADirectionOutsideOneToEightDoesNothing) {
    const BoardRows board = on_floor({"000.......", "000......."});
    for (const int16_t direction : {0, 9, -1}) {
        set_board(state, board);
        state.matched = flag_false;
        game.check_dir(direction, 14, 1);
        EXPECT_TRUE(board_is(state, board)) << "direction " << direction;
        EXPECT_EQ(state.matched, flag_false) << "direction " << direction;
    }
}

// From column 0 to the right in 00000, columns 1 and 2 hold the same kind, so the walk goes on
// over 3 and 4 and stops at the empty column 5, giving 0aaaa. From column 8 the second step would
// be column 10, outside the board, so column 9 stays unmarked too. In aa0, going left from column
// 2, the marked tiles count as kind 0 and set the flag, but no second 10 is added to them.
TEST_F(CheckDirTest, OneCallOnTheFloor) {
    for (const CheckDirCase& c : check_dir_cases) {
        SCOPED_TRACE(c.name);
        set_board(state, on_floor({c.floor_before}));
        state.matched = flag_false;
        game.check_dir(c.direction, 14, c.col);
        // Compares all the rows, so a mark written above the floor would show as well.
        EXPECT_TRUE(board_is(state, on_floor({c.floor_after})));
        EXPECT_EQ(state.matched, c.matched ? flag_true : flag_false);
    }
}

}  // namespace
}  // namespace kolpin::test
