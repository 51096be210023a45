// The player's record of games: one line a game in a CSV file, its bound, and what it sums up to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_tally.h"

namespace kolpin {

// The file's first line: the names of its columns, in their order.
inline constexpr const char* record_header =
    "when,games,start_level,picture_set,rolling,end,score,stage,tiles,pieces,longest_chain,"
    "biggest_wave,sweeps,sweep_tiles,seconds";
// Its name in the player's data folder.
inline constexpr const char* record_file_name = "games.csv";
// The games kept line by line; older ones are folded into one line per start level.
inline constexpr size_t record_games_kept = 3000;
// Damaged lines kept as they are for the player to mend; older ones go first.
inline constexpr size_t record_damaged_kept = 100;
// The largest figure a line may hold: far above any game's, and small enough that the sums of
// millions of lines stay inside 64 bits. A folded total stops there.
inline constexpr int64_t record_most_count = int64_t(1) << 40;
// The "when" of a folded line.
inline constexpr const char* folded_when = "folded";

// One line: a game (games 1), or the games of one start level folded together, whose figures
// are then totals (tiles, pieces, sweeps, sweep tiles, seconds) and bests (score, stage,
// chain, wave).
struct GameEntry {
    std::string when;  // local time, 2027-01-03T21:04:05+0100; folded_when for a folded line
    int64_t games = 1;
    int start_level = 1;  // as the list shows it: Level 1 ...
    int picture_set = 1;  // 1..5; 0 on a folded line
    bool rolling = false;
    bool lost = false;  // a game lost, not ended by the player
    int64_t score = 0;
    int stage = 1;
    int64_t tiles = 0;
    int64_t pieces = 0;
    int longest_chain = 0;
    int biggest_wave = 0;
    int64_t sweeps = 0;
    int64_t sweep_tiles = 0;
    int64_t seconds = 0;

    bool folded() const { return when == folded_when; }
    bool operator==(const GameEntry&) const = default;
};

// The entry of a game that has ended. start_level is the list's index (0 for Level 1).
GameEntry entry_of_game(const std::string& when, int16_t start_level, int16_t rolling_flag,
                        float score, const GameTally& tally);

// The line of an entry, without its line end, and back; nullopt for a damaged line.
std::string entry_line(const GameEntry& entry);
std::optional<GameEntry> parse_entry(const std::string& line);

// The file's lines in their order; a damaged line is kept as text for its place.
struct RecordLine {
    std::string text;
    std::optional<GameEntry> entry;
};

struct GameRecord {
    std::vector<RecordLine> lines;
    int damaged = 0;  // lines that could not be read (the header's place counts, when wrong)

    // Reads a file's bytes; an empty text is an empty record.
    static GameRecord parse(const std::string& bytes);
    // The file's bytes: the header and every line.
    std::string text() const;
    // Adds a game and keeps the record bounded: the oldest games beyond `kept` are folded
    // into their start level's folded line.
    void append(const GameEntry& game, size_t kept = record_games_kept);
    // The games (not the folded lines) in their order, oldest first.
    std::vector<GameEntry> games() const;
};

// What the record sums up to, for the Statistics window and the personal bests.
struct LevelBests {
    int start_level = 0;
    int64_t games = 0;
    int64_t score = 0;
    int stage = 0;
    int longest_chain = 0;
    int biggest_wave = 0;
};

struct RecordSummary {
    int64_t games = 0;
    int64_t seconds = 0;
    int64_t tiles = 0;
    int64_t pieces = 0;
    int64_t sweeps = 0;
    int64_t best_score = 0;
    std::vector<LevelBests> levels;    // by start level, rising; only levels played
    std::vector<int64_t> last_scores;  // the last games' scores, oldest first

    // Up to `chart` scores of the last games are kept in last_scores.
    static RecordSummary of(const GameRecord& record, size_t chart = 100);
    // The bests at a start level; an empty LevelBests (games 0) when never played.
    LevelBests level(int start_level) const;
};

// What a game beat at its start level, against the bests before it: each true when that
// figure is higher than ever before at that level, and the level had been played.
struct NewBests {
    bool chain = false;
    bool wave = false;
    bool stage = false;
    bool any() const { return chain || wave || stage; }
};
NewBests new_bests(const RecordSummary& before, const GameEntry& game);

}  // namespace kolpin
