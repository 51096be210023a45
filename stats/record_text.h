// The texts of the player's record that the rules' side shows, in English, for the translators.
#pragma once

#include "core/game_text.h"

namespace kolpin::record_text {

// %1: the number of waves of the landing running now.
inline constexpr const char* chain = KOLPIN_TEXT("Game", "Chain %1");
// Said below the loss message, one line for each figure beaten at the game's start level.
// %1: the waves of the longest chain.
inline constexpr const char* best_chain =
    KOLPIN_TEXT("Game", "New personal best: a chain of %1 waves.");
// %1: the tiles of the biggest wave.
inline constexpr const char* best_wave =
    KOLPIN_TEXT("Game", "New personal best: a wave of %1 tiles.");
// %1: the stage reached.
inline constexpr const char* best_stage = KOLPIN_TEXT("Game", "New personal best: stage %1.");
// %1: the record's path; followed by the reason.
inline constexpr const char* unsaved =
    KOLPIN_TEXT("Game", "The record of your games cannot be saved in %1:\n");
inline constexpr const char* unsaved_goes_on =
    KOLPIN_TEXT("Game", "The games go on; those of this session are not recorded.");
// %1: the record's path; followed by the numbers of the lines.
inline constexpr const char* damaged =
    KOLPIN_TEXT("Game",
                "Some lines of the record of your games %1 cannot be read and are "
                "left out of the statistics; they are kept as they are. Lines: ");

}  // namespace kolpin::record_text
