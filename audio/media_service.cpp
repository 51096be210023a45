// MediaService: the command interpreter and its FluidSynth synthesizer, players and audio output.
#include "audio/media_service.h"

#include <fluidsynth.h>

#ifdef KOLPIN_HAVE_ALSA
#include <alsa/error.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kolpin {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Splits a command at blanks; a word in double quotes may hold blanks (a file name).
std::vector<std::string> split_words(const std::string& command) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < command.size()) {
        if (std::isspace(static_cast<unsigned char>(command[i]))) {
            ++i;
        } else if (command[i] == '"') {
            size_t end = command.find('"', i + 1);
            if (end == std::string::npos)
                end = command.size();
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = i;
            while (end < command.size() && !std::isspace(static_cast<unsigned char>(command[end])))
                ++end;
            words.push_back(command.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

void write_reply(const char* text, char* reply, int32_t reply_length) {
    if (reply == nullptr || reply_length <= 0)
        return;
    size_t length = std::min(std::strlen(text), size_t(reply_length - 1));
    std::memcpy(reply, text, length);
    reply[length] = '\0';
}

bool is_file(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The file in folder whose name matches name regardless of letter case, or "".
std::string find_ignoring_case(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    std::string wanted = lower(name);
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (lower(it->path().filename().string()) == wanted && is_file(it->path()))
            return it->path().string();
    }
    return "";
}

constexpr uintmax_t max_file_bytes = 16 * 1024 * 1024;

void quiet_log(int, const char*, void*) {}

#ifdef KOLPIN_HAVE_ALSA
// ALSA writes its own complaints to the terminal when there is no sound card; the game keeps
// quiet and plays in silence instead.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

struct MediaService::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    ~Engine() {
        // The driver goes first: its thread renders the synthesizer the players feed.
        if (driver != nullptr)
            delete_fluid_audio_driver(driver);
        if (synth != nullptr)
            delete_fluid_synth(synth);
        if (settings != nullptr)
            delete_fluid_settings(settings);
    }
};

struct MediaService::Piece {
    fluid_player_t* player = nullptr;
    std::vector<char> data;  // the file's bytes, to find this player again for the same file
    // Written on the thread that renders (from the player's tick callback), read by command().
    std::atomic<int> tick{0};
    std::atomic<int> total_ticks{0};
    // Set once the player is seen inside the piece after the latest play, so that a restart
    // that the rendering thread has not yet carried out does not read as "already at the end".
    std::atomic<bool> under_way{false};

    ~Piece() {
        if (player != nullptr)
            delete_fluid_player(player);
    }

    static int on_tick(void* data, int tick) {
        auto* piece = static_cast<Piece*>(data);
        // The player's tracks are only safe to read here, on the thread that loads them.
        int total = fluid_player_get_total_ticks(piece->player);
        piece->tick.store(tick);
        piece->total_ticks.store(total);
        if (total > 0 && tick < total)
            piece->under_way.store(true);
        return FLUID_OK;
    }
};

MediaService::MediaService(std::string program_folder)
    : MediaService(std::move(program_folder), MediaOptions{}) {}

MediaService::MediaService(std::string program_folder, MediaOptions options)
    : program_folder_(std::move(program_folder)), options_(std::move(options)) {}

MediaService::~MediaService() {
    // Stop the audio thread before the players it drives are deleted.
    if (engine_ && engine_->driver != nullptr) {
        delete_fluid_audio_driver(engine_->driver);
        engine_->driver = nullptr;
    }
    pieces_.clear();
    closed_.clear();
    engine_.reset();
}

int32_t MediaService::command(const std::string& command, char* reply, int32_t reply_length) {
    write_reply("", reply, reply_length);
    std::vector<std::string> words = split_words(command);
    if (words.empty())
        return media_unrecognized_command;
    std::string verb = lower(words[0]);
    if (verb == "open")
        return open(words);
    if (verb == "play")
        return play(words);
    if (verb == "stop")
        return stop(words);
    if (verb == "close")
        return close(words);
    if (verb == "status")
        return status(words, reply, reply_length);
    return media_unrecognized_command;
}

// open FILE [type TYPE] [alias NAME]; without an alias the file name is the alias.
int32_t MediaService::open(const std::vector<std::string>& words) {
    if (words.size() < 2)
        return media_unrecognized_command;
    std::string alias = words[1];
    for (size_t i = 2; i < words.size(); i += 2) {
        std::string keyword = lower(words[i]);
        if (i + 1 >= words.size() || (keyword != "alias" && keyword != "type"))
            return media_unrecognized_command;
        if (keyword == "alias")
            alias = words[i + 1];
    }
    alias = lower(alias);
    if (pieces_.count(alias) != 0)
        return media_duplicate_alias;

    std::string path = locate(words[1]);
    if (path.empty())
        return media_file_not_found;
    // Our tracks are a few kilobytes; anything this large is no MIDI piece for the game.
    std::error_code error;
    if (std::filesystem::file_size(path, error) > max_file_bytes || error)
        return media_bad_file;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail())
        return media_file_not_found;
    if (data.size() < 14 || std::memcmp(data.data(), "MThd", 4) != 0)
        return media_bad_file;

    if (!start_engine())
        return media_no_device;
    for (auto it = closed_.begin(); it != closed_.end(); ++it) {
        if ((*it)->data == data) {
            (*it)->under_way.store(false);
            pieces_.emplace(alias, std::move(*it));
            closed_.erase(it);
            return media_ok;
        }
    }
    auto piece = std::make_unique<Piece>();
    piece->player = new_fluid_player(engine_->synth);
    if (piece->player == nullptr)
        return media_no_device;
    if (fluid_player_add_mem(piece->player, data.data(), data.size()) != FLUID_OK)
        return media_bad_file;
    piece->data = std::move(data);
    fluid_player_set_tick_callback(piece->player, &Piece::on_tick, piece.get());
    pieces_.emplace(alias, std::move(piece));
    return media_ok;
}

// play NAME [from 0]: "from 0" starts the piece over; a bare play lets a playing piece go on
// and starts any other at its beginning.
int32_t MediaService::play(const std::vector<std::string>& words) {
    if (words.size() != 2 && words.size() != 4)
        return media_unrecognized_command;
    bool from_start = false;
    if (words.size() == 4) {
        if (lower(words[2]) != "from")
            return media_unrecognized_command;
        if (words[3] != "0")
            return media_out_of_range;
        from_start = true;
    }
    Piece* piece = find(words[1]);
    if (piece == nullptr)
        return media_unknown_alias;
    if (!from_start && is_playing(*piece))
        return media_ok;
    piece->under_way.store(false);
    // A player that has finished plays again only after a seek to its start.
    fluid_player_seek(piece->player, 0);
    fluid_player_play(piece->player);
    return media_ok;
}

int32_t MediaService::stop(const std::vector<std::string>& words) {
    if (words.size() != 2)
        return media_unrecognized_command;
    Piece* piece = find(words[1]);
    if (piece == nullptr)
        return media_unknown_alias;
    silence(*piece);
    return media_ok;
}

int32_t MediaService::close(const std::vector<std::string>& words) {
    if (words.size() != 2)
        return media_unrecognized_command;
    auto it = pieces_.find(lower(words[1]));
    if (it == pieces_.end())
        return media_unknown_alias;
    silence(*it->second);
    closed_.push_back(std::move(it->second));
    pieces_.erase(it);
    return media_ok;
}

// status NAME mode: "playing" while the piece sounds, "stopped" once it has played its last note.
int32_t MediaService::status(const std::vector<std::string>& words, char* reply,
                             int32_t reply_length) {
    if (words.size() != 3)
        return media_unrecognized_command;
    if (lower(words[2]) != "mode")
        return media_unrecognized_command;
    Piece* piece = find(words[1]);
    if (piece == nullptr)
        return media_unknown_alias;
    write_reply(is_playing(*piece) ? "playing" : "stopped", reply, reply_length);
    return media_ok;
}

void MediaService::silence(Piece& piece) {
    fluid_player_stop(piece.player);
    // Release whatever the player left sounding; the notes fade out as they would on their own.
    fluid_synth_all_notes_off(engine_->synth, -1);
}

bool MediaService::render(float* left, float* right, int frames) {
    if (!engine_ || engine_->driver != nullptr) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return false;
    }
    fluid_synth_write_float(engine_->synth, frames, left, 0, 1, right, 0, 1);
    return true;
}

MediaService::Piece* MediaService::find(const std::string& alias) {
    auto it = pieces_.find(lower(alias));
    return it == pieces_.end() ? nullptr : it->second.get();
}

// A bare file name is looked for in the current folder, then in the program's folder; a name
// with a folder is taken as it stands. Letter case of the name is matched exactly first.
std::string MediaService::locate(const std::string& file) const {
    std::filesystem::path path(file);
    if (path.has_parent_path()) {
        if (is_file(path))
            return file;
        return find_ignoring_case(path.parent_path(), path.filename().string());
    }
    for (const std::filesystem::path& folder :
         {std::filesystem::path("."), std::filesystem::path(program_folder_)}) {
        if (folder.empty())
            continue;
        if (is_file(folder / path))
            return (folder / path).string();
        std::string found = find_ignoring_case(folder, file);
        if (!found.empty())
            return found;
    }
    return "";
}

bool MediaService::start_engine() {
    if (engine_)
        return true;
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, &quiet_log, nullptr);
#ifdef KOLPIN_HAVE_ALSA
    snd_lib_error_set_handler(&quiet_alsa);
#endif
    if (!is_file(options_.soundfont))
        return false;

    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (engine->settings == nullptr)
        return false;
    fluid_settings_t* s = engine->settings;
    fluid_settings_setnum(s, "synth.sample-rate", options_.sample_rate);
    // Our tracks sound at most 56 voices at once; the bound keeps the cost of a block bounded.
    fluid_settings_setint(s, "synth.polyphony", 64);
    fluid_settings_setint(s, "synth.chorus.active", 0);
    fluid_settings_setint(s, "synth.reverb.active", 1);
    fluid_settings_setnum(s, "synth.gain", 0.8);
    fluid_settings_setstr(s, "player.timing-source", "sample");
    // Load only the samples of the instruments the tracks use: the whole General MIDI
    // soundfont would add some 150 MiB to the game.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    // Long periods (64 ms at 32 kHz) mean few wake-ups of the audio thread: measured 3.3% of a
    // core against 4.4% with 1024 frames. Latency hardly matters for background music.
    fluid_settings_setint(s, "audio.period-size", 2048);
    fluid_settings_setint(s, "audio.periods", 2);
    fluid_settings_setstr(s, "audio.pulseaudio.media-role", "game");

    engine->synth = new_fluid_synth(s);
    if (engine->synth == nullptr)
        return false;
    if (options_.audio_output) {
        for (const char* driver : {"pulseaudio", "alsa"}) {
            fluid_settings_setstr(s, "audio.driver", driver);
            engine->driver = new_fluid_audio_driver(s, engine->synth);
            if (engine->driver != nullptr)
                break;
        }
        // No sound server and no sound card: the game runs on in silence.
        if (engine->driver == nullptr)
            return false;
    }
    if (fluid_synth_sfload(engine->synth, options_.soundfont.c_str(), 1) == FLUID_FAILED)
        return false;
    engine_ = std::move(engine);
    return true;
}

bool MediaService::is_playing(Piece& piece) {
    if (fluid_player_get_status(piece.player) != FLUID_PLAYER_PLAYING)
        return false;
    if (!piece.under_way.load())
        return true;
    return piece.tick.load() < piece.total_ticks.load();
}

}  // namespace kolpin
