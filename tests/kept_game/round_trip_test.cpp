// A game kept through its file at interesting moments plays its next 200 turns exactly as the
// game that never stopped: the same drawings, texts, media commands, sounds, state and table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kept_game/kept_game_file.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

constexpr int turns_compared = 200;

// The keys after the moment, n counted from its turn: Down all along, a rotation now and then,
// and spells to the left and to the right, so the piece moves, lands and new kinds are drawn.
std::set<int16_t> keys_after(int n) {
    std::set<int16_t> keys{vk::Down};
    if (n % 16 < 2) {
        keys.insert(vk::Up);
    }
    if ((n / 40) % 3 == 1) {
        keys.insert(vk::Left);
    } else if ((n / 40) % 3 == 2) {
        keys.insert(vk::Right);
    }
    return keys;
}

struct Moment {
    const char* name;
    int16_t level_index;
    BoardRows board;
    int16_t removed_before;
    std::vector<Kinds> pieces;  // scripted after the start rows; the seeded draw follows
    // Changes the state once, at the first pump, after the board is in place.
    std::function<void(GameState&)> arrange;
    // Tested at every pump of the game that is closed: true closes the window there.
    std::function<bool(const GameRig&)> close_now;
    bool lost_after;  // the game is lost within the turns compared
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// The start rows of a Level 6 board with no run in it, and a piece that makes a chain of two.
// clang-format off
const BoardRows chain_board = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........",
    "0120050023",
    "2345012345",
    "4501234501",
    "0123450123",
    "2345012345",
    "4501234501",
};
// Ten rows without a run: each row is the one below moved on by two kinds.
const BoardRows high_board = {
    "..........", "..........", "..........", "..........", "..........",
    "0123450123",
    "4501234501",
    "2345012345",
    "0123450123",
    "4501234501",
    "2345012345",
    "0123450123",
    "4501234501",
    "2345012345",
    "0123450123",
};
// clang-format on

// One game over the rig, its turns marked: trace and sounds as they stood at each turn's end.
struct MarkedGame {
    GameRig rig;
    std::vector<size_t> trace_at{0};
    std::vector<size_t> sounds_at{0};
    void mark() {
        trace_at.push_back(rig.platform.trace.size());
        sounds_at.push_back(rig.platform.sounds.size());
    }
    // Each game has a program folder of its own: the trace names it by one word.
    std::vector<std::string> trace(int from_turn, int to_turn) const {
        std::vector<std::string> entries;
        const std::string folder = rig.dir.string();
        for (size_t i = trace_at[size_t(from_turn)]; i < trace_at[size_t(to_turn)]; ++i) {
            std::string entry = rig.platform.trace[i];
            if (const size_t at = entry.find(folder); at != std::string::npos) {
                entry.replace(at, folder.size(), "PROGRAM");
            }
            entries.push_back(entry);
        }
        return entries;
    }
    std::vector<std::array<int16_t, 3>> sounds(int from_turn, int to_turn) const {
        std::vector<std::array<int16_t, 3>> played;
        for (size_t i = sounds_at[size_t(from_turn)]; i < sounds_at[size_t(to_turn)]; ++i) {
            const auto& s = rig.platform.sounds[i];
            played.push_back({int16_t(s.sound), s.tiles, s.chain_wave});
        }
        return played;
    }
};

std::string state_bytes(const GameState& state, const RandomState& random) {
    return encode_kept_game({state, {}, random, {}});
}

class KeptRoundTrip : public ::testing::TestWithParam<Moment> {
  protected:
    // The moment's game, Down held, with the start rows and pieces scripted.
    void prepare(MarkedGame& run, std::function<void()> each_pump) {
        const Moment& m = GetParam();
        run.rig.platform.scripted_kinds = start_row_kinds(m.board, m.level_index);
        if (m.level_index == 0) {
            run.rig.platform.scripted_kinds.clear();
        }
        append_pieces(run.rig.platform.scripted_kinds, m.pieces);
        run.rig.platform.input_answers = {"Kept"};
        run.rig.install_at_first_pump(
            m.board, m.removed_before,
            [this, &run, each_pump = std::move(each_pump), arranged = false]() mutable {
                if (!arranged) {
                    arranged = true;
                    if (GetParam().arrange) {
                        GetParam().arrange(run.rig.state);
                    }
                }
                each_pump();
            });
    }
};

TEST_P(KeptRoundTrip, ResumedGamePlaysAsTheGameThatNeverStopped) {
    const Moment& m = GetParam();

    // The game closed at the moment: the turn runs to its end, then the closing steps.
    MarkedGame closed;
    bool close_sent = false;
    prepare(closed, [&] {
        if (!close_sent && m.close_now(closed.rig)) {
            close_sent = true;
            closed.rig.game.Form_Unload();
        }
    });
    closed.rig.platform.held_keys = {vk::Down};
    closed.rig.play(m.level_index);
    ASSERT_TRUE(close_sent) << "the moment never came";
    ASSERT_TRUE(closed.rig.game.ended_unlost());
    const int moment = closed.rig.turns;

    const std::string data = closed.rig.platform.data_dir;
    PosixFileLayer files;
    ASSERT_EQ(
        save_kept_game(files, data,
                       kept_game_of(closed.rig.state, {0, m.level_index, 1},
                                    closed.rig.platform.random_state(), closed.rig.game.tally)),
        0);
    const TakenGame taken = take_kept_game(files, data);
    ASSERT_EQ(taken.outcome, TakenGame::Outcome::taken);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data) / kept_game_file_name))
        << "a kept game comes back once";

    // The game that never stopped: the same keys up to the moment, the same keys after it.
    MarkedGame never_stopped;
    prepare(never_stopped, [] {});
    never_stopped.rig.platform.held_keys = {vk::Down};
    never_stopped.rig.after_turn = [&](int turn) {
        never_stopped.mark();
        never_stopped.rig.platform.held_keys =
            turn < moment ? std::set<int16_t>{vk::Down} : keys_after(turn + 1 - moment);
        if (turn == moment + turns_compared) {
            never_stopped.rig.game.Form_Unload();
        }
    };
    never_stopped.rig.play(m.level_index);
    ASSERT_GE(never_stopped.rig.turns, moment);

    // The kept game at the next start, from the file alone and the kinds still scripted.
    MarkedGame resumed;
    resumed.rig.platform.scripted_kinds = closed.rig.platform.scripted_kinds;
    resumed.rig.platform.input_answers = {"Kept"};
    resumed.rig.game.Form_Load();
    resumed.rig.state = taken.game.state;
    resumed.rig.platform.set_random_state(taken.game.random);
    resumed.rig.game.tally = taken.game.tally;
    ASSERT_TRUE(resumed.rig.game.show_kept_game());
    EXPECT_EQ(resumed.rig.platform.labels.at(Label::Score_lbl), "PAUSE");
    EXPECT_EQ(resumed.rig.platform.labels.at(Label::Stage_Lbl),
              std::to_string(closed.rig.state.stage));
    EXPECT_EQ(resumed.rig.platform.labels.at(Label::Remove_lbl),
              std::to_string(closed.rig.state.removed));
    for (int16_t i = 0; i < piece_cells; ++i) {
        EXPECT_EQ(resumed.rig.platform.next_pic[size_t(i)], closed.rig.state.next_block[i]);
        EXPECT_EQ(resumed.rig.platform.block_pic_pos[size_t(i)],
                  (std::array<int16_t, 2>{closed.rig.state.block_x,
                                          int16_t(closed.rig.state.block_y + 30 * i)}));
    }
    resumed.rig.platform.held_keys = keys_after(1);
    bool first_pump = true;
    resumed.rig.platform.on_pump = [&] {
        if (first_pump) {
            first_pump = false;
            resumed.trace_at[0] = resumed.rig.platform.trace.size();
            resumed.sounds_at[0] = resumed.rig.platform.sounds.size();
        }
    };
    resumed.rig.after_turn = [&](int turn) {
        resumed.mark();
        resumed.rig.platform.held_keys = keys_after(turn + 1);
        if (turn == turns_compared) {
            resumed.rig.game.Form_Unload();
        }
    };
    resumed.rig.game.resume_kept_game();
    EXPECT_EQ(resumed.rig.media_commands_but_status().at(1),
              "play BGM" + std::to_string(closed.rig.state.bgm_no) + " from 0")
        << "the track of the stage it stood at";

    const int after = never_stopped.rig.turns - moment;
    ASSERT_EQ(resumed.rig.turns, after);
    EXPECT_EQ(after == turns_compared, !m.lost_after);
    const std::vector<std::string> resumed_trace = resumed.trace(0, after);
    const std::vector<std::string> expected_trace = never_stopped.trace(moment, moment + after);
    EXPECT_EQ(resumed_trace.size(), expected_trace.size());
    for (size_t i = 0; i < std::min(resumed_trace.size(), expected_trace.size()); ++i) {
        if (resumed_trace[i] != expected_trace[i]) {
            ADD_FAILURE() << "the traces part at entry " << i << ": " << resumed_trace[i]
                          << " where the game that never stopped has " << expected_trace[i];
            break;
        }
    }
    EXPECT_EQ(resumed.sounds(0, after), never_stopped.sounds(moment, moment + after));
    EXPECT_EQ(state_bytes(resumed.rig.state, resumed.rig.platform.random_state()),
              state_bytes(never_stopped.rig.state, never_stopped.rig.platform.random_state()));
    EXPECT_EQ(resumed.rig.game.lost(), m.lost_after);
    // The record's counters go on too, so the game is recorded whole when it ends.
    const GameTally& got = resumed.rig.game.tally;
    const GameTally& want = never_stopped.rig.game.tally;
    EXPECT_EQ(got.tiles_removed, want.tiles_removed);
    EXPECT_EQ(got.pieces_landed, want.pieces_landed);
    EXPECT_EQ(got.longest_chain, want.longest_chain);
    EXPECT_EQ(got.biggest_wave, want.biggest_wave);
    EXPECT_EQ(got.sweeps, want.sweeps);
    EXPECT_EQ(got.sweep_tiles, want.sweep_tiles);
    EXPECT_EQ(got.stage_reached, want.stage_reached);
    EXPECT_EQ(got.played_ms, want.played_ms);
    for (size_t i = 0; i < resumed.rig.hall.hof.size(); ++i) {
        EXPECT_EQ(resumed.rig.hall.hof[i].name, never_stopped.rig.hall.hof[i].name);
        EXPECT_EQ(resumed.rig.hall.hof[i].score, never_stopped.rig.hall.hof[i].score);
    }
    if (m.lost_after) {
        EXPECT_EQ(resumed.rig.hall.hof[0].name, fixed_length(L"Kept"))
            << "the resumed game entered the Hall of Fame";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KeptRoundTrip,
    ::testing::Values(
        // Level 1, the third piece falling, several landings and draws to come.
        Moment{"mid_fall",
               0,
               empty_board(),
               0,
               {},
               nullptr,
               [](const GameRig& rig) { return rig.turns == 250; },
               false},
        // The first wave of a chain on screen: the close waits for the landing to end; the
        // game is lost later, and enters the table.
        Moment{"during_a_wave",
               5,
               chain_board,
               0,
               {{0, 5, 5}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {1, 1, 1}, {5, 4, 3}},
               nullptr,
               [](const GameRig& rig) { return !marked_drawings(rig.platform).empty(); },
               false},
        // Three 0s on the floor make the hundredth tile: the stage-clear piece falls.
        Moment{"stage_clear_piece_falling",
               0,
               on_floor({"...00....."}),
               99,
               {{1, 2, 0}},
               nullptr,
               [](const GameRig& rig) {
                   return rig.game.state.stage_up == flag_true && rig.game.state.block_y >= 90;
               },
               false},
        // Stage 9 at its pace, on a high board: lost within the turns compared.
        Moment{"stage_nine",
               0,
               high_board,
               40,
               {},
               [](GameState& state) {
                   state.stage = 9;
                   state.score = 80000.0f;
                   state.fall_delay = 20.0f;
               },
               [](const GameRig& rig) { return rig.turns == 20; },
               true}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolpin::test
