// The kept game's bytes: every field comes back, and every damaged file is refused by its kind.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "kept_game/kept_game.h"
#include "tests/support/board_text.h"

namespace kolpin::test {
namespace {

// A game between two turns with no field at a default: each one is seen if it is lost.
KeptGame sample_game() {
    KeptGame game;
    GameState& s = game.state;
    // clang-format off
    set_board(s, {
        "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........5", "4........0", "01234.1234",
    });
    // clang-format on
    s.pause_flag = flag_true;
    // The half is exact in a float, so the tests can compare the score with plain equality.
    s.score = 12345.5f;
    s.stage = 9;
    s.bgm_no = 1;
    s.pic_no = 4;
    s.start_level = 3;
    s.removed = 77;
    s.dropped = flag_true;
    s.rolling = flag_true;
    // Cells are 30 apart, so this is column 8 and the piece covers rows 1 to 3, all empty on the
    // board above. The cases below that move the piece start from here.
    s.block_x = 240;
    s.block_y = 30;
    s.block[0] = 1;
    s.block[1] = 2;
    s.block[2] = 3;
    s.next_block[0] = 5;
    s.next_block[1] = 0;
    s.next_block[2] = 4;
    s.fall_count = 13.0f;
    s.fall_delay = 20.0f;
    s.key_count = 6.0f;
    s.key_delay = 8.0f;
    // Picture, level and rolling, in that order. Rolling is 0 here while the state's own rolling
    // flag is set, so mixing up the two would show.
    game.options = {3, 2, 0};
    // The eight bytes of each number all differ, so a swapped byte or half cannot go unseen.
    game.random = {0x0123456789abcdefULL, 0xfedcba9876543210ULL};
    return game;
}

// The CRC-32 of the bytes after the header, as the file holds it: made again after a change.
void fix_checksum(std::string& bytes) {
    // The usual reflected CRC-32: start from all ones, feed the low bit first, invert at the end.
    // The sum starts at byte 24, so a change to the header leaves it valid, while a change to any
    // block needs it made again.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 24; i < bytes.size(); ++i) {
        // Without the cast a byte of 0x80 or more could be sign-extended and would disturb the
        // upper 24 bits of the sum.
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction turns the low bit into a mask: 1 becomes all ones and lets the
            // polynomial in, 0 becomes 0 and leaves only the shift.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(16 + i)] = char((crc >> (8 * i)) & 0xFF);
    }
}

void put16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

void put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
    }
}

// Each byte goes through uint8_t first, or a high one could turn negative and spoil the sum. The
// length 360 is stored as 0x68, 0x01 and read as 104 + 256.
size_t get16(const std::string& bytes, size_t at) {
    return size_t(uint8_t(bytes[at])) | size_t(uint8_t(bytes[at + 1])) << 8;
}

// Compares two states by their encoded bytes, with everything else at its default, so padding in
// the struct plays no part. It sees just the fields that the encoding writes.
bool same(const GameState& a, const GameState& b) {
    return encode_kept_game({a, {}, {}, {}}) == encode_kept_game({b, {}, {}, {}});
}

TEST(KeptGameFormat, EveryFieldComesBack) {
    const KeptGame game = sample_game();
    const std::string bytes = encode_kept_game(game);
    KeptGame read;
    ASSERT_EQ(decode_kept_game(bytes, read), KeptGameProblem::none);
    EXPECT_EQ(std::memcmp(read.state.area, game.state.area, sizeof game.state.area), 0);
    EXPECT_EQ(read.state.score, 12345.5f);
    EXPECT_EQ(read.state.stage, 9);
    EXPECT_EQ(read.state.pause_flag, flag_true);
    EXPECT_EQ(read.state.dropped, flag_true);
    EXPECT_EQ(read.state.block_x, 240);
    EXPECT_EQ(read.state.block_y, 30);
    EXPECT_EQ(read.state.next_block[2], 4);
    EXPECT_EQ(read.state.fall_count, 13.0f);
    EXPECT_EQ(read.state.key_count, 6.0f);
    EXPECT_EQ(read.options.picture_index, 3);
    EXPECT_EQ(read.options.level_index, 2);
    EXPECT_EQ(read.options.rolling, 0);
    EXPECT_EQ(read.random, game.random);
    EXPECT_TRUE(same(read.state, game.state));
    // Also covers the fields not checked one by one above, such as removed and rolling.
    EXPECT_EQ(encode_kept_game(read), bytes) << "written again, the same bytes";
}

TEST(KeptGameFormat, TheLayoutIsLittleEndianFieldByField) {
    const std::string bytes = encode_kept_game(sample_game());
    EXPECT_EQ(bytes.substr(0, 8), "KOLPKEPT");
    EXPECT_EQ(bytes[8], 1) << "version 1, low byte first";
    EXPECT_EQ(bytes[9], 0);
    // The state block's tag, then its length: 4 flags, 150 cells, the score, 10 numbers, six
    // kinds, four floats.
    EXPECT_EQ(bytes.substr(24, 4), "STAT");
    // Two bytes for each flag, cell, number and kind, four for each float: 360 in all. The
    // contents start at byte 32, after the header's 24 and the 8 of tag and length.
    EXPECT_EQ(get16(bytes, 28), 8 + 300 + 4 + 20 + 12 + 16);
    // pause_flag, the third flag: -1 as two bytes.
    EXPECT_EQ(uint8_t(bytes[32 + 4]), 0xFF);
    EXPECT_EQ(uint8_t(bytes[32 + 5]), 0xFF);
    // area[0][14], the bottom cell of column 0: kind 0; area[0][13]: kind 4.
    EXPECT_EQ(bytes[32 + 8 + 2 * 14], 0);
    // Cells are stored column by column from the top, so area[c][r] is cell 15 * c + r, two bytes
    // each, after the 8 bytes of flags.
    EXPECT_EQ(bytes[32 + 8 + 2 * 13], 4);
    EXPECT_EQ(get16(bytes, 12), bytes.size()) << "the file's size";
}

TEST(KeptGameFormat, ABlockOfAnotherTagIsSkipped) {
    std::string bytes = encode_kept_game(sample_game());
    // A later program's extra block, added at the end, with the count and size it changes.
    bytes += std::string("XTRA") + std::string("\x03\0\0\0", 4) + "abc";
    // The block adds 11 bytes: a tag of 4, a length of 4 and "abc". The header has to state the
    // new size, or the file would be refused for its extra bytes before the unknown tag mattered.
    put32(bytes, 12, uint32_t(bytes.size()));
    put32(bytes, 20, 5);
    fix_checksum(bytes);
    KeptGame read;
    ASSERT_EQ(decode_kept_game(bytes, read), KeptGameProblem::none);
    EXPECT_TRUE(same(read.state, sample_game().state));
}

// A change made in place to the bytes of a sound game, and the one kind of refusal it must lead
// to.
struct Damage {
    const char* name;
    std::function<void(std::string&)> change;
    KeptGameProblem problem;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class KeptGameDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(KeptGameDamage, IsRefusedAndLeavesTheGameAlone) {
    std::string bytes = encode_kept_game(sample_game());
    GetParam().change(bytes);
    KeptGame read;
    // A marker unlike the sample's stage 9: decoding may write to the caller's game only once the
    // whole file has passed.
    read.state.stage = 42;
    EXPECT_EQ(decode_kept_game(bytes, read), GetParam().problem);
    EXPECT_EQ(read.state.stage, 42) << "nothing of a refused file reaches the game";
}

// A value a running game never holds, written with a sound checksum: only the check of the
// values finds it.
Damage unplayable(const char* name, std::function<void(GameState&)> change) {
    // The altered state is encoded afresh, so size, lengths and checksum all agree with it. The
    // change is captured by copy because the lambda runs long after this function has returned.
    return {name,
            [change](std::string& bytes) {
                KeptGame game = sample_game();
                change(game.state);
                bytes = encode_kept_game(game);
            },
            KeptGameProblem::damaged};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptGameDamage,
    ::testing::Values(
        Damage{"empty", [](std::string& b) { b.clear(); }, KeptGameProblem::truncated},
        Damage{"half_magic", [](std::string& b) { b.resize(4); }, KeptGameProblem::truncated},
        Damage{"header_only", [](std::string& b) { b.resize(24); }, KeptGameProblem::truncated},
        Damage{"cut_in_a_block", [](std::string& b) { b.resize(b.size() - 5); },
               KeptGameProblem::truncated},
        Damage{"foreign", [](std::string& b) { b = "[General]\nmusic=true\n"; },
               KeptGameProblem::foreign},
        Damage{"newer_format",
               [](std::string& b) {
                   // The first version above the known one. Zero, in the next case, is below it
                   // and counts as damage, not as a newer format.
                   put16(b, 8, 2);
                   fix_checksum(b);
               },
               KeptGameProblem::newer_format},
        Damage{"version_zero", [](std::string& b) { put16(b, 8, 0); }, KeptGameProblem::damaged},
        Damage{"one_bit_flipped", [](std::string& b) { b[100] = char(b[100] ^ 0x10); },
               KeptGameProblem::damaged},
        Damage{"bytes_added",
               [](std::string& b) {
                   // The checksum is made to cover the extra byte, but the size in the header is
                   // still one short, and that is what has to be noticed.
                   b += "x";
                   fix_checksum(b);
               },
               KeptGameProblem::damaged},
        Damage{"oversized", [](std::string& b) { b.resize(kept_game_largest_file + 1, '\0'); },
               KeptGameProblem::oversized},
        Damage{"block_missing",
               [](std::string& b) {
                   // The random block, the last, taken away with its count and size.
                   b.resize(b.size() - 24);
                   put32(b, 12, uint32_t(b.size()));
                   put32(b, 20, 2);
                   fix_checksum(b);
               },
               KeptGameProblem::damaged},
        Damage{"block_of_wrong_length",
               [](std::string& b) {
                   // Byte 28 is the state block's length: 100 in place of 360.
                   put32(b, 28, 100);
                   fix_checksum(b);
               },
               KeptGameProblem::damaged},
        Damage{"block_twice",
               [](std::string& b) {
                   b += b.substr(b.size() - 24);
                   put32(b, 12, uint32_t(b.size()));
                   put32(b, 20, 4);
                   fix_checksum(b);
               },
               KeptGameProblem::damaged},
        unplayable("marked_cell", [](GameState& s) { s.area[3][14] = 13; }),
        unplayable("kind_seven", [](GameState& s) { s.area[3][14] = 7; }),
        unplayable("piece_off_the_grid", [](GameState& s) { s.block_x = 255; }),
        unplayable("piece_right_of_the_board", [](GameState& s) { s.block_x = 300; }),
        unplayable("piece_below_the_floor", [](GameState& s) { s.block_y = 390; }),
        unplayable("piece_inside_a_tile",
                   [](GameState& s) {
                       // Column 9, rows 11 to 13: row 11 is free, but rows 12 and 13 hold the
                       // tiles 5 and 0. The piece is on the grid and within the board, so only a
                       // comparison with the cells finds it.
                       s.block_x = 270;
                       s.block_y = 330;
                   }),
        unplayable("clear_piece_without_stage_up",
                   [](GameState& s) { s.block[0] = s.block[1] = s.block[2] = 100; }),
        unplayable("stage_up_without_clear_piece", [](GameState& s) { s.stage_up = flag_true; }),
        unplayable("flag_of_one", [](GameState& s) { s.pause_flag = 1; }),
        unplayable("track_five", [](GameState& s) { s.bgm_no = 5; }),
        unplayable("picture_set_zero", [](GameState& s) { s.pic_no = 0; }),
        unplayable("stage_zero", [](GameState& s) { s.stage = 0; }),
        unplayable("score_not_a_number",
                   [](GameState& s) { s.score = std::numeric_limits<float>::quiet_NaN(); }),
        unplayable("fall_delay_zero", [](GameState& s) { s.fall_delay = 0.0f; })),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The counterpart of the two refused cases above: the clear piece and the stage_up flag are
// accepted together, and either one alone is damage.
TEST(KeptGameFormat, TheStageClearPieceIsPlayableWhileStageUpIsSet) {
    KeptGame game = sample_game();
    game.state.stage_up = flag_true;
    game.state.block[0] = game.state.block[1] = game.state.block[2] = stage_clear_cell;
    KeptGame read;
    EXPECT_EQ(decode_kept_game(encode_kept_game(game), read), KeptGameProblem::none);
    EXPECT_EQ(read.state.block[1], stage_clear_cell);
}

TEST(KeptGameFormat, KeptAfterACloseItComesBackRunning) {
    GameState ended = sample_game().state;
    // Closing sets both of these flags. Kept as they are, they would end the game again as soon as
    // it came back, so kept_game_of clears them and carries the score over.
    ended.stop_game = flag_true;
    ended.quit_app = flag_true;
    const KeptGame kept = kept_game_of(ended, {1, 2, 1}, {5, 6});
    EXPECT_EQ(kept.state.stop_game, flag_false);
    EXPECT_EQ(kept.state.quit_app, flag_false);
    EXPECT_EQ(kept.state.score, ended.score);
    EXPECT_EQ(kept.options.level_index, 2);
    EXPECT_EQ(kept.random, (RandomState{5, 6}));
}

}  // namespace
}  // namespace kolpin::test
