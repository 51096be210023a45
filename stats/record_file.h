// The record's file in the player's data folder, read and appended through the file layer.
#pragma once

#include <string>

#include "hall_of_fame/file_layer.h"
#include "stats/game_record.h"

namespace kolpin {

// Reads folder/games.csv into record. A missing file or folder is an empty record and 0;
// otherwise the file layer's error.
int read_record(FileLayer& files, const std::string& folder, GameRecord& record);

// Adds a game to folder/games.csv, making the folder if it is missing: the file as it is now
// is read, the game appended, the record bounded, and the whole written to a temporary file
// that replaces the old one in one step, so a reader never meets half a line. Another copy
// of the game appending at the same time waits for the lock beside the file. record receives
// what the file holds afterwards. 0, or the error that left the file as it was.
int append_record(FileLayer& files, const std::string& folder, const GameEntry& game,
                  GameRecord& record, size_t kept = record_games_kept);

}  // namespace kolpin
