// GameWatcher: what the window around the game hears of a game's chains and of its end.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/game_tally.h"

namespace kolpin {

// The rules tell it what happened; what is shown, kept or said is the watcher's business.
class GameWatcher {
  public:
    virtual ~GameWatcher() = default;
    // The running landing has reached its wave number `waves`; 0 once the board rests.
    virtual void chain_changed(int16_t waves) = 0;
    // The game is lost: a text to show below the loss message, or nothing.
    virtual std::string lost_note(const GameState& state, const GameTally& tally) = 0;
    // The game has ended (lost, or ended by the player), before the window is cleared.
    virtual void game_ended(const GameState& state, const GameTally& tally) = 0;
};

}  // namespace kolpin
