// Whole games over the scripted fake with the record kept: what the rules counted reaches the
// record's line exactly, and a lost game tells of the bests it beat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "stats/game_record.h"
#include "stats/record_file.h"
#include "stats/record_keeper.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

const std::string fixed_time = "2027-01-03T12:00:00+0100";

// A game of one board: the board put in place at the first pump, the pieces scripted, Down
// held until the game has landed `landings` pieces, then Q (or the loss ends it first).
struct TallyCase {
    const char* name;
    BoardRows board;
    int16_t removed_before;
    std::vector<Kinds> pieces;
    int landings;  // Q after this many landings; 0: the game is lost before it
    int16_t level_index;
    GameEntry expected;  // every field but seconds, which the fake's clock gives
};

void PrintTo(const TallyCase& c, std::ostream* os) {
    *os << c.name;
}

GameEntry entry(int start_level, bool lost, int64_t score, int stage, int64_t tiles, int64_t pieces,
                int chain, int wave, int64_t sweeps, int64_t sweep_tiles) {
    GameEntry e;
    e.when = fixed_time;
    e.start_level = start_level;
    e.picture_set = 1;
    e.rolling = true;
    e.lost = lost;
    e.score = score;
    e.stage = stage;
    e.tiles = tiles;
    e.pieces = pieces;
    e.longest_chain = chain;
    e.biggest_wave = wave;
    e.sweeps = sweeps;
    e.sweep_tiles = sweep_tiles;
    return e;
}

// clang-format off
const BoardRows column_to_row_1 = {
    "..........", ".....0....", ".....1....", ".....0....", ".....1....",
    ".....0....", ".....1....", ".....0....", ".....1....", ".....0....",
    ".....1....", ".....0....", ".....1....", ".....0....", ".....1....",
};

const TallyCase tally_cases[] = {
    // The piece's 0 makes a row of three 0s; its 1s fall beside the two 1s; the 2s above
    // them fall beside the 2: three waves of three.
    {"ChainOfThreeWaves",
     on_floor({"......22..",
               "...00.112."}),
     0, {{1, 1, 0}, {3, 4, 5}}, 1, 0,
     entry(1, false, 270, 1, 9, 1, 3, 3, 0, 0)},
    // The piece's 0 on top and its 2 below each finish a row of three: one wave of six.
    {"WaveOfTwoSeparateLines",
     on_floor({"......00..",
               "......34..",
               "...22.53.."}),
     0, {{0, 1, 2}, {3, 4, 5}}, 1, 0,
     entry(1, false, 360, 1, 6, 1, 1, 6, 0, 0)},
    // Three 4s complete the stage; the stage-clear piece lands on a 3 and sweeps all three.
    {"Sweep",
     on_floor({"5.........",
               "3..12421.3"}),
     97, {{3, 4, 4}, {1, 2, 5}, {0, 1, 2}}, 2, 0,
     entry(1, false, 180, 2, 6, 2, 1, 3, 1, 3)},
    // Column 5 stands to row 1: the first piece cannot fall, and the game is lost at Level 3.
    {"LostGame", column_to_row_1, 0, {}, 0, 2,
     entry(3, true, 0, 1, 0, 0, 0, 0, 0, 0)},
};
// clang-format on

class RecordedGame : public ::testing::TestWithParam<TallyCase> {};

TEST_P(RecordedGame, TheRecordsLineHoldsWhatTheGameDid) {
    const TallyCase& c = GetParam();
    GameRig rig;
    PosixFileLayer files;
    RecordKeeper keeper(rig.platform, files, [] { return fixed_time; });
    rig.game.watcher = &keeper;
    append_pieces(rig.platform.scripted_kinds, c.pieces);
    rig.platform.held_keys = {vk::Down};
    // Unpaused pumps of the game, each one clock step of the fake: the time played.
    int64_t pumps = 0;
    rig.install_at_first_pump(c.board, c.removed_before, [&] {
        if (rig.game.state.pause_flag == flag_false) {
            ++pumps;
        }
    });
    rig.after_turn = [&](int) {
        if (c.landings > 0 && rig.game.tally.pieces_landed >= c.landings) {
            rig.platform.held_keys = {vk::Q};
        }
    };

    rig.play(c.level_index);

    GameRecord record;
    ASSERT_EQ(read_record(files, rig.platform.data_dir, record), 0);
    ASSERT_EQ(record.lines.size(), 1u);
    EXPECT_EQ(record.damaged, 0);
    GameEntry expected = c.expected;
    expected.seconds = pumps * rig.platform.ticks_per_pump / 1000;
    ASSERT_TRUE(record.lines[0].entry);
    EXPECT_EQ(*record.lines[0].entry, expected) << record.lines[0].text;
    EXPECT_EQ(record.lines[0].text, entry_line(expected));
    EXPECT_EQ(rig.game.tally.chain, 0) << "no chain runs once the game has ended";
}

INSTANTIATE_TEST_SUITE_P(Boards, RecordedGame, ::testing::ValuesIn(tally_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The chain as it runs: the watcher hears each wave's number and 0 when the board rests.
TEST(RecordedGame, TheChainIsToldWaveByWaveAndEnds) {
    GameRig rig;
    PosixFileLayer files;
    RecordKeeper keeper(rig.platform, files, [] { return fixed_time; });
    std::vector<int16_t> told;
    keeper.on_chain = [&](int16_t waves) { told.push_back(waves); };
    rig.game.watcher = &keeper;
    append_pieces(rig.platform.scripted_kinds, {{1, 1, 0}, {3, 4, 5}});
    rig.platform.held_keys = {vk::Down};
    rig.install_at_first_pump(tally_cases[0].board, 0);
    rig.after_turn = [&](int) {
        if (rig.game.tally.pieces_landed >= 1) {
            rig.platform.held_keys = {vk::Q};
        }
    };
    rig.play(0);
    EXPECT_EQ(told, (std::vector<int16_t>{1, 2, 3, 0}));
}

// A pause is left out of the time played: thirty seconds paused add nothing.
TEST(RecordedGame, PausedTimeIsLeftOut) {
    GameRig rig;
    PosixFileLayer files;
    RecordKeeper keeper(rig.platform, files, [] { return fixed_time; });
    rig.game.watcher = &keeper;
    int64_t pumps = 0;
    int64_t paused_pumps = 0;
    rig.install_at_first_pump(empty_board(), 0, [&] {
        ++(rig.game.state.pause_flag == flag_false ? pumps : paused_pumps);
    });
    rig.after_turn = [&](int turn) {
        if (turn == 10) {
            rig.platform.held_keys = {vk::P};
        } else if (turn == 11) {
            rig.platform.held_keys = {};
        } else if (paused_pumps * rig.platform.ticks_per_pump > 30'000) {
            rig.platform.held_keys =
                turn % 2 == 0 ? std::set<int16_t>{vk::Return} : std::set<int16_t>{vk::Q};
        }
    };
    rig.play(0);
    GameRecord record;
    ASSERT_EQ(read_record(files, rig.platform.data_dir, record), 0);
    ASSERT_EQ(record.games().size(), 1u);
    EXPECT_GT(paused_pumps * rig.platform.ticks_per_pump, 30'000);
    EXPECT_EQ(record.games()[0].seconds, pumps * rig.platform.ticks_per_pump / 1000);
    EXPECT_LT(record.games()[0].seconds, 30);
}

// A window that holds the game a whole minute inside one wait adds no more than that wait's
// request and a little: the time played stays that of the game's own pumps.
TEST(RecordedGame, AWindowHoldingTheGameIsLeftOut) {
    GameRig rig;
    PosixFileLayer files;
    RecordKeeper keeper(rig.platform, files, [] { return fixed_time; });
    rig.game.watcher = &keeper;
    int64_t pumps = 0;
    rig.install_at_first_pump(empty_board(), 0, [&] {
        ++pumps;
        if (pumps == 100) {
            rig.platform.ticks += 60'000;
        }
    });
    rig.after_turn = [&](int turn) {
        if (turn == 200) {
            rig.platform.held_keys = {vk::Q};
        }
    };
    rig.play(0);
    GameRecord record;
    ASSERT_EQ(read_record(files, rig.platform.data_dir, record), 0);
    ASSERT_EQ(record.games().size(), 1u);
    EXPECT_NEAR(double(record.games()[0].seconds),
                double(pumps * rig.platform.ticks_per_pump) / 1000.0, 1.0);
    EXPECT_LT(record.games()[0].seconds, 60);
}

// A lost game that beats the bests of its start level says so below the loss message, once;
// the record then holds both games.
TEST(RecordedGame, ALostGameTellsTheBestsItBeat) {
    GameRig rig;
    PosixFileLayer files;
    RecordKeeper keeper(rig.platform, files, [] { return fixed_time; });
    rig.game.watcher = &keeper;
    const GameEntry old = entry(1, true, 500, 1, 40, 20, 1, 3, 0, 0);
    GameRecord ignored;
    ASSERT_EQ(append_record(files, rig.platform.data_dir, old, ignored), 0);

    // The chain of three; then the board is made one the next piece cannot fall into.
    append_pieces(rig.platform.scripted_kinds, {{1, 1, 0}, {3, 4, 5}, {3, 4, 5}});
    rig.platform.held_keys = {vk::Down};
    rig.install_at_first_pump(tally_cases[0].board, 0);
    bool swapped = false;
    rig.after_turn = [&](int) {
        if (rig.game.tally.pieces_landed == 1 && !swapped) {
            swapped = true;
            set_board(rig.game.state, column_to_row_1);
        }
    };
    rig.play(0);

    ASSERT_TRUE(rig.game.tally.lost);
    ASSERT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.messages[0].text,
              "Sorry! You have lost\n\nNew personal best: a chain of 3 waves.");
    GameRecord record;
    ASSERT_EQ(read_record(files, rig.platform.data_dir, record), 0);
    EXPECT_EQ(record.games().size(), 2u);
}

}  // namespace
}  // namespace kolpin::test
