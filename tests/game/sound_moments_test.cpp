// The sounds a game asks the window for: one at each landing, one for each wave removed (with
// its tiles and its place in the chain), the stage rising, the sweep, the game lost and a name
// entered; each at its moment, a wave's after its half second of marked tiles.
#include <gtest/gtest.h>

#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// clang-format off
// The piece 1, 2, 2 on the 2 of column 5: three 2s go, then the fallen 1 and the floor's two 1s.
const BoardRows chain_board = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........",
    "...112....",
};
// The piece 3, 4, 4 completes the stage (97 removed before); the stage-clear piece then lands
// on the 3 that fell below it and sweeps the three 3s.
const BoardRows stage_board = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........",
    "5.........",
    "3..12421.3",
};
// Column 5 stands up to row 1: the first piece cannot fall and the game is lost.
const BoardRows full_column = {
    "..........", ".....0....", ".....1....", ".....0....", ".....1....",
    ".....0....", ".....1....", ".....0....", ".....1....", ".....0....",
    ".....1....", ".....0....", ".....1....", ".....0....", ".....1....",
};
// clang-format on

struct Heard {
    Sound sound;
    int16_t tiles, chain_wave;
    bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) {
    *os << "{sound " << int(h.sound) << ", tiles " << h.tiles << ", wave " << h.chain_wave << "}";
}

struct SoundCase {
    const char* name;
    const BoardRows* board;
    Kinds piece;
    int16_t removed_before;
    std::vector<Heard> heard;  // until Q
};
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundMoments : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundMoments, EachMomentOnceInItsOrder) {
    const SoundCase& c = GetParam();
    GameRig rig;
    append_pieces(rig.platform.scripted_kinds, {c.piece, {0, 1, 2}, {1, 2, 3}});
    rig.platform.held_keys = {vk::Down};
    rig.platform.input_answers = {"Ann"};
    rig.install_at_first_pump(*c.board, c.removed_before);
    rig.after_turn = [&](int) {
        if (rig.platform.sounds.size() >= c.heard.size()) {
            rig.platform.held_keys = {vk::Q};
        }
    };

    rig.play(0);

    std::vector<Heard> heard;
    for (const auto& s : rig.platform.sounds) {
        heard.push_back({s.sound, s.tiles, s.chain_wave});
    }
    EXPECT_EQ(heard, c.heard);
    // A wave's sound and the sweep's come as the tiles go, after their half second of marks
    // (at 16 ms a pump, more than 31 pumps); the others in the same turn as their event.
    for (size_t i = 1; i < rig.platform.sounds.size(); ++i) {
        const auto& s = rig.platform.sounds[i];
        const int64_t since = s.pumps - rig.platform.sounds[i - 1].pumps;
        if (s.sound == Sound::wave || s.sound == Sound::sweep) {
            EXPECT_GE(since, 31) << "sound " << i;
        } else if (s.sound == Sound::stage_up || s.sound == Sound::name_entered) {
            EXPECT_EQ(since, 0) << "sound " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, SoundMoments,
    ::testing::Values(SoundCase{"LandingAndAChainOfTwoWaves",
                                &chain_board,
                                {1, 2, 2},
                                0,
                                {{Sound::landing, 0, 0}, {Sound::wave, 3, 1}, {Sound::wave, 3, 2}}},
                      SoundCase{"StageRiseAndSweep",
                                &stage_board,
                                {3, 4, 4},
                                97,
                                {{Sound::landing, 0, 0},
                                 {Sound::wave, 3, 1},
                                 {Sound::stage_up, 0, 0},
                                 {Sound::landing, 0, 0},
                                 {Sound::sweep, 3, 0}}},
                      SoundCase{"GameLostAndNameEntered",
                                &full_column,
                                {0, 1, 2},
                                0,
                                {{Sound::game_lost, 0, 0}, {Sound::name_entered, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolpin::test
