// Whole games around one landing: the stage-clear landing, the Down key that ends the
// game while gravity tries again, and a second game after a game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// Level 1 with Down held. At the first turn the board below is put in place with 97
// tiles removed: the first piece brings down three 4s, which completes the stage.
// The stage-clear piece lands on the 3 that fell into their place and sweeps the
// board's three 3s; the preview's piece falls next, and Q ends the game.
struct StageClearCase {
    bool rolling;
    std::vector<std::string> pictures;  // under Images/, in the order loaded
    int16_t pic_no_after;
};

void PrintTo(const StageClearCase& c, std::ostream* os) {
    *os << (c.rolling ? "Rolling ticked" : "Rolling unticked");
}

class StageClearGame : public ::testing::TestWithParam<StageClearCase> {};

TEST_P(StageClearGame, SweepsChangesTrackAndPicturesAndKeepsThePreview) {
    const StageClearCase& c = GetParam();
    GameRig rig;
    append_pieces(rig.platform.scripted_kinds, {{3, 4, 4}, {1, 2, 5}, {0, 1, 2}});
    rig.platform.held_keys = {vk::Down};
    // clang-format off
    const BoardRows installed = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "5.........",
        "3..12421.3",
    };
    // clang-format on
    // The three 4s gone, the 3 above them fallen into their place.
    // clang-format off
    const BoardRows stage_complete = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "5.........",
        "3..12321.3",
    };
    // clang-format on
    // Every 3 marked by the stage-clear piece that rests on one.
    // clang-format off
    const BoardRows swept = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "5.........",
        "a..12a21.a",
    };
    // clang-format on
    // clang-format off
    const BoardRows after_sweep = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "5..12.21..",
    };
    // clang-format on
    rig.install_at_first_pump(installed, 97);
    bool seen_stage_clear_piece = false;
    rig.after_turn = [&](int) {
        const GameState& s = rig.game.state;
        if (!seen_stage_clear_piece && s.block[0] == stage_clear_cell) {
            seen_stage_clear_piece = true;
            EXPECT_EQ(s.block[1], stage_clear_cell);
            EXPECT_EQ(s.block[2], stage_clear_cell);
            EXPECT_EQ(rig.platform.block_pic, (std::array<int16_t, 3>{6, 6, 6}));
            EXPECT_EQ(rig.platform.next_pic, (std::array<int16_t, 3>{1, 2, 5}));
            EXPECT_EQ(s.stage, 2);
            EXPECT_EQ(s.removed, 0);
            EXPECT_EQ(s.fall_delay, 90.0f);
            EXPECT_EQ(rig.platform.labels[Label::Stage_Lbl], "2");
            EXPECT_EQ(rig.platform.labels[Label::Score_lbl], "90");
            EXPECT_TRUE(board_is(s, stage_complete));
        }
        if (std::count(rig.platform.media_commands.begin(), rig.platform.media_commands.end(),
                       "play BGM2 from 0") == 1) {
            rig.platform.held_keys = {vk::Q};
        }
    };

    rig.play(0, c.rolling);

    ASSERT_TRUE(seen_stage_clear_piece);
    EXPECT_EQ(marked_drawings(rig.platform).back(), drawing(swept));
    EXPECT_TRUE(board_is(rig.game.state, after_sweep));
    EXPECT_EQ(rig.game.state.score, 180.0f);
    EXPECT_EQ(rig.game.state.removed, 3);
    EXPECT_EQ(rig.game.state.stage_up, flag_false);
    EXPECT_EQ(rig.game.state.block[0], 1) << "the piece the preview showed";
    EXPECT_EQ(rig.game.state.block[1], 2);
    EXPECT_EQ(rig.game.state.block[2], 5);
    EXPECT_EQ(rig.game.state.next_block[0], 0);
    EXPECT_EQ(rig.game.state.next_block[2], 2);
    EXPECT_EQ(rig.game.state.bgm_no, 2);

    EXPECT_EQ(
        rig.media_commands_but_status(),
        (std::vector<std::string>{"open BGM01.mid alias BGM1", "play BGM1 from 0", "stop BGM1",
                                  "close BGM1", "open BGM02.mid alias BGM2", "play BGM2 from 0",
                                  // Q, then the end of the loop
                                  "stop BGM2", "close BGM2", "stop BGM2", "close BGM2"}));
    std::vector<std::string> pictures;
    for (const std::string& name : c.pictures) {
        pictures.push_back(rig.dir.string() + "/Images/" + name);
    }
    EXPECT_EQ(rig.platform.loaded_pictures, pictures);
    EXPECT_EQ(rig.game.state.pic_no, c.pic_no_after);
    EXPECT_EQ(rig.platform.messages.size(), 0u);
    EXPECT_EQ(rig.platform.end_program_calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rolling, StageClearGame,
    ::testing::Values(StageClearCase{true, {"sprite01.gif", "sprite02.gif"}, 2},
                      StageClearCase{false, {"sprite01.gif"}, 1}),
    [](const auto& info) { return std::string(info.param.rolling ? "Ticked" : "Unticked"); });

// Column 5 stands up to row 1: a piece at its spawn cannot fall.
// clang-format off
const BoardRows column_to_row_1 = {
    "..........",
    ".....0....",
    ".....1....",
    ".....0....",
    ".....1....",
    ".....0....",
    ".....1....",
    ".....0....",
    ".....1....",
    ".....0....",
    ".....1....",
    ".....0....",
    ".....1....",
    ".....0....",
    ".....1....",
};
// clang-format on

// Column 5 stands up to row 1 and fall_delay is 7: at turn 8 Down finds no room and
// ends the game, and move_block in the same turn tries to fall once more. With the
// window closed during that turn's wait the game over still shows and asks.
class DownEndsTheGame : public ::testing::TestWithParam<bool> {};

TEST_P(DownEndsTheGame, OneMessageAndOnePrompt) {
    const bool close_first = GetParam();
    GameRig rig;
    rig.platform.held_keys = {vk::Down};
    bool installed = false;
    rig.platform.on_pump = [&] {
        if (!installed) {
            installed = true;
            set_board(rig.game.state, column_to_row_1);
            rig.game.state.fall_delay = 7.0f;
        }
        if (close_first && rig.turns == 7 && rig.game.state.quit_app == flag_false) {
            rig.game.Form_Unload();
        }
    };

    rig.play(0);

    EXPECT_EQ(rig.turns, 8);
    EXPECT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.input_prompts.size(), 1u);
    EXPECT_EQ(rig.game.state.fall_count, 0.0f) << "gravity did try to fall in that turn";
    EXPECT_EQ(rig.platform.end_program_calls, close_first ? 1 : 0);
    EXPECT_EQ(rig.hall.hof[0].score, 0.0f);
    EXPECT_TRUE(std::filesystem::exists(rig.dir / "HoF.dat"));
}

INSTANTIATE_TEST_SUITE_P(Window, DownEndsTheGame, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ClosedEarlierInTheTurn" : "LeftOpen");
});

// A game lost, then a second game from the same window: it starts from the picture set
// chosen in the list and its own game over shows and asks again.
TEST(WholeGame, SecondGameStartsAfreshAndEndsInItsOwnGameOver) {
    GameRig rig;
    rig.platform.held_keys = {vk::Down};
    bool installed = false;
    rig.platform.on_pump = [&] {
        if (!installed) {
            installed = true;
            set_board(rig.game.state, column_to_row_1);
        }
    };
    rig.play(0, true, 0);
    ASSERT_EQ(rig.platform.messages.size(), 1u);

    installed = false;
    rig.platform.loaded_pictures.clear();
    rig.platform.set_list_index(Control::List1, 4);
    rig.platform.on_pump = [&] {
        if (!installed) {
            installed = true;
            const GameState& s = rig.game.state;
            EXPECT_EQ(s.score, 0.0f);
            EXPECT_EQ(s.stage, 1);
            EXPECT_EQ(s.removed, 0);
            EXPECT_EQ(s.stop_game, flag_false);
            EXPECT_EQ(s.fall_delay, 100.0f);
            set_board(rig.game.state, column_to_row_1);
        }
    };
    rig.game.Start_Btn_Click();

    EXPECT_EQ(rig.platform.loaded_pictures,
              std::vector<std::string>{rig.dir.string() + "/Images/sprite05.gif"});
    EXPECT_EQ(rig.game.state.pic_no, 5);
    EXPECT_EQ(rig.platform.messages.size(), 2u);
    EXPECT_EQ(rig.platform.input_prompts.size(), 2u);
    EXPECT_TRUE(rig.platform.enabled.at(Control::Start_Btn));
}

}  // namespace
}  // namespace kolpin::test
