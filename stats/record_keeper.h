// RecordKeeper: writes each ended game into the player's record and tells of new personal bests.
#pragma once

#include <functional>
#include <string>

#include "game/game_watcher.h"
#include "hall_of_fame/file_layer.h"
#include "platform/platform.h"
#include "stats/game_record.h"

namespace kolpin {

class RecordKeeper : public GameWatcher {
  public:
    // The record lives in the platform's data folder; now gives the local time as the
    // record writes it (the tests give a fixed one).
    RecordKeeper(Platform& platform, FileLayer& files, std::function<std::string()> now = {});

    // Called with the running landing's wave number, and 0 when its board rests.
    std::function<void(int16_t waves)> on_chain;
    // Asked as a game ends: true when the game is kept to be carried on later, so it has not
    // ended yet and is recorded when it does.
    std::function<bool()> game_kept;

    void chain_changed(int16_t waves) override;
    std::string lost_note(const GameState& state, const GameTally& tally) override;
    void game_ended(const GameState& state, const GameTally& tally) override;

    // The record as the file holds it now; damaged lines are said once a session.
    GameRecord read();
    std::string file_path() const;

  private:
    void tell_damage(const GameRecord& record);

    Platform& platform_;
    FileLayer& files_;
    std::function<std::string()> now_;
    bool unsaved_said_ = false;
    bool damage_said_ = false;
};

// The local time as the record writes it: 2027-01-03T21:04:05+0100.
std::string local_time_now();

}  // namespace kolpin
