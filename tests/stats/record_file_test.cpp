// The record's file: its lines, the append through the file layer, the bound, damaged lines,
// a missing and an unwritable folder, and what the record sums up to.
#include "stats/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "stats/game_record.h"
#include "stats/record_keeper.h"
#include "tests/hall_of_fame/hof_fixture.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// Binary mode keeps every byte as written, so a carriage return or a changed line end would show
// in the comparisons. A file that cannot be opened comes back as empty text.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The parent folders are made first because RecordFolder only names its folder. The stream is a
// temporary, so the text is flushed and the file closed when the statement ends, before any read
// that follows.
void write_text(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Builds a lost game whose remaining columns follow from a few arguments, so a test can work out
// the expected line by hand. Mind the order after the score: stage, chain, wave, seconds.
GameEntry game(int level, int64_t score, int stage = 1, int chain = 1, int wave = 3,
               int64_t seconds = 60) {
    GameEntry e;
    e.when = "2027-01-02T10:00:00+0000";
    e.start_level = level;
    e.picture_set = 2;
    e.rolling = false;
    e.lost = true;
    e.score = score;
    e.stage = stage;
    // Integer division: 400 gives 13 tiles and 800 gives 26, which is why the folded line for
    // level 2 further down holds 39.
    e.tiles = score / 30;
    e.pieces = 10;
    e.longest_chain = chain;
    e.biggest_wave = wave;
    // Sweeps follow from the stage: stage 5 gives 4 sweeps and 20 swept tiles, stage 1 gives none
    // of either.
    e.sweeps = stage - 1;
    e.sweep_tiles = 5 * (stage - 1);
    e.seconds = seconds;
    return e;
}

struct RecordFolder {
    // Members are initialised in the order declared, so home must stay above folder, and folder
    // above file.
    TempFolder home;
    std::string folder = home.path() + "/data/kolpin";  // not made yet
    std::string file = folder + "/games.csv";
    PosixFileLayer files;
};

TEST(RecordFile, AppendsOneLineAGameUnderItsHeaderInAMissingFolder) {
    RecordFolder r;
    // Both appends hand their result back through this one record; it must end up holding the
    // file's two games, not only the last one appended.
    GameRecord after;
    GameEntry first = game(1, 270, 1, 3, 3, 75);
    first.when = "2027-01-03T12:00:00+0100";
    first.rolling = true;
    first.lost = false;
    first.picture_set = 1;
    ASSERT_EQ(append_record(r.files, r.folder, first, after), 0);
    ASSERT_EQ(append_record(r.files, r.folder, game(4, 9000, 5, 4, 8, 3600), after), 0);
    EXPECT_EQ(read_text(r.file),
              "when,games,start_level,picture_set,rolling,end,score,stage,tiles,pieces,"
              "longest_chain,biggest_wave,sweeps,sweep_tiles,seconds\n"
              "2027-01-03T12:00:00+0100,1,1,1,yes,ended,270,1,9,10,3,3,0,0,75\n"
              "2027-01-02T10:00:00+0000,1,4,2,no,lost,9000,5,300,10,4,8,4,20,3600\n");
    EXPECT_EQ(after.games().size(), 2u);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(r.folder),
                            std::filesystem::directory_iterator()),
              std::count_if(std::filesystem::directory_iterator(r.folder),
                            std::filesystem::directory_iterator(), [](const auto& e) {
                                // A lock file may stay but need not. The count of all entries must
                                // equal the count of these allowed names, so any other leftover
                                // makes the two differ.
                                return e.path().filename() == "games.csv" ||
                                       e.path().filename().string().ends_with(".lock");
                            }));
}

TEST(RecordFile, AMissingFileOrFolderReadsAsAnEmptyRecord) {
    RecordFolder r;
    GameRecord record;
    // A stale count is planted so that the read has to reset the record it is given, not just
    // leave it alone.
    record.damaged = 5;
    EXPECT_EQ(read_record(r.files, r.folder, record), 0);
    EXPECT_TRUE(record.lines.empty());
    EXPECT_EQ(record.damaged, 0);
}

// Lines that cannot be read are left out of the sums, kept in the file, and said once.
TEST(RecordFile, DamagedLinesAreSkippedKeptAndSaidOnce) {
    RecordFolder r;
    const std::string good = entry_line(game(2, 1200));
    // The row with a comma inside its time still has the right 15 columns, but each value after
    // the time is shifted by one, so 10:00 lands in the games column. Counting columns alone would
    // not catch it.
    const std::vector<std::string> damaged = {
        "garbage",
        "2027-01-02T10:00:00+0000,1,2,2,no,lost,12x0,1,40,10,1,3,0,0,60",  // a letter in a number
        "2027-01-02T10:00:00+0000,1,2,2,no,lost,1200,1,40,10,1,3,0,0",     // a column short
        "2027-01-02T10:00:00+0000,1,2,2,maybe,lost,1200,1,40,10,1,3,0,0,60",
        "2027-01-02T10:00:00+0000,2,2,2,no,lost,1200,1,40,10,1,3,0,0,60",  // a game is one game
        "2027-01-02,10:00,1,2,2,no,lost,1200,1,40,10,1,3,0,0",
        "2027-01-02T10:00:00+0000,1,2,2,no,lost,-5,1,40,10,1,3,0,0,60",
    };
    std::string text = std::string(record_header) + "\n" + good + "\n";
    for (const std::string& line : damaged) {
        text += line + "\n";
    }
    // This good line must still count as a game: the two games expected below are this one and the
    // one under the header.
    text += good + "\r\n";  // a line end written on another system
    write_text(r.file, text);

    FakePlatform platform;
    platform.data_dir = r.folder;
    RecordKeeper keeper(platform, r.files);
    const GameRecord record = keeper.read();
    EXPECT_EQ(record.damaged, int(damaged.size()));
    EXPECT_EQ(record.games().size(), 2u);
    EXPECT_EQ(RecordSummary::of(record).games, 2);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find(r.file), std::string::npos);
    EXPECT_NE(platform.messages[0].text.find("Lines: 3, 4, 5, 6, 7, 8, 9"), std::string::npos)
        << platform.messages[0].text;

    // A second read and then a save meet the same damaged lines through the same keeper, and
    // neither may add a message.
    keeper.read();
    GameState state;
    keeper.game_ended(state, GameTally{});
    EXPECT_EQ(platform.messages.size(), 1u) << "said once a session";
    const std::string now = read_text(r.file);
    for (const std::string& line : damaged) {
        // The newlines on both sides make this a whole-line match, so a line that was trimmed or
        // extended while saving would fail.
        EXPECT_NE(now.find("\n" + line + "\n"), std::string::npos) << line;
    }
    GameRecord again;
    ASSERT_EQ(read_record(r.files, r.folder, again), 0);
    // Two good lines from the start plus the game just ended, which is recorded even though its
    // state and tally are empty.
    EXPECT_EQ(again.games().size(), 3u);
}

TEST(RecordFile, AHeaderOfAnotherFormatIsADamagedLine) {
    const GameRecord record = GameRecord::parse("when,score\n" + entry_line(game(1, 90)) + "\n");
    EXPECT_EQ(record.damaged, 1);
    EXPECT_EQ(record.games().size(), 1u);
}

// Beyond the bound the oldest games are folded into one line per start level, whose totals
// and bests keep what the folded games held.
TEST(RecordFile, TheOldestGamesAreFoldedIntoTheirLevelsTotals) {
    RecordFolder r;
    // Folding adds up the counts and takes the highest of the bests. For level 1, games 0 and 2
    // give score 900, stage 4, chain 2 and wave 5 as maxima, and tiles 30 + 10, sweeps 2 + 3,
    // swept tiles 10 + 15 and seconds 100 + 20 as sums.
    const std::vector<GameEntry> games = {
        game(1, 900, 3, 2, 5, 100), game(2, 400, 1, 1, 3, 50), game(1, 300, 4, 1, 4, 20),
        game(2, 800, 2, 3, 3, 70),  game(1, 100, 1, 1, 3, 10), game(1, 200, 1, 1, 3, 10),
    };
    GameRecord record;
    for (const GameEntry& g : games) {
        // The bound of 2 counts single games only; the folded lines, one per start level, come on
        // top of it.
        ASSERT_EQ(append_record(r.files, r.folder, g, record, 2), 0);
    }
    const std::vector<GameEntry> kept = record.games();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], games[4]);
    EXPECT_EQ(kept[1], games[5]);
    // Level 1 folded: games 0 and 2; level 2: games 1 and 3.
    EXPECT_EQ(read_text(r.file), std::string(record_header) +
                                     "\n"
                                     "folded,2,1,,,,900,4,40,20,2,5,5,25,120\n"
                                     "folded,2,2,,,,800,2,39,20,3,3,1,5,120\n" +
                                     entry_line(games[4]) + "\n" + entry_line(games[5]) + "\n");
    const RecordSummary sum = RecordSummary::of(record);
    EXPECT_EQ(sum.games, 6);
    // Folded time still counts: 120 + 120 from the two folded lines and 10 + 10 from the games
    // kept.
    EXPECT_EQ(sum.seconds, 260);
    EXPECT_EQ(sum.best_score, 900);
    // A folded line keeps only its best score, so the games inside it can no longer appear in this
    // list.
    EXPECT_EQ(sum.last_scores, (std::vector<int64_t>{100, 200}));
    ASSERT_EQ(sum.levels.size(), 2u);
    EXPECT_EQ(sum.levels[0].games, 4);
    EXPECT_EQ(sum.levels[0].score, 900);
    EXPECT_EQ(sum.levels[0].stage, 4);
    EXPECT_EQ(sum.levels[0].biggest_wave, 5);
    EXPECT_EQ(sum.levels[1].longest_chain, 3);
}

// Two folded lines of one level whose totals together pass the most a line holds: the merged
// line stops there and still reads back.
TEST(RecordFile, AFoldedTotalStopsWhereALineCanStillBeRead) {
    // Ten below the limit, so each line is valid alone, while two such game counts, or this many
    // seconds plus 60, go past it.
    const std::string big = std::to_string(record_most_count - 10);
    GameRecord record = GameRecord::parse(std::string(record_header) + "\nfolded," + big +
                                          ",1,,,,100,2,5,5,1,3,0,0," + big + "\nfolded," + big +
                                          ",1,,,,300,1,5,5,2,3,0,0,60\n");
    ASSERT_EQ(record.damaged, 0);
    record.append(game(1, 50));
    // Parsing the written text again proves that the capped totals are still accepted as a line.
    const GameRecord again = GameRecord::parse(record.text());
    EXPECT_EQ(again.damaged, 0) << record.text();
    ASSERT_EQ(again.lines.size(), 2u);
    EXPECT_EQ(again.lines[0].entry->games, record_most_count);
    EXPECT_EQ(again.lines[0].entry->seconds, record_most_count);
    EXPECT_EQ(again.lines[0].entry->score, 300);
    // Totals that fit are added as usual, 5 + 5. The new game's own tile is not in here, since
    // that game keeps its own line.
    EXPECT_EQ(again.lines[0].entry->tiles, 10);
}

TEST(RecordFile, TheRecordStaysBoundedAtItsDefault) {
    GameRecord record;
    for (size_t i = 0; i < record_games_kept + 50; ++i) {
        // Start levels cycle through 1, 2 and 3, so the 50 oldest games leave exactly three folded
        // lines.
        record.append(game(1 + int(i % 3), int64_t(i)));
    }
    EXPECT_EQ(record.games().size(), record_games_kept);
    EXPECT_EQ(record.lines.size(), record_games_kept + 3);
    EXPECT_EQ(RecordSummary::of(record).games, int64_t(record_games_kept + 50));
    // Scores equal the order of play, so with games 0 to 49 folded the oldest one kept scored 50.
    EXPECT_EQ(record.games().front().score, 50);
}

// An unwritable folder: one message for the session, and the games go on.
TEST(RecordFile, AnUnwritableFolderIsSaidOnceAndTheGamesGoOn) {
    GameRig rig;
    FaultyFiles files;
    files.unwritable_folders.insert(rig.platform.data_dir);
    RecordKeeper keeper(rig.platform, files);
    rig.game.watcher = &keeper;
    rig.platform.held_keys = {vk::Down};
    // clang-format off
    const BoardRows column_to_row_1 = {
        "..........", ".....0....", ".....1....", ".....0....", ".....1....",
        ".....0....", ".....1....", ".....0....", ".....1....", ".....0....",
        ".....1....", ".....0....", ".....1....", ".....0....", ".....1....",
    };
    // clang-format on
    rig.install_at_first_pump(column_to_row_1, 0);
    rig.play(0);
    // The board is set up again for the second game, which the Start button begins with the same
    // keeper, so that a repeated message would show.
    rig.install_at_first_pump(column_to_row_1, 0);
    rig.game.Start_Btn_Click();

    std::vector<std::string> texts;
    for (const auto& message : rig.platform.messages) {
        // Only the first line is compared, because the save message continues with the system's
        // reason, checked separately below. A text without a newline is kept whole.
        texts.push_back(message.text.substr(0, message.text.find('\n')));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Sorry! You have lost",
                                               "The record of your games cannot be saved in " +
                                                   rig.platform.data_dir + "/games.csv:",
                                               "Sorry! You have lost"}));
    EXPECT_NE(rig.platform.messages[1].text.find(describe_error(EACCES)), std::string::npos);
    EXPECT_TRUE(rig.platform.enabled.at(Control::Start_Btn));
    EXPECT_FALSE(std::filesystem::exists(rig.platform.data_dir + "/games.csv"));
}

// The bests a game beats, against the record before it, at its own start level.
TEST(RecordSums, NewBestsAreBeatenAtTheGamesStartLevel) {
    GameRecord record;
    record.append(game(1, 500, 3, 2, 5));
    record.append(game(2, 500, 6, 4, 9));
    // Taken once, and the rows are never appended, so each row is measured against the same bests:
    // stage 3, chain 2, wave 5 at level 1 and stage 6, chain 4, wave 9 at level 2.
    const RecordSummary before = RecordSummary::of(record);
    struct Row {
        GameEntry game;
        // These flags run chain, wave, stage, while game() takes stage first.
        bool chain, wave, stage;
    };
    const Row rows[] = {
        {game(1, 10, 3, 2, 5), false, false, false},  // equal is no new best
        {game(1, 10, 4, 3, 6), true, true, true},    {game(1, 10, 1, 3, 1), true, false, false},
        {game(2, 10, 5, 3, 6), false, false, false},  // level 2's bests are higher
        {game(3, 10, 9, 9, 9), false, false, false},  // a first game at a level beats nothing
    };
    for (const Row& row : rows) {
        const NewBests beaten = new_bests(before, row.game);
        EXPECT_EQ(beaten.chain, row.chain) << entry_line(row.game);
        EXPECT_EQ(beaten.wave, row.wave) << entry_line(row.game);
        EXPECT_EQ(beaten.stage, row.stage) << entry_line(row.game);
    }
}

TEST(RecordSums, TheChartHoldsTheLastHundredScoresOldestFirst) {
    GameRecord record;
    for (int i = 1; i <= 130; ++i) {
        record.append(game(1, i * 10));
    }
    const RecordSummary sum = RecordSummary::of(record);
    ASSERT_EQ(sum.last_scores.size(), 100u);
    // Of the scores 10 to 1300, the last hundred start at game 31, hence 310.
    EXPECT_EQ(sum.last_scores.front(), 310);
    EXPECT_EQ(sum.last_scores.back(), 1300);
    // The limit of a hundred applies to the chart's scores alone; the game count still covers the
    // whole record.
    EXPECT_EQ(sum.games, 130);
}

}  // namespace
}  // namespace kolpin::test
