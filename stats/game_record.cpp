// The record's lines written and read, its bound, and its sums.
#include "stats/game_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace kolpin {

namespace {

// Keeps a history of games as text lines of comma-separated fields. A finished game's tally
// becomes a GameEntry, entry_line writes that as a line, and parse_entry reads it back, refusing
// fields out of range. GameRecord holds each line's text beside its entry, or beside none when the
// line is damaged. Its append adds a game, then folds the oldest games over the limit into one sum
// line per start level. RecordSummary adds up single games and folded sums alike, and new_bests
// compares a game with such a summary.
constexpr size_t record_columns = 15;
constexpr int64_t most_count = record_most_count;

// Empty fields count: "a,,b" gives three and an empty line gives one. The blank columns of a
// folded line depend on this.
std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A whole field of decimal digits, within [least, most].
template <typename Int>
bool read_number(const std::string& field, Int& value, int64_t least, int64_t most) {
    int64_t number = 0;
    const char* const end = field.data() + field.size();
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 but leaves
    // at short of end and is refused. The range is checked on the 64-bit number before it is
    // narrowed to Int, and value is left untouched on failure.
    const auto [at, error] = std::from_chars(field.data(), end, number);
    if (field.empty() || error != std::errc() || at != end || number < least || number > most) {
        return false;
    }
    value = Int(number);
    return true;
}

// A game's "when": digits, '-', ':', '+' and 'T' only, so it can never hold a comma or a line end.
bool plain_time(const std::string& when) {
    return !when.empty() && std::all_of(when.begin(), when.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '+' || c == 'T';
    });
}

// A total stops at the most a line may hold, so the folded line stays readable.
int64_t add(int64_t a, int64_t b) {
    return std::min(a + b, most_count);
}

// Amounts are added and bests take the larger: 2 games with a longest chain of 7 and 1 game with 4
// become 3 games with 7. The start level is not touched, so both entries must share it.
void fold_into(GameEntry& folded, const GameEntry& game) {
    folded.games = add(folded.games, game.games);
    folded.score = std::max(folded.score, game.score);
    folded.stage = std::max(folded.stage, game.stage);
    folded.tiles = add(folded.tiles, game.tiles);
    folded.pieces = add(folded.pieces, game.pieces);
    folded.longest_chain = std::max(folded.longest_chain, game.longest_chain);
    folded.biggest_wave = std::max(folded.biggest_wave, game.biggest_wave);
    folded.sweeps = add(folded.sweeps, game.sweeps);
    folded.sweep_tiles = add(folded.sweep_tiles, game.sweep_tiles);
    folded.seconds = add(folded.seconds, game.seconds);
}

}  // namespace

GameEntry entry_of_game(const std::string& when, int16_t start_level, int16_t rolling_flag,
                        float score, const GameTally& tally) {
    GameEntry entry;
    entry.when = when;
    // Counted from 0 in the argument and from 1 in the record: level 0 is stored as 1, the least
    // parse_entry accepts.
    entry.start_level = start_level + 1;
    entry.picture_set = tally.picture_set;
    entry.rolling = rolling_flag != 0;
    entry.lost = tally.lost;
    // Scores are whole numbers while the float holds them exactly.
    entry.score = int64_t(std::llround(std::clamp(double(score), 0.0, double(most_count))));
    entry.stage = tally.stage_reached;
    entry.tiles = tally.tiles_removed;
    entry.pieces = tally.pieces_landed;
    entry.longest_chain = tally.longest_chain;
    entry.biggest_wave = tally.biggest_wave;
    entry.sweeps = tally.sweeps;
    entry.sweep_tiles = tally.sweep_tiles;
    // The part of a second left over is dropped: 59,999 ms is stored as 59.
    entry.seconds = tally.played_ms / 1000;
    return entry;
}

// The order of fields must match the indexes in parse_entry: the time, 2 numbers, 3 fields that
// are blank when folded, then 9 numbers, which makes the 15 of record_columns. The three bare
// commas give exactly three blanks, since the next number brings its own comma.
std::string entry_line(const GameEntry& e) {
    const bool folded = e.folded();
    std::string line = e.when;
    for (const int64_t n : {e.games, int64_t(e.start_level)}) {
        line += ',' + std::to_string(n);
    }
    // A folded line has no picture set, Rolling or end of its own.
    line += folded ? std::string(",,,")
                   : ',' + std::to_string(e.picture_set) + (e.rolling ? ",yes" : ",no") +
                         (e.lost ? ",lost" : ",ended");
    for (const int64_t n : {e.score, int64_t(e.stage), e.tiles, e.pieces, int64_t(e.longest_chain),
                            int64_t(e.biggest_wave), e.sweeps, e.sweep_tiles, e.seconds}) {
        line += ',' + std::to_string(n);
    }
    return line;
}

std::optional<GameEntry> parse_entry(const std::string& line) {
    const std::vector<std::string> f = split_fields(line);
    if (f.size() != record_columns) {
        return std::nullopt;
    }
    GameEntry e;
    e.when = f[0];
    // Asked while only the time field has been filled in, so that field alone decides which rules
    // the rest of the line must meet.
    const bool folded = e.folded();
    if (!folded && !plain_time(e.when)) {
        return std::nullopt;
    }
    // A folded line may stand for many games; a single game's line must say exactly 1.
    bool ok = read_number(f[1], e.games, 1, folded ? most_count : 1) &&
              read_number(f[2], e.start_level, 1, 99);
    if (folded) {
        ok = ok && f[3].empty() && f[4].empty() && f[5].empty();
        e.picture_set = 0;
    } else {
        ok = ok && read_number(f[3], e.picture_set, 1, 99) && (f[4] == "yes" || f[4] == "no") &&
             (f[5] == "lost" || f[5] == "ended");
        e.rolling = f[4] == "yes";
        e.lost = f[5] == "lost";
    }
    ok = ok && read_number(f[6], e.score, 0, most_count) &&
         read_number(f[7], e.stage, 1, 1000000) && read_number(f[8], e.tiles, 0, most_count) &&
         read_number(f[9], e.pieces, 0, most_count) &&
         read_number(f[10], e.longest_chain, 0, 1000000) &&
         read_number(f[11], e.biggest_wave, 0, 1000000) &&
         read_number(f[12], e.sweeps, 0, most_count) &&
         read_number(f[13], e.sweep_tiles, 0, most_count) &&
         read_number(f[14], e.seconds, 0, most_count);
    // A failed check may leave the entry half filled, so it is thrown away whole.
    if (!ok) {
        return std::nullopt;
    }
    return e;
}

GameRecord GameRecord::parse(const std::string& bytes) {
    GameRecord record;
    size_t start = 0;
    bool first = true;
    while (start < bytes.size()) {
        // A last line without a line end is still read, up to the end of the bytes.
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        // Line ends written on another system; a lone '\r' kept would change at the next write.
        while (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The header is optional and skipped only as the very first line. Without one, the first
        // line is read as an entry like the others.
        if (first) {
            first = false;
            if (line == record_header) {
                continue;
            }
        }
        if (line.empty()) {
            continue;
        }
        // A line that cannot be read is counted but kept with its text, so text() writes it back
        // unchanged. Parsing comes before the move, which empties line.
        std::optional<GameEntry> entry = parse_entry(line);
        if (!entry) {
            ++record.damaged;
        }
        record.lines.push_back({std::move(line), std::move(entry)});
    }
    return record;
}

// Writes the header even if the bytes read had none, and ends each line with '\n'.
std::string GameRecord::text() const {
    std::string bytes = std::string(record_header) + '\n';
    for (const RecordLine& line : lines) {
        bytes += line.text + '\n';
    }
    return bytes;
}

void GameRecord::append(const GameEntry& game, size_t kept) {
    // New games go to the back, so the lines run from oldest to newest, and the pass below meets
    // the oldest first.
    lines.push_back({entry_line(game), game});
    // Counted before anything is dropped, because the second pass must know how many to remove
    // from the front. With kept at 2 and four single games, the first two are folded and the last
    // two stay.
    size_t games_now = 0;
    size_t damaged_now = 0;
    for (const RecordLine& line : lines) {
        if (!line.entry) {
            ++damaged_now;
        } else if (!line.entry->folded()) {
            ++games_now;
        }
    }
    // The oldest games and damaged lines over the bound go, the games into their level's sums.
    std::vector<RecordLine> left;
    std::map<int, size_t> folded_at;  // start level -> index in left
    for (RecordLine& line : lines) {
        if (!line.entry) {
            if (damaged_now > record_damaged_kept) {
                --damaged_now;
                continue;
            }
        } else if (line.entry->folded()) {
            // A second folded line for a level is merged into the first, leaving one per level.
            const auto known = folded_at.find(line.entry->start_level);
            if (known != folded_at.end()) {
                fold_into(*left[known->second].entry, *line.entry);
                continue;
            }
            // The place this line takes when it is pushed below. Indexes are stored rather than
            // pointers, since left may move its elements as it grows.
            folded_at[line.entry->start_level] = left.size();
        } else if (games_now > kept) {
            --games_now;
            const GameEntry& old = *line.entry;
            auto known = folded_at.find(old.start_level);
            if (known == folded_at.end()) {
                // The first old game of a level turns into the sum itself, so its own figures are
                // already counted and must not be folded in again.
                GameEntry folded = old;
                folded.when = folded_when;
                folded.picture_set = 0;
                folded.rolling = false;
                folded.lost = false;
                known = folded_at.emplace(old.start_level, left.size()).first;
                // The text stays empty here and is written after the pass, when the sums are
                // final.
                left.push_back({{}, folded});
            } else {
                fold_into(*left[known->second].entry, old);
            }
            continue;
        }
        left.push_back(std::move(line));
    }
    // Folding changed entries but not their text, and text() writes only the text, so the sum
    // lines are written anew.
    for (const auto& [level, at] : folded_at) {
        left[at].text = entry_line(*left[at].entry);
    }
    lines = std::move(left);
}

std::vector<GameEntry> GameRecord::games() const {
    std::vector<GameEntry> list;
    for (const RecordLine& line : lines) {
        if (line.entry && !line.entry->folded()) {
            list.push_back(*line.entry);
        }
    }
    return list;
}

RecordSummary RecordSummary::of(const GameRecord& record, size_t chart) {
    RecordSummary sum;
    std::map<int, LevelBests> levels;
    for (const RecordLine& line : record.lines) {
        if (!line.entry) {
            continue;
        }
        const GameEntry& e = *line.entry;
        sum.games += e.games;
        sum.seconds += e.seconds;
        sum.tiles += e.tiles;
        sum.pieces += e.pieces;
        sum.sweeps += e.sweeps;
        sum.best_score = std::max(sum.best_score, e.score);
        // The first entry of a level creates its bests. The map keeps levels in rising order,
        // which the list below inherits.
        LevelBests& level = levels[e.start_level];
        level.start_level = e.start_level;
        level.games += e.games;
        level.score = std::max(level.score, e.score);
        level.stage = std::max(level.stage, e.stage);
        level.longest_chain = std::max(level.longest_chain, e.longest_chain);
        level.biggest_wave = std::max(level.biggest_wave, e.biggest_wave);
        // A folded score is the best of several games, not one game's result, so it has no place
        // among the last scores.
        if (!e.folded()) {
            sum.last_scores.push_back(e.score);
        }
    }
    // Keeps the newest scores: of five with chart at 3, the first two go. The size check also
    // keeps the end of the erased range from falling before the beginning.
    if (sum.last_scores.size() > chart) {
        sum.last_scores.erase(sum.last_scores.begin(),
                              sum.last_scores.end() - std::ptrdiff_t(chart));
    }
    for (const auto& [number, level] : levels) {
        sum.levels.push_back(level);
    }
    return sum;
}

LevelBests RecordSummary::level(int start_level) const {
    for (const LevelBests& bests : levels) {
        if (bests.start_level == start_level) {
            return bests;
        }
    }
    // A level without entries gets default bests carrying just its number, so callers need no
    // separate test for a missing level.
    LevelBests none;
    none.start_level = start_level;
    return none;
}

// The summary must be made before the game is appended. With the game already in it, no figure
// could exceed the old best.
NewBests new_bests(const RecordSummary& before, const GameEntry& game) {
    const LevelBests old = before.level(game.start_level);
    NewBests beaten;
    if (old.games == 0) {
        return beaten;  // a first game at a level beats nothing
    }
    // Equalling a best does not count: a chain of 5 against an old 5 gives false, a chain of 6
    // gives true.
    beaten.chain = game.longest_chain > old.longest_chain;
    beaten.wave = game.biggest_wave > old.biggest_wave;
    beaten.stage = game.stage > old.stage;
    return beaten;
}

}  // namespace kolpin
