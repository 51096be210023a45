// GameTally: what one game did, counted by the rules as it runs, for the player's record.
#pragma once

#include <cstdint>

namespace kolpin {

// Plain counters beside GameState; first_data clears them, the landing and the waves count.
// Tiles and pieces are 32-bit: a long game passes the 16-bit range of the game's own fields.
// What a wait may last beyond its request and still count as play, in milliseconds: more than
// a clock step or two of lateness, far less than a window the player reads.
constexpr int64_t held_wait_slack_ms = 100;

struct GameTally {
    int32_t tiles_removed = 0;  // every tile of every wave, the sweeps' included
    int32_t pieces_landed = 0;  // ordinary and stage-clear pieces that came to rest
    int16_t longest_chain = 0;  // most waves in one landing (a sweep counts as its first)
    int16_t biggest_wave = 0;   // most tiles in one wave
    int16_t sweeps = 0;         // stage-clear pieces that swept tiles
    int32_t sweep_tiles = 0;    // tiles the sweeps themselves took (not their chains)
    int16_t stage_reached = 1;  // the highest stage of the game
    int16_t picture_set = 1;    // the set chosen at the start, 1..5
    // The waves so far of the landing that runs now; 0 between landings.
    int16_t chain = 0;
    // Milliseconds of play: the waits of the game while it was not paused, landings' included;
    // a wait held longer by a window counts its request and held_wait_slack_ms at most.
    int64_t played_ms = 0;
    // The game ended by a loss (a piece at rest above the board), not by the player.
    bool lost = false;
};

}  // namespace kolpin
