// The record kept at each game's end, with the messages of a record that cannot be kept.
#include "stats/record_keeper.h"

#include <ctime>

#include "stats/record_file.h"
#include "stats/record_text.h"

namespace kolpin {

// Turns each ended game into an entry of the record file, and tells the player of new bests,
// damaged lines and a record that cannot be saved. For a lost game, lost_note has to run before
// game_ended: it compares the game with the bests in the file, and a game already added there
// could not beat itself. Two flags keep the damage and the saving message to one showing each for
// the life of the keeper.
std::string local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    return std::string(text, length);
}

// Platform and files are kept by reference and must outlive the keeper. An empty now falls back to
// local_time_now.
RecordKeeper::RecordKeeper(Platform& platform, FileLayer& files, std::function<std::string()> now)
    : platform_(platform), files_(files), now_(now ? std::move(now) : local_time_now) {}

std::string RecordKeeper::file_path() const {
    return platform_.data_folder() + "/" + record_file_name;
}

void RecordKeeper::chain_changed(int16_t waves) {
    if (on_chain) {
        on_chain(waves);
    }
}

GameRecord RecordKeeper::read() {
    GameRecord record;
    if (read_record(files_, platform_.data_folder(), record) != 0) {
        // Unreadable: the window shows no games, and the next append says why.
        return GameRecord{};
    }
    tell_damage(record);
    return record;
}

void RecordKeeper::tell_damage(const GameRecord& record) {
    if (record.damaged == 0 || damage_said_) {
        return;
    }
    // Set before the box opens, so a read made while it is open does not bring up a second one.
    damage_said_ = true;
    std::string text = game_text::fill_in(platform_.text(record_text::damaged), file_path());
    // Line numbers as an editor counts them: the header is line 1.
    std::string numbers;
    int shown = 0;
    for (size_t i = 0; i < record.lines.size(); ++i) {
        // Only damaged lines reach the counter, so the first ten of them are listed, wherever they
        // stand.
        if (!record.lines[i].entry && shown++ < 10) {
            if (!numbers.empty()) {
                numbers += ", ";
            }
            numbers += std::to_string(i + 2);
        }
    }
    if (record.damaged > 10) {
        numbers += ", ...";
    }
    platform_.message_box(text + numbers, MessageButtons::Ok, "");
}

// The read may itself bring up the damage message. An unreadable record counts as empty, so no
// level has been played and the note stays empty.
std::string RecordKeeper::lost_note(const GameState& state, const GameTally& tally) {
    const GameEntry game =
        entry_of_game(now_(), state.start_level, state.rolling, state.score, tally);
    const NewBests beaten = new_bests(RecordSummary::of(read()), game);
    std::string note;
    const auto say = [&](bool beat, const char* text, int value) {
        if (beat) {
            if (!note.empty()) {
                note += '\n';
            }
            note += game_text::fill_in(platform_.text(text), std::to_string(value));
        }
    };
    say(beaten.chain, record_text::best_chain, game.longest_chain);
    say(beaten.wave, record_text::best_wave, game.biggest_wave);
    say(beaten.stage, record_text::best_stage, game.stage);
    return note;
}

void RecordKeeper::game_ended(const GameState& state, const GameTally& tally) {
    // An empty std::function throws when called, so it is tested first.
    if (game_kept && game_kept()) {
        return;
    }
    const GameEntry game =
        entry_of_game(now_(), state.start_level, state.rolling, state.score, tally);
    GameRecord record;
    const int error = append_record(files_, platform_.data_folder(), game, record);
    if (error == 0) {
        tell_damage(record);
        return;
    }
    // Only the message is held back; the append above is tried again at each game's end.
    if (unsaved_said_) {
        return;
    }
    unsaved_said_ = true;
    platform_.message_box(game_text::fill_in(platform_.text(record_text::unsaved), file_path()) +
                              describe_error(error) + "\n" +
                              platform_.text(record_text::unsaved_goes_on),
                          MessageButtons::Ok, "");
}

}  // namespace kolpin
