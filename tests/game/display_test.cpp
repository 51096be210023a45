// Tests of drawing: the picture set, the board from its cell codes, the counters.
#include <string>
#include <vector>

#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

class DisplayTest : public GameTest {};

TEST_F(DisplayTest, TheBoardIsDrawnFromItsCodesWithOneRefresh) {
    // Kinds show their own picture; every marked code, 10..15 and the sweep's 10,
    // shows the marked picture; empty cells show nothing. The rows are not symmetric,
    // so a swap of column and row shows.
    set_board(state, on_floor({"0.........", "01..abcdef", "2345012345"}));
    // Something drawn before: the clear must wipe it.
    platform.area_pic[9][0] = 3;

    // The leftover picture sits at column 9, row 0, where the board is empty. No tile is drawn
    // over it, so only the clear can remove it.
    game.display_area();

    ASSERT_EQ(platform.board_drawings.size(), 1u);
    EXPECT_EQ(platform.board_drawings[0],
              drawing(on_floor({"0.........", "01..******", "2345012345"})));
    // The trace fixes the order as well as the number of calls: one clear, then a single draw once
    // the pictures are set, so no half-built board is shown.
    EXPECT_EQ(platform.trace, (std::vector<std::string>{"clear:area", "draw"}));
}

TEST_F(DisplayTest, AnEmptyBoardDrawsBlack) {
    set_board(state, empty_board());
    game.display_area();
    // A board without tiles still has to give one drawing, or the previous picture would stay on
    // the screen.
    ASSERT_EQ(platform.board_drawings.size(), 1u);
    EXPECT_EQ(platform.board_drawings[0], drawing(empty_board()));
}

TEST_F(DisplayTest, APictureSetIsLoadedFromTheImagesFolder) {
    platform.program_dir = "/opt/kolpin";
    for (const int16_t n : {1, 3, 5}) {
        EXPECT_TRUE(game.load_picture_set(n));
    }
    // The set number is padded to two digits, so 3 becomes sprite03.gif.
    EXPECT_EQ(platform.loaded_pictures,
              (std::vector<std::string>{"/opt/kolpin/Images/sprite01.gif",
                                        "/opt/kolpin/Images/sprite03.gif",
                                        "/opt/kolpin/Images/sprite05.gif"}));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.board_drawings.empty()) << "a change of set redraws nothing";
}

TEST_F(DisplayTest, AMissingPictureSetIsReportedByName) {
    platform.program_dir = "/opt/kolpin";
    // Makes the platform refuse the picture; load_picture_set then returns false and shows one
    // message with the full path on its second line.
    platform.picture_loads = false;

    EXPECT_FALSE(game.load_picture_set(4));

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The picture file could not be loaded:\n/opt/kolpin/Images/sprite04.gif");
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(platform.messages[0].title, "");
    EXPECT_TRUE(platform.board_drawings.empty());
}

TEST_F(DisplayTest, TheCountersShowScoreStageAndRemovedEachRefreshedOnce) {
    struct Counters {
        float score;
        int16_t stage;
        int16_t removed;
        const char* score_text;
        const char* stage_text;
        const char* removed_text;
    };
    const Counters cases[] = {
        {0.0f, 1, 0, "0", "1", "0"},
        {12430.0f, 7, 42, "12430", "7", "42"},
        {10000000.0f, 12, 99, "1E+07", "12", "99"},
    };
    for (const Counters& c : cases) {
        SCOPED_TRACE(c.score_text);
        // Refreshes are counted per label across calls, so without this the second case would read
        // 2 instead of 1.
        platform.label_refreshes.clear();
        state.score = c.score;
        state.stage = c.stage;
        state.removed = c.removed;

        game.display_status();

        // The score goes through the float's text form, so 10000000 shows as 1E+07, while stage
        // and removed appear as plain whole numbers.
        EXPECT_EQ(platform.labels[Label::Score_lbl], c.score_text);
        EXPECT_EQ(platform.labels[Label::Stage_Lbl], c.stage_text);
        EXPECT_EQ(platform.labels[Label::Remove_lbl], c.removed_text);
        EXPECT_EQ(platform.label_refreshes[Label::Score_lbl], 1);
        EXPECT_EQ(platform.label_refreshes[Label::Stage_Lbl], 1);
        EXPECT_EQ(platform.label_refreshes[Label::Remove_lbl], 1);
    }
}

}  // namespace
}  // namespace kolpin::test
