// KeptGame: a game in progress as one file keeps it, and the bytes of that file.
//
// The file, every number little-endian:
//   bytes 0..7    magic "KOLPKEPT"
//   bytes 8..9    format version (kept_game_version)
//   bytes 10..11  header size (24)
//   bytes 12..15  the whole file's size
//   bytes 16..19  CRC-32 (IEEE 802.3) of everything after the header
//   bytes 20..23  the number of blocks
// then the blocks, each a 4-letter tag, a 32-bit length and that many bytes. Each block is
// one plain struct written field by field in the order of its fields() below, integers and
// flags as 16 bits (wider counters as 32 or 64), floats as their 32 IEEE bits, so no padding or
// host layout reaches the file. A block of a tag this version does not know is skipped; a known
// block must be there once, at its size. Keeping one more struct is one more row in the block table
// (kept_game.cpp) and its fields().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/game_tally.h"
#include "platform/random_kind.h"

namespace kolpin {

inline constexpr uint16_t kept_game_version = 1;
// Larger than any file this version writes (some 430 bytes) by far, and small enough that
// a file of that size never costs a noticeable read.
inline constexpr std::size_t kept_game_largest_file = 64 * 1024;

// The start screen's options as they stood when the game began.
struct KeptOptions {
    int16_t picture_index = 0;  // List1
    int16_t level_index = 0;    // Combo1
    int16_t rolling = 1;        // Check1's value
};

struct KeptGame {
    GameState state;
    KeptOptions options;
    RandomState random;
    // The counters of the player's record, so a game carried on is recorded whole.
    GameTally tally;
};

enum class KeptGameProblem : int16_t {
    none,
    truncated,     // shorter than its header or its own size says
    foreign,       // not a kept game at all (no magic)
    newer_format,  // a version this program does not know
    damaged,       // checksum, blocks or values wrong
    oversized,     // larger than kept_game_largest_file
};

// The game as it is kept from a state that a close, Q or a signal has just ended: as it stood
// before that end, so it comes back running.
KeptGame kept_game_of(const GameState& state, const KeptOptions& options, const RandomState& random,
                      const GameTally& tally = {});

std::string encode_kept_game(const KeptGame& game);
// On none, game holds the decoded game, every value one a running game can hold.
KeptGameProblem decode_kept_game(std::string_view bytes, KeptGame& game);
// Whether a state is one a game can stand in between two turns, so that carrying it on reads
// and writes only inside the board.
bool playable(const GameState& state);

}  // namespace kolpin
