// The piece by itself: the keyboard poll as a table of polls, the collision tests,
// rotation, and the two stage-clear landings that sweep nothing or leave the spawn never.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// A game object at the spawn height, as first_data leaves it, over an empty board.
class PieceTest : public GameTest {
  protected:
    // first_data runs first so that the assignments after it have the last word on board, position
    // and kinds. The three kinds differ, so a rotation shows in each cell; block[0] is the top
    // cell and block[2] the bottom one.
    PieceTest() {
        game.first_data();
        set_board(game.state, empty_board());
        game.state.block_x = spawn_x;
        game.state.block_y = spawn_y;
        game.state.block[0] = 0;
        game.state.block[1] = 1;
        game.state.block[2] = 2;
    }
};

// One table of polls, run in order on one piece. key_count starts at key_delay, as
// after a quiet spell; score is 250 while Score_lbl still shows "0".
struct Poll {
    std::set<int16_t> keys;
    int times;  // polls in a row with these keys held
    // Pixels, 30 to a cell: block_x 60 is column 2. block_y belongs to the top cell, so the bottom
    // cell is in row block_y / 30 + 2, which gives row 0 for the spawn's -60.
    int16_t block_x, block_y;
    Kinds kinds;
    // Expected after the last poll of the row, like the other values; the polls in between are not
    // checked.
    float key_count;
    int16_t pause_flag;
    std::string score_label;
    int score_refreshes;  // since the table began
    const char* why;
};

// The rows form one story: each starts from the piece, count and label the row before left, so
// adding or dropping a row shifts what follows. The delay, traced: Left with Right acts at count 8
// and leaves 0; seven polls with Left bring the count to 7 and move nothing; the eighth moves
// block_x from 60 to 30 and sets the count back to 0.
TEST_F(PieceTest, KeyboardPollsFollowTheKeyTable) {
    game.state.block_x = 60;
    // The table spells this value as 8; another key_delay would need new poll counts and key_count
    // values.
    game.state.key_count = game.state.key_delay;
    // Differs from the label's "0", so the label shows when a resume has written the score.
    game.state.score = 250.0f;
    platform.label_refreshes.clear();
    const std::vector<Poll> polls = {
        {{}, 1, 60, -60, {0, 1, 2}, 8, 0, "0", 0, "quiet: nothing to do"},
        {{vk::Left, vk::Right},
         1,
         60,
         -60,
         {0, 1, 2},
         0,
         0,
         "0",
         0,
         "Left moves, Right moves back, at once after the quiet spell"},
        {{vk::Left}, 7, 60, -60, {0, 1, 2}, 7, 0, "0", 0, "seven polls test nothing"},
        {{vk::Left}, 1, 30, -60, {0, 1, 2}, 0, 0, "0", 0, "the 8th poll acts"},
        {{vk::Left}, 8, 0, -60, {0, 1, 2}, 0, 0, "0", 0, "to column 0"},
        {{vk::Left}, 8, 0, -60, {0, 1, 2}, 0, 0, "0", 0, "at column 0: no move, count reset"},
        {{}, 8, 0, -60, {0, 1, 2}, 8, 0, "0", 0, "the count climbs back to key_delay"},
        {{vk::Up}, 1, 0, -60, {2, 0, 1}, 0, 0, "0", 0, "Up cycles: the bottom kind on top"},
        {{}, 8, 0, -60, {2, 0, 1}, 8, 0, "0", 0, ""},
        {{vk::Down}, 1, 0, -30, {2, 0, 1}, 0, 0, "0", 0, "Down moves one cell"},
        {{}, 8, 0, -30, {2, 0, 1}, 8, 0, "0", 0, ""},
        {{vk::Return}, 1, 0, -30, {2, 0, 1}, 8, 0, "0", 0, "Enter while running: nothing"},
        {{vk::P, vk::Return},
         1,
         0,
         -30,
         {2, 0, 1},
         0,
         0,
         "250",
         2,
         "P pauses and Enter resumes in the same call"},
        {{}, 8, 0, -30, {2, 0, 1}, 8, 0, "250", 2, ""},
        {{vk::P}, 1, 0, -30, {2, 0, 1}, 0, -1, "PAUSE", 3, "P pauses"},
        {{vk::Right, vk::Down, vk::Up},
         8,
         0,
         -30,
         {2, 0, 1},
         8,
         -1,
         "PAUSE",
         3,
         "paused: the piece keys are not tested and do not reset the count"},
        {{vk::P}, 1, 0, -30, {2, 0, 1}, 0, -1, "PAUSE", 3, "P while paused: only the count"},
        {{}, 8, 0, -30, {2, 0, 1}, 8, -1, "PAUSE", 3, ""},
        {{vk::Return}, 1, 0, -30, {2, 0, 1}, 8, 0, "250", 4, "Enter resumes, count untouched"},
        {{vk::Right}, 1, 30, -30, {2, 0, 1}, 0, 0, "250", 4, "so the next key acts at once"},
    };
    int poll_no = 0;
    for (const Poll& poll : polls) {
        platform.held_keys = poll.keys;
        for (int i = 0; i < poll.times; ++i) {
            game.check_keyboard();
        }
        poll_no += poll.times;
        SCOPED_TRACE("after poll " + std::to_string(poll_no) + ": " + poll.why);
        const GameState& s = game.state;
        EXPECT_EQ(s.block_x, poll.block_x);
        EXPECT_EQ(s.block_y, poll.block_y);
        EXPECT_EQ((Kinds{s.block[0], s.block[1], s.block[2]}), poll.kinds);
        EXPECT_EQ(s.key_count, poll.key_count);
        EXPECT_EQ(s.pause_flag, poll.pause_flag);
        EXPECT_EQ(platform.labels[Label::Score_lbl], poll.score_label);
        // The number of refreshes catches what the text cannot: P with Enter in one poll refreshes
        // the label twice though only "250" is left to read, and P while already paused must leave
        // the number at 3.
        EXPECT_EQ(platform.label_refreshes[Label::Score_lbl], poll.score_refreshes);
    }
    // No key in the table may end the game, and pausing or resuming must send the media service
    // nothing.
    EXPECT_EQ(game.state.stop_game, flag_false);
    EXPECT_TRUE(platform.media_commands.empty());
}

// The tests read one cell: beside or below the bottom cell, never beside the upper two.
struct Collision {
    BoardRows board;
    int16_t block_x, block_y;
    // -1 says the neighbouring cell is free, 0 that a tile, a wall or the floor blocks it.
    int16_t down, left, right;
    const char* why;
};

// With block_y 300 the bottom cell is in row 12, column 5: the 3 in row 13 stops the fall, while
// the 2s in rows 10 and 11 of column 6 leave the right side free. At the spawn it is in row 0, so
// the tile in row 0 of column 4 blocks the left. With block_y 360 it is in row 14, the last one.
TEST_F(PieceTest, CollisionTestsLookAtTheBottomCellsNeighbours) {
    // clang-format off
    const BoardRows row_0_beside = {
        "....1.....",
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
    };
    // clang-format on
    // clang-format off
    const BoardRows beside_upper = {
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
        "......2...",
        "......2...",
        "..........",
        ".....3....",
        ".....3....",
    };
    // clang-format on
    const std::vector<Collision> cases = {
        {empty_board(), 150, -60, -1, -1, -1, "spawn over an empty board"},
        {row_0_beside, 150, -60, -1, 0, -1, "at spawn height a tile in row 0 blocks"},
        {beside_upper, 150, 300, 0, -1, -1, "beside the upper cells a tile is not seen"},
        {empty_board(), 0, 360, 0, 0, -1, "column 0 on the floor"},
        {empty_board(), 270, 360, 0, -1, 0, "column 9 on the floor"},
    };
    for (const Collision& c : cases) {
        SCOPED_TRACE(c.why);
        set_board(game.state, c.board);
        game.state.block_x = c.block_x;
        game.state.block_y = c.block_y;
        EXPECT_EQ(game.down_empty(), c.down);
        EXPECT_EQ(game.left_side_empty(), c.left);
        EXPECT_EQ(game.right_side_empty(), c.right);
    }
}

// Each call moves the bottom kind to the top and pushes the others down, and the next call works
// on that result, so the expected orders depend on their sequence.
TEST_F(PieceTest, ThreeRotationsGiveTheFirstOrderBack) {
    const std::vector<Kinds> orders = {{2, 0, 1}, {1, 2, 0}, {0, 1, 2}};
    for (const Kinds& order : orders) {
        game.rotate_block();
        EXPECT_EQ((Kinds{game.state.block[0], game.state.block[1], game.state.block[2]}), order);
        EXPECT_EQ(platform.block_pic, (std::array<int16_t, 3>{order[0], order[1], order[2]}));
    }
}

// The stage-clear piece, handed to the landing by gravity. On the floor it sweeps
// nothing; stuck at its spawn over a column that reaches row 1 it sweeps that tile's
// kind and the game goes on. Either way the track changes and the preview falls next.
struct StageClearLanding {
    BoardRows board;
    int16_t block_y;
    BoardRows after;
    float score;
    // Tiles swept from the board; the three cells of the stage-clear piece itself are not counted.
    int16_t removed;
    const char* why;
};

// On the floor no tile under the piece gives a kind, so the 3s in the corners stay. In the column
// the tile below is the 2 of row 1: the five 2s of column 5 and the one in column 0 go, six in
// all, and the nine tiles left drop to rows 6 to 14. There 0 and 1 alternate, so no new run forms.
TEST_F(PieceTest, StageClearLandingOnTheFloorOrAtTheSpawn) {
    // clang-format off
    const BoardRows floor_board = {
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
        "3........3",
    };
    // clang-format on
    // clang-format off
    const BoardRows column = {
        "..........",
        ".....2....",
        ".....0....",
        ".....1....",
        ".....2....",
        ".....0....",
        ".....1....",
        ".....2....",
        ".....0....",
        ".....1....",
        ".....2....",
        ".....0....",
        ".....1....",
        ".....2....",
        "2....0....",
    };
    // clang-format on
    // clang-format off
    const BoardRows column_swept = {
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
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
    };
    // clang-format on
    const std::vector<StageClearLanding> cases = {
        {floor_board, 360, floor_board, 0.0f, 0, "on the floor of an empty column"},
        {column, -60, column_swept, 360.0f, 6, "at the spawn, six 2s swept"},
    };
    for (const StageClearLanding& c : cases) {
        SCOPED_TRACE(c.why);
        // A landing changes score, music and pieces, so each case gets its own game. The platform
        // is declared first because the other two are built on it and are destroyed before it.
        FakePlatform fake;
        HallOfFame no_hall{fake};
        Game g{fake, no_hall};
        g.first_data();
        g.state.bgm_no = 1;
        g.state.rolling = flag_false;
        set_board(g.state, c.board);
        g.state.stage_up = flag_true;
        g.state.block_x = 150;
        g.state.block_y = c.block_y;
        g.state.block[0] = g.state.block[1] = g.state.block[2] = stage_clear_cell;
        // Different from the falling piece and from the scripted kinds, so the checks can tell the
        // preview moving up from a new draw.
        g.state.next_block[0] = 3;
        g.state.next_block[1] = 4;
        g.state.next_block[2] = 5;
        // Set after first_data, so nothing drawn there can use these up; they become the new
        // preview.
        fake.scripted_kinds = {1, 1, 2};
        g.state.fall_count = g.state.fall_delay;  // this move_block tries to fall

        // One call carries the whole landing: the blocked fall, the sweep, the change of track and
        // the handing over of the preview.
        g.move_block();

        EXPECT_TRUE(board_is(g.state, c.after));
        EXPECT_EQ(g.state.score, c.score);
        EXPECT_EQ(g.state.removed, c.removed);
        // An ordinary piece that cannot leave the spawn loses the game; the stage-clear piece must
        // not.
        EXPECT_EQ(g.state.stop_game, flag_false);
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(g.state.stage_up, flag_false);
        EXPECT_EQ(g.state.stage, 1) << "no stage test after a stage-clear landing";
        EXPECT_EQ((Kinds{g.state.block[0], g.state.block[1], g.state.block[2]}), (Kinds{3, 4, 5}));
        EXPECT_EQ((Kinds{g.state.next_block[0], g.state.next_block[1], g.state.next_block[2]}),
                  (Kinds{1, 1, 2}));
        EXPECT_EQ(g.state.block_y, -60);
        EXPECT_EQ(fake.block_pic_pos[2][1], 0) << "the boxes show the new piece";
        // The order counts: the old track is stopped and closed before the next is opened and
        // played.
        EXPECT_EQ(fake.media_commands,
                  (std::vector<std::string>{"stop BGM1", "close BGM1", "open BGM02.mid alias BGM2",
                                            "play BGM2 from 0"}));
        EXPECT_TRUE(fake.loaded_pictures.empty()) << "Rolling is not ticked";
        EXPECT_EQ(fake.labels[Label::Score_lbl], c.score == 0.0f ? "0" : "360");
    }
}

}  // namespace
}  // namespace kolpin::test
