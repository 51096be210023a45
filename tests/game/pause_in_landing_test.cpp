// A pause that comes from outside the keyboard (the focus lost to another program) in the
// middle of a landing: once the landing is over the score box says "PAUSE" (in the player's
// language) and the game stands until Enter, exactly as after P.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/score_text.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// The piece 1, 2, 2 lands on the 2 of column 5: the three 2s go (first wave), the 1 falls
// beside the two 1s of the floor and they go too (a chain's second wave).
// clang-format off
const BoardRows chain_board = {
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
    "...112....",
};
// The piece 3, 4, 4 completes the stage with the 4 below it (97 tiles removed before); the
// stage-clear piece then lands on the 3 that fell there and sweeps the board's 3s.
const BoardRows stage_board = {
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

struct PauseCase {
    const char* name;
    const BoardRows* board;
    Kinds piece;
    int16_t removed_before;
    // The pause comes while the board shows its n-th drawing with marked tiles (from 1).
    int marked_drawing;
    float score_after;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseInLanding : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseInLanding, ScoreBoxSaysPauseUntilEnter) {
    const PauseCase& c = GetParam();
    GameRig rig;
    append_pieces(rig.platform.scripted_kinds, {c.piece, {0, 1, 2}, {1, 2, 3}});
    rig.platform.held_keys = {vk::Down};
    bool paused_yet = false;
    rig.install_at_first_pump(*c.board, c.removed_before, [&] {
        // What the window does when another program takes the focus, from inside the wait.
        if (!paused_yet && int(marked_drawings(rig.platform).size()) == c.marked_drawing) {
            paused_yet = true;
            rig.game.pause_game();
        }
    });

    int first_paused_turn = 0;
    int16_t top_when_paused = 0;
    std::vector<std::string> score_box_while_paused;
    std::string score_box_after_enter;
    rig.after_turn = [&](int turn) {
        GameState& s = rig.game.state;
        if (!paused_yet) {
            return;
        }
        if (first_paused_turn == 0) {
            first_paused_turn = turn;
            top_when_paused = s.block_y;
            // Down stays held: while paused it moves nothing.
        }
        const int paused_for = turn - first_paused_turn;
        if (paused_for < 200) {
            score_box_while_paused.push_back(rig.platform.labels[Label::Score_lbl]);
            EXPECT_EQ(s.pause_flag, flag_true) << "turn " << turn;
            EXPECT_EQ(s.block_y, top_when_paused) << "turn " << turn;
            if (paused_for == 199) {
                rig.platform.held_keys = {vk::Return};
            }
        } else if (paused_for == 200) {
            score_box_after_enter = rig.platform.labels[Label::Score_lbl];
            rig.platform.held_keys = {vk::Q};
        }
    };

    // The box's word comes from the player's language, as it does after P.
    rig.platform.translations = {{"PAUSE", "PAUSA"}};
    rig.play(0);

    ASSERT_TRUE(paused_yet) << "the landing showed fewer marked drawings than expected";
    ASSERT_EQ(score_box_while_paused.size(), 200u);
    EXPECT_EQ(std::count(score_box_while_paused.begin(), score_box_while_paused.end(), "PAUSA"),
              200);
    EXPECT_EQ(rig.game.state.score, c.score_after);
    EXPECT_EQ(score_box_after_enter, score_text(c.score_after));
    EXPECT_EQ(rig.game.state.pause_flag, flag_false);
    // The window hears of the pause and of its end once each, so it can hold the music.
    EXPECT_EQ(rig.platform.pause_changes, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(
    FocusLost, PauseInLanding,
    ::testing::Values(
        PauseCase{"DuringAWavesFlash", &chain_board, {1, 2, 2}, 0, 1, 180.0f},
        PauseCase{"DuringAChainsSecondWave", &chain_board, {1, 2, 2}, 0, 2, 180.0f},
        PauseCase{"DuringTheWaveThatRaisesTheStage", &stage_board, {3, 4, 4}, 97, 1, 90.0f},
        PauseCase{"DuringTheStageClearSweep", &stage_board, {3, 4, 4}, 97, 2, 180.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolpin::test
