// MediaService: the command interpreter: open, play, stop, close and status of pieces by alias.
#include "audio/media_service.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "audio/media_engine.h"
#include "audio/midi_load.h"
#include "platform/local_files.h"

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

bool same_letters(std::string_view word, std::string_view small_letters) {
    return word.size() == small_letters.size() &&
           std::equal(word.begin(), word.end(), small_letters.begin(),
                      [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// The blanks of the C locale, tested without a call per character.
bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// "status NAME mode" with a plain name, read in place: the game asks it on every turn.
bool is_plain_status_query(std::string_view command) {
    std::string_view words[4];
    size_t count = 0;
    size_t i = 0;
    while (i < command.size()) {
        if (is_blank(command[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < command.size() && !is_blank(command[end])) ++end;
        if (count == 4)
            return false;
        words[count++] = command.substr(i, end - i);
        i = end;
    }
    return count == 3 && same_letters(words[0], "status") && words[1][0] != '"' &&
           same_letters(words[2], "mode");
}

void write_reply(const char* text, char* reply, int32_t reply_length) {
    if (reply == nullptr || reply_length <= 0)
        return;
    size_t length = std::min(std::strlen(text), size_t(reply_length - 1));
    std::memcpy(reply, text, length);
    reply[length] = '\0';
}

// The path of `name` in `folder`.
std::string joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// The file in folder whose name matches name regardless of letter case, or "".
std::string find_ignoring_case(const std::string& folder, const std::string& name) {
    const std::string wanted = lower(name);
    for (const std::string& entry : folder_entries(folder)) {
        const std::string path = joined(folder, entry);
        if (lower(entry) == wanted && is_regular_file(path))
            return path;
    }
    return "";
}

}  // namespace

MediaService::MediaService(std::string program_folder)
    : MediaService(std::move(program_folder), MediaOptions{}) {}

MediaService::MediaService(std::string program_folder, MediaOptions options)
    : program_folder_(std::move(program_folder)), options_(std::move(options)) {}

MediaService::~MediaService() {
    // Stop the audio thread before the players it drives are deleted.
    if (engine_)
        engine_->output.reset();
    pieces_.clear();
    closed_.clear();
    engine_.reset();
}

int32_t MediaService::command(const std::string& command, char* reply, int32_t reply_length) {
    write_reply("", reply, reply_length);
    // With nothing open (no track found, no sound output) no alias is known: the answer needs
    // neither the words split out nor the alias looked up.
    if (pieces_.empty() && is_plain_status_query(command))
        return media_unknown_alias;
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
    // Our tracks are a few kilobytes; anything far larger is no piece for the game, and is not
    // even read. The read is bounded too, for a file that grows meanwhile.
    const std::optional<uint64_t> size = file_size(path);
    if (!size)
        return media_bad_file;
    if (*size > largest_track_bytes)
        return refuse(path, "it is larger than 1 MiB");
    std::optional<std::vector<char>> read = read_file(path, largest_track_bytes);
    if (!read)
        return media_read_error;
    std::vector<char> data = std::move(*read);
    if (data.size() > largest_track_bytes)
        return refuse(path, "it is larger than 1 MiB");
    if (data.size() < 14 || std::memcmp(data.data(), "MThd", 4) != 0)
        return media_bad_file;
    // A tempo or a density no music has would cost the player without bound.
    const std::string refusal = why_refused(measure_load(data));
    if (!refusal.empty())
        return refuse(path, refusal);

    auto piece = std::make_unique<Piece>();
    piece->data = std::move(data);
    piece->channels = scan_channels(piece->data);
    piece->file = path;
    if (options_.renderings)
        piece->rendering_file = rendering_path(path);
    if (muted_ && !engine_) {
        // Nothing is synthesised while muted: the piece gets its player at the unmute.
        pieces_.emplace(alias, std::move(piece));
        return media_ok;
    }
    // Closed pieces are kept only while the engine lives.
    for (auto it = closed_.begin(); it != closed_.end(); ++it) {
        if ((*it)->data == piece->data && (*it)->file == piece->file) {
            (*it)->under_way.store(false);
            pieces_.emplace(alias, std::move(*it));
            closed_.erase(it);
            return media_ok;
        }
    }
    const int32_t result = attach(*piece);
    if (result != media_ok)
        return result;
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
    piece->wanted = true;
    // Without a player (muted), it starts at its beginning when it gets one.
    piece->resume_tick = 0;
    piece->resume_frame = 0;
    if (!attached(*piece))
        return media_ok;
    if (piece->rendered)
        start_rendered(*piece);
    else
        start(*piece);
    return media_ok;
}

int32_t MediaService::stop(const std::vector<std::string>& words) {
    if (words.size() != 2)
        return media_unrecognized_command;
    Piece* piece = find(words[1]);
    if (piece == nullptr)
        return media_unknown_alias;
    piece->wanted = false;
    if (attached(*piece))
        silence(*piece);
    return media_ok;
}

int32_t MediaService::close(const std::vector<std::string>& words) {
    if (words.size() != 2)
        return media_unrecognized_command;
    auto it = pieces_.find(lower(words[1]));
    if (it == pieces_.end())
        return media_unknown_alias;
    if (attached(*it->second)) {
        silence(*it->second);
        closed_.push_back(std::move(it->second));
    }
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

int32_t MediaService::refuse(const std::string& path, const std::string& reason) {
    if (refused_.insert(path).second)
        std::fprintf(stderr, "kolpin: %s is not played: %s\n", path.c_str(), reason.c_str());
    return media_bad_file;
}

MediaService::Piece* MediaService::find(const std::string& alias) {
    auto it = pieces_.find(lower(alias));
    return it == pieces_.end() ? nullptr : it->second.get();
}

// A bare file name is looked for in the current folder, then in the program's folder; a name
// with a folder is taken as it stands. Letter case of the name is matched exactly first.
std::string MediaService::locate(const std::string& file) const {
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos) {
        if (is_regular_file(file))
            return file;
        return find_ignoring_case(slash == 0 ? "/" : file.substr(0, slash), file.substr(slash + 1));
    }
    for (const std::string& folder : {std::string("."), program_folder_}) {
        if (folder.empty())
            continue;
        const std::string path = joined(folder, file);
        if (is_regular_file(path))
            return path;
        std::string found = find_ignoring_case(folder, file);
        if (!found.empty())
            return found;
    }
    return "";
}

}  // namespace kolpin
