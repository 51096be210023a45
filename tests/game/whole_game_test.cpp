// Whole games over the scripted fake: a game lost at Level 6, gravity and pause in turns
// with Q at the end, a start without pictures, and one recorded game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// Level 6 with Down held all game. Every piece falls in column 5. The first one
// brings down a vertical run of three 5s (90), its top tile falls into row 9 and
// completes a row of five 0s (250, a second wave); three more pieces stack without
// runs up to row 1, and the fifth cannot leave its spawn: game over.
TEST(WholeGame, LevelSixWithDownHeldEndsInOneGameOver) {
    GameRig rig;
    // clang-format off
    const BoardRows start = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "0120050023",
        "2345012345",
        "4501234501",
        "0123450123",
        "2345012345",
        "4501234501",
    };
    // clang-format on
    // The first landing: three 5s marked, the 0 on top still to fall.
    // clang-format off
    const BoardRows first_wave = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        ".....0....",
        ".....f....",
        ".....f....",
        "01200f0023",
        "2345012345",
        "4501234501",
        "0123450123",
        "2345012345",
        "4501234501",
    };
    // clang-format on
    // The 0 has fallen into row 9: the second wave.
    // clang-format off
    const BoardRows second_wave = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "012aaaaa23",
        "2345012345",
        "4501234501",
        "0123450123",
        "2345012345",
        "4501234501",
    };
    // clang-format on
    // Three more pieces stacked up to row 1; the fifth never entered the board.
    // clang-format off
    const BoardRows at_game_over = {
        "..........",
        ".....2....",
        ".....3....",
        ".....4....",
        ".....2....",
        ".....3....",
        ".....4....",
        ".....2....",
        ".....3....",
        "012..4..23",
        "2345012345",
        "4501234501",
        "0123450123",
        "2345012345",
        "4501234501",
    };
    // clang-format on
    rig.platform.scripted_kinds = start_row_kinds(start, 5);
    append_pieces(rig.platform.scripted_kinds,
                  {{0, 5, 5}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {1, 1, 1}, {5, 4, 3}});
    rig.platform.held_keys = {vk::Down};
    rig.platform.input_answers = {"Tester"};
    std::vector<float> scores;  // each new score as the waves make it
    rig.platform.on_pump = [&] {
        if (scores.empty() || scores.back() != rig.game.state.score) {
            scores.push_back(rig.game.state.score);
        }
    };

    rig.play(5);

    EXPECT_EQ(rig.platform.loaded_pictures,
              std::vector<std::string>{rig.dir.string() + "/Images/sprite01.gif"});
    ASSERT_FALSE(rig.platform.board_drawings.empty());
    EXPECT_EQ(rig.platform.board_drawings.front(), drawing(start)) << "the start rows, drawn";
    EXPECT_EQ(marked_drawings(rig.platform),
              (std::vector<std::string>{drawing(first_wave), drawing(second_wave)}));
    EXPECT_EQ(scores, (std::vector<float>{0.0f, 90.0f, 340.0f}));
    EXPECT_EQ(rig.game.state.score, 340.0f);
    EXPECT_EQ(rig.game.state.removed, 8);
    EXPECT_EQ(rig.game.state.stage, 1);
    EXPECT_TRUE(board_is(rig.game.state, at_game_over));
    EXPECT_EQ(rig.game.state.stop_game, flag_true);
    EXPECT_EQ(rig.game.state.quit_app, flag_false);
    EXPECT_EQ(rig.game.state.block_y, -60) << "the lost piece stays at its spawn";
    EXPECT_EQ(rig.game.state.block[0], 1);

    // One message, one prompt, then only the rest of that turn and the closing steps.
    EXPECT_EQ(rig.trace_from(lost),
              (std::vector<std::string>{lost, "input:" + hof_prompt, "media:STATUS BGM1 MODE",
                                        "media:stop BGM1", "media:close BGM1", "clear:area",
                                        "clear:next0", "clear:next1", "clear:next2"}));
    EXPECT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.messages[0].title, "");
    EXPECT_EQ(rig.platform.input_prompts.size(), 1u);
    EXPECT_EQ(rig.hall.hof[0].score, 340.0f);
    EXPECT_EQ(rig.hall.hof[0].name, fixed_length(L"Tester"));
    EXPECT_EQ(std::filesystem::file_size(rig.dir / "HoF.dat"), 240u);

    expect_closed_window(rig.platform);
    for (const Control control :
         {Control::Start_Btn, Control::List1, Control::Combo1, Control::Check1}) {
        EXPECT_TRUE(rig.platform.enabled.at(control));
    }
    EXPECT_EQ(rig.platform.end_program_calls, 0);
}

// Level 1 without keys until turn 150: the piece falls on the 101st turn; P pauses at
// turn 151, Enter resumes at 171, P pauses again at 172 and Q, tested once key_delay
// has passed, ends the paused game and the program at turn 180.
TEST(WholeGame, GravityCountsTurnsAndStandsStillWhilePaused) {
    GameRig rig;
    struct Seen {
        int16_t block_y;
        float fall_count;
        int16_t pause_flag;
        std::string score_label;
    };
    std::map<int, Seen> seen;
    rig.after_turn = [&](int turn) {
        const GameState& s = rig.game.state;
        seen[turn] = {s.block_y, s.fall_count, s.pause_flag, rig.platform.labels[Label::Score_lbl]};
        if (turn == 101) {
            EXPECT_EQ(rig.platform.block_pic_pos[0][1], -30);
            EXPECT_EQ(rig.platform.block_pic_pos[2][1], 30);
        }
        auto& keys = rig.platform.held_keys;
        keys.clear();
        if (turn == 150 || turn == 171)
            keys = {vk::P};
        if (turn == 170)
            keys = {vk::Return};
        if (turn >= 172)
            keys = {vk::Q};
    };

    rig.play(0);

    const std::vector<std::pair<int, Seen>> expected = {
        {100, {-60, 100.0f, 0, "0"}},     {101, {-30, 0.0f, 0, "0"}},
        {150, {-30, 49.0f, 0, "0"}},      {151, {-30, 49.0f, -1, "PAUSE"}},
        {170, {-30, 49.0f, -1, "PAUSE"}}, {171, {-30, 50.0f, 0, "0"}},
        {172, {-30, 50.0f, -1, "PAUSE"}}, {179, {-30, 50.0f, -1, "PAUSE"}},
        {180, {-30, 50.0f, -1, "PAUSE"}},
    };
    for (const auto& [turn, want] : expected) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_TRUE(seen.count(turn));
        EXPECT_EQ(seen[turn].block_y, want.block_y);
        EXPECT_EQ(seen[turn].fall_count, want.fall_count);
        EXPECT_EQ(seen[turn].pause_flag, want.pause_flag);
        EXPECT_EQ(seen[turn].score_label, want.score_label);
    }
    EXPECT_EQ(rig.turns, 180);
    EXPECT_EQ(rig.game.state.quit_app, flag_true);
    EXPECT_EQ(
        rig.trace_from("media:stop BGM1"),
        (std::vector<std::string>{"media:stop BGM1", "media:close BGM1", "media:STATUS BGM1 MODE",
                                  "media:stop BGM1", "media:close BGM1", "clear:area",
                                  "clear:next0", "clear:next1", "clear:next2", "end"}));
    expect_closed_window(rig.platform);
    EXPECT_EQ(rig.platform.end_program_calls, 1);
    EXPECT_FALSE(rig.platform.enabled.at(Control::Start_Btn)) << "the program ends instead";
    EXPECT_EQ(rig.platform.messages.size(), 0u);
    EXPECT_EQ(rig.platform.input_prompts.size(), 0u) << "Q offers nothing to the Hall of Fame";
}

// Without its picture set no game starts: load_picture_set has told the player, the
// counters show what first_data wrote, and the options are offered again.
TEST(WholeGame, StartWithoutPictureSetGivesTheControlsBack) {
    GameRig rig;
    rig.platform.picture_loads = false;

    rig.play(2, true, 1);

    EXPECT_EQ(rig.platform.list_items.at(Control::List1),
              (std::vector<std::string>{"Fruit", "Biscuit", "Flower", "Vegetable", "Jewelry"}));
    EXPECT_EQ(rig.platform.list_items.at(Control::Combo1),
              (std::vector<std::string>{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5",
                                        "Level 6"}));
    EXPECT_EQ(rig.platform.loaded_pictures,
              std::vector<std::string>{rig.dir.string() + "/Images/sprite02.gif"});
    EXPECT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.pumps, 0) << "the game loop never ran";
    EXPECT_TRUE(rig.platform.media_commands.empty());
    EXPECT_EQ(rig.platform.kinds_drawn, 0);
    for (const auto& [label, text] : std::vector<std::pair<Label, std::string>>{
             {Label::Score_lbl, "0"}, {Label::Stage_Lbl, "1"}, {Label::Remove_lbl, "0"}}) {
        EXPECT_EQ(rig.platform.labels.at(label), text);
        EXPECT_EQ(rig.platform.label_refreshes.at(label), 1);
    }
    for (const Control control :
         {Control::Start_Btn, Control::List1, Control::Combo1, Control::Check1}) {
        EXPECT_TRUE(rig.platform.enabled.at(control));
    }
}

// A game from the seeded random source with a fixed pattern of held keys. The board
// and score below were recorded from one run; a change of the rules that moves them
// must update them on purpose.
TEST(WholeGame, SeededGameEndsInItsRecordedBoardAndScore) {
    GameRig rig;
    rig.platform.random = RandomKind{12345};
    rig.platform.clock_seconds = 43200.0f;
    rig.after_turn = [&](int turn) {
        static const std::vector<std::set<int16_t>> pattern = {
            {vk::Down},  {vk::Left, vk::Down},  {vk::Up},           {vk::Down},
            {vk::Right}, {vk::Right, vk::Down}, {vk::Left, vk::Up}, {vk::Down},
        };
        rig.platform.held_keys = pattern[size_t(turn / 10) % pattern.size()];
    };

    rig.play(5);

    EXPECT_EQ(rig.platform.messages.size(), 1u) << "the game ends by a game over";
    EXPECT_EQ(rig.turns, 1000);
    EXPECT_EQ(rig.game.state.score, 2250.0f);
    // clang-format off
    const BoardRows recorded = {
        "..........",
        ".....20...",
        "...5.23...",
        "...0.40...",
        "...4.22...",
        "...0.24...",
        "...2.10...",
        "...2314.0.",
        "..21020.1.",
        "..34013.0.",
        ".353241422",
        ".013523530",
        ".241325012",
        "1302501451",
        "0031504204",
    };
    // clang-format on
    EXPECT_TRUE(board_is(rig.game.state, recorded));
}

}  // namespace
}  // namespace kolpin::test
