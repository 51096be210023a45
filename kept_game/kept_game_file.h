// The kept game's file in the player's data folder: saved whole or not at all, taken once.
#pragma once

#include <string>

#include "hall_of_fame/file_layer.h"
#include "kept_game/kept_game.h"

namespace kolpin {

// The file's name in the data folder, and the name a file that cannot be used is moved to.
inline const std::string kept_game_file_name = "kept-game";
inline const std::string set_aside_file_name = "kept-game.set-aside";

// Saves the game as data_folder/kept-game, made when missing: a temporary file beside it,
// flushed, renamed over it in one step. 0, or the error that stopped it (describe_error).
int save_kept_game(FileLayer& files, const std::string& data_folder, const KeptGame& game);

struct TakenGame {
    enum class Outcome { none, taken, set_aside } outcome = Outcome::none;
    KeptGame game;
    // For set_aside: what was wrong, and whether the file could be moved out of the way.
    KeptGameProblem problem = KeptGameProblem::none;
    int error = 0;  // a read that failed (EISDIR for a folder, link_not_followed, ...)
    bool moved = false;
};

// The kept game, if there is one: taken (the file goes, a kept game comes back once), or a
// file that cannot be used (damaged, foreign, newer, too large, a link, a folder, unreadable)
// moved to kept-game.set-aside, so the next start does not meet it again.
TakenGame take_kept_game(FileLayer& files, const std::string& data_folder);

// Removes a kept game that a new game replaces; no file is no error.
int drop_kept_game(FileLayer& files, const std::string& data_folder);

}  // namespace kolpin
