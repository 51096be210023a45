// Fuzz target: the record of games, games.csv, read, written back, appended to and bounded.
//
// An input is one byte and then the bytes of a games.csv: the byte is the bound (1 to 256
// games kept) for an append of one game after the file is read. What is read must survive its
// own writing unchanged (the same lines, the same damaged ones); an append keeps the bound,
// adds exactly one game to the totals (a folded total stops at the most a line holds) and
// keeps every damaged line up to its own bound; the sums of the written file are those of the
// record in memory. Anything else traps.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stats/game_record.h"

namespace {

using kolpin::GameEntry;
using kolpin::GameRecord;
using kolpin::RecordSummary;

// Names the broken check's line before it traps.
void check_at(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "record_fuzz: the check at line %d failed\n", line);
        std::abort();
    }
}
#define check(condition) check_at((condition), __LINE__)

bool same_lines(const GameRecord& a, const GameRecord& b) {
    if (a.lines.size() != b.lines.size() || a.damaged != b.damaged) {
        return false;
    }
    for (size_t i = 0; i < a.lines.size(); ++i) {
        if (a.lines[i].text != b.lines[i].text || a.lines[i].entry != b.lines[i].entry) {
            return false;
        }
    }
    return true;
}

bool same_sums(const RecordSummary& a, const RecordSummary& b) {
    if (a.games != b.games || a.seconds != b.seconds || a.tiles != b.tiles ||
        a.pieces != b.pieces || a.sweeps != b.sweeps || a.best_score != b.best_score ||
        a.last_scores != b.last_scores || a.levels.size() != b.levels.size()) {
        return false;
    }
    for (size_t i = 0; i < a.levels.size(); ++i) {
        const auto& x = a.levels[i];
        const auto& y = b.levels[i];
        if (x.start_level != y.start_level || x.games != y.games || x.score != y.score ||
            x.stage != y.stage || x.longest_chain != y.longest_chain ||
            x.biggest_wave != y.biggest_wave) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const size_t kept = size_t(data[0]) % 256 + 1;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    GameRecord record = GameRecord::parse(bytes);
    check(same_lines(record, GameRecord::parse(record.text())));
    const RecordSummary before = RecordSummary::of(record);

    GameEntry game;
    game.when = "2027-01-03T12:00:00+0100";
    game.start_level = 2;
    game.score = 1230;
    game.stage = 3;
    game.tiles = 120;
    game.pieces = 50;
    game.longest_chain = 3;
    game.biggest_wave = 6;
    game.seconds = 300;
    const int damaged_before = record.damaged;
    record.append(game, kept);
    check(record.games().size() <= kept);
    check(!record.games().empty() && record.games().back() == game);
    const RecordSummary after = RecordSummary::of(record);
    // Exactly one game more, unless a folded total reached the most a line holds.
    if (before.games + 1 < kolpin::record_most_count &&
        before.tiles + game.tiles < kolpin::record_most_count &&
        before.seconds + game.seconds < kolpin::record_most_count) {
        check(after.games == before.games + 1);
        check(after.tiles == before.tiles + game.tiles);
    }
    size_t damaged_now = 0;
    for (const auto& line : record.lines) {
        damaged_now += line.entry ? 0 : 1;
    }
    check(damaged_now == std::min<size_t>(size_t(damaged_before), kolpin::record_damaged_kept));

    const GameRecord written = GameRecord::parse(record.text());
    check(same_sums(after, RecordSummary::of(written)));
    return 0;
}
