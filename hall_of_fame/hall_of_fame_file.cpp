// HallOfFame: HoF.dat, where it lives, loading it, and saves that never leave it half written.
//
// Where HoF.dat lives:
// - in the program's folder, when that folder can be written and its HoF.dat, if any, read
//   (with no HoF.dat there yet, a copy in the data folder is read as a start);
// - otherwise in the user's data folder (an installed game, or an unreadable file that a save
//   must not replace). The data folder's copy is read; while it has none, a readable HoF.dat in
//   the program's folder is read as a start. Saves go to the data folder, created when needed.
// An installed game never touches its program folder (its install tree): only the data folder.
// A save that fails in the program's folder is tried in the data folder. A file that cannot be
// read is reported once and never replaced; a file the user may not write is left alone as an
// unwritable folder is. When no folder can take the file, one message says so and the table
// lives in memory for the rest of the run.
// A HoF.dat that is a symbolic link stays one: the file it names is the one read and replaced,
// as long as nobody but the player (or the superuser) could have placed or changed the link and
// the folders it leads through. Any other link is neither read nor written through: the table
// goes to the data folder, with one message. A save goes only to the place the table was found.
// Other copies of the game may share the file: a save takes the lock beside the file, reads
// the file as it is then and enters the new game into that table, so no copy's entry is lost.
// The wait for the lock serves the window's events; when another copy keeps the lock too long,
// the table stays in memory, said once, and the next save takes what is still unsaved.
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "core/game_text.h"
#include "core/score_text.h"
#include "hall_of_fame/file_layer.h"
#include "hall_of_fame/hall_of_fame.h"
#include "hall_of_fame/hof_text.h"

namespace kolpin {

namespace {

constexpr std::size_t record_bytes = 24;
constexpr std::size_t table_bytes = record_bytes * hof_entries;
const std::string file_name = "/HoF.dat";
// How long a save waits for another copy of the game to finish its own. Real time, whatever
// the platform's clock does while events are served.
constexpr auto lock_wait = std::chrono::seconds(2);
// The pause between two tries of the lock, beside the event pump's own wait.
constexpr auto lock_retry_pause = std::chrono::milliseconds(1);
// Saves tried again when the file changes under the lock (something that takes no lock).
constexpr int save_attempts = 3;

// A little-endian IEEE single, assembled from its bytes so the host's byte order never matters.
float score_from_bytes(const char* bytes) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return std::bit_cast<float>(bits);
}

void score_to_bytes(float score, std::string& out) {
    uint32_t bits = std::bit_cast<uint32_t>(score);
    for (int i = 0; i < 4; ++i) {
        out.push_back(char(bits & 0xFF));
        bits >>= 8;
    }
}

std::string reason(int error) {
    return describe_error(error);
}

// What a file holds past its tenth record.
std::string tail_of(const std::string& bytes) {
    return bytes.size() > table_bytes ? bytes.substr(table_bytes) : std::string();
}

// Reads the file at path, through the links that may be followed: 0, or what failed.
int read_at(FileLayer& files, const std::string& path, std::string& bytes, FilePlace& place) {
    FileId ignored;
    const int error = files.open_place(path, place);
    return error != 0 ? error : files.read_file(place, bytes, ignored);
}

}  // namespace

void HallOfFame::Open_File() {
    load_records(find_place());
}

void HallOfFame::load_records(const std::string& bytes) {
    for (std::size_t i = 0; i < hof_entries; ++i) {
        hof_record& entry = hof[i];
        const std::size_t start = i * record_bytes;
        if (bytes.size() < start + record_bytes) {
            // No record for this entry (a new, empty or short file): it reads as after a reset.
            entry = nameless_entry();
            continue;
        }
        entry.name = fixed_length(wide_from_cp1252(bytes.data() + start, hof_name_length));
        entry.score = score_from_bytes(bytes.data() + start + hof_name_length);
        if (!std::isfinite(entry.score)) {
            // A damaged score: as a number no comparison could place, it would stay first
            // for good, or let any score in from tenth place.
            entry.score = 0.0f;
        }
    }
    tail_ = tail_of(bytes);
}

std::string HallOfFame::find_place() {
    placed_ = true;
    memory_only_ = false;
    unwritable_.clear();
    known_places_.clear();
    const std::string program = platform_.installed() ? std::string() : platform_.program_folder();
    program_folder_ = program;
    const std::string data = platform_.data_folder();

    std::string program_bytes;
    FilePlace program_place;
    int program_read = ENOENT;
    int program_writable = ENOENT;
    bool read_only_file = false;
    bool shared_program_folder = false;
    if (!program.empty()) {
        program_read = open_in(program, program_place);
        // A folder other users may change: anything in it could be theirs, so its table is
        // only read, as a start, and the table is kept in the data folder.
        shared_program_folder = program_place.start_folder_shared;
        if (program_read == 0) {
            FileId ignored;
            program_read = files_->read_file(program_place, program_bytes, ignored);
            program_writable = files_->folder_writable(program_place);
        } else {
            program_writable = program_read;
        }
        if (program_writable == 0) {
            program_writable = files_->file_writable(program_place);
            read_only_file = program_writable != 0;
        }
        if (shared_program_folder) {
            program_writable = EPERM;
            if (program_read != 0) {
                program_read = ENOENT;  // whatever stands there was not read: nothing to say
            }
        }
    }
    if (program_writable == 0 && program_read == 0) {
        save_folder_ = program;
        remember_place(program, program_place);
        return program_bytes;
    }
    if (program_writable == 0 && program_read == ENOENT) {
        // A table kept in the data folder while this one could not be used is taken over.
        save_folder_ = program;
        remember_place(program, program_place);
        std::string data_bytes;
        FilePlace data_place;
        if (!data.empty() && read_at(*files_, data + file_name, data_bytes, data_place) == 0) {
            return data_bytes;
        }
        return {};
    }
    if (program_writable != 0 && !program.empty()) {
        // Named by its file when only the file is closed (a read-only HoF.dat).
        unwritable_.emplace_back(read_only_file ? program + file_name : program, program_writable);
    }
    if (shared_program_folder) {
        // Said once, at the start, on both sides: a player may not look at standard error.
        link_said_ = true;
        std::fprintf(stderr,
                     "Kolpin: other users may change the game's folder %s: no plugin is loaded "
                     "from it, and the Hall of Fame is kept in %s\n",
                     program.c_str(), data.c_str());
        show_message(game_text::fill_in(platform_.text(game_text::hall_shared_folder), program) +
                     game_text::fill_in(platform_.text(game_text::hall_saved_elsewhere), data));
    }

    save_folder_ = data;
    std::string data_bytes;
    FilePlace data_place;
    const int data_read =
        data.empty() ? ENOENT : read_at(*files_, data + file_name, data_bytes, data_place);
    if (data_read == 0 || data_read == ENOENT) {
        remember_place(data, data_place);
    }

    std::string unreadable;
    // An installed game with a copy of its own has no use for the program folder's file; a
    // link that is not followed is said all the same, as the player may wonder where the
    // table went.
    const bool program_file_matters =
        program_writable == 0 || data_read != 0 || program_read == link_not_followed;
    if (program_file_matters && program_read != 0 && program_read != ENOENT) {
        unreadable += program + file_name + ": " + reason(program_read) + "\n";
    }
    if (data_read != 0 && data_read != ENOENT) {
        unreadable += data + file_name + ": " + reason(data_read) + "\n";
        // The only place left would replace a file whose content we never saw.
        memory_only_ = true;
        save_folder_.clear();
    }
    if (!unreadable.empty()) {
        link_said_ = true;
        show_message(platform_.text(game_text::hall_unreadable) + unreadable +
                     (memory_only_ ? platform_.text(game_text::hall_kept_in_memory)
                                   : game_text::fill_in(
                                         platform_.text(game_text::hall_saved_elsewhere), data)));
    }
    if (data_read == 0) {
        return data_bytes;
    }
    return program_read == 0 ? program_bytes : std::string();
}

int HallOfFame::open_in(const std::string& folder, FilePlace& place) {
    const int base = platform_.program_folder_descriptor();
    if (base >= 0 && !folder.empty() && folder == program_folder_) {
        return files_->open_place_at(base, folder, file_name.substr(1), place);
    }
    return files_->open_place(folder + file_name, place);
}

void HallOfFame::remember_place(const std::string& folder, const FilePlace& place) {
    if (place.folder < 0) {
        return;  // a folder not made yet: whatever is made there first is the place
    }
    std::erase_if(known_places_, [&](const KnownPlace& known) { return known.folder == folder; });
    known_places_.push_back({folder, place.folder_id.device, place.folder_id.inode, place.name});
}

void HallOfFame::save_file() {
    save(nullptr);
}

void HallOfFame::save(const hof_record* entry) {
    if (!placed_) {
        find_place();
    }
    if (memory_only_) {
        if (entry != nullptr) {
            enter(*entry);
        }
        return;
    }
    const std::string data = platform_.data_folder();
    std::vector<std::pair<std::string, int>> failures = unwritable_;
    const int error = save_to(save_folder_, save_folder_ == data, false, entry);
    if (error == 0) {
        return;
    }
    if (error == table_busy || (error == lock_not_trusted && save_folder_ == data)) {
        // A lock file that cannot be trusted holds the saves as a busy one would, never
        // letting them go on unlocked; the next save tries again.
        keep_unsaved(entry, error, save_folder_);
        return;
    }
    failures.emplace_back(save_folder_, error);
    if (save_folder_ != data) {
        // The table moves, with the bytes past its tenth record, in place of whatever an
        // older copy in the data folder held.
        const int data_error = save_to(data, true, true, entry);
        if (data_error == 0) {
            if (error == link_not_followed && !link_said_) {
                link_said_ = true;
                show_message(
                    game_text::fill_in(platform_.text(game_text::hall_link_not_followed),
                                       save_folder_ + file_name) +
                    game_text::fill_in(platform_.text(game_text::hall_saved_elsewhere), data));
            } else if (error < 0 && !link_said_) {
                // Something another user could have put there (a hard link, a lock file) or a
                // damaged file: the move is said, never made in silence.
                link_said_ = true;
                show_message(
                    platform_.text(game_text::hall_unsaved) + save_folder_ + file_name + ": " +
                    reason(error) + "\n" +
                    game_text::fill_in(platform_.text(game_text::hall_saved_elsewhere), data));
            }
            save_folder_ = data;
            return;
        }
        if (data_error == table_busy || data_error == lock_not_trusted) {
            keep_unsaved(entry, data_error, data);
            pending_table_ = true;  // the whole table moves at the next save
            return;
        }
        failures.emplace_back(data, data_error);
    }
    if (entry != nullptr) {
        enter(*entry);
    }

    memory_only_ = true;
    save_folder_.clear();
    std::string text = platform_.text(game_text::hall_unsaved);
    for (const auto& [folder, failure] : failures) {
        text += (folder.empty() ? platform_.text(game_text::no_folder) : folder) + ": " +
                reason(failure) + "\n";
    }
    show_message(text + platform_.text(game_text::hall_session_only));
}

void HallOfFame::keep_unsaved(const hof_record*& entry, int error, const std::string& folder) {
    if (entry != nullptr) {
        enter(*entry);
        pending_.push_back(*entry);
        entry = nullptr;
    } else {
        pending_table_ = true;
    }
    if (!busy_said_) {
        busy_said_ = true;
        show_message(error == table_busy
                         ? platform_.text(game_text::hall_busy)
                         : platform_.text(game_text::hall_unsaved) + folder + file_name + ": " +
                               reason(error) + "\n" + platform_.text(game_text::hall_session_only));
    }
}

namespace {

// Holds a save lock for as long as it lives.
class HeldLock {
  public:
    HeldLock(FileLayer& files, const FilePlace& place, int lock)
        : files_(files), place_(place), lock_(lock) {}
    ~HeldLock() { files_.unlock(place_, lock_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    FileLayer& files_;
    const FilePlace& place_;
    int lock_;
};

}  // namespace

int HallOfFame::wait_for_lock(const FilePlace& place, int& lock) {
    const auto give_up = std::chrono::steady_clock::now() + lock_wait;
    for (;;) {
        const int error = files_->try_lock(place, lock);
        if (error == lock_not_trusted) {
            return error;  // it will not go by waiting
        }
        if (error != table_busy) {
            // Without a lock (a file system without locks, a folder that refuses the lock's
            // file) the save goes on as it would for a single copy of the game.
            return 0;
        }
        if (std::chrono::steady_clock::now() > give_up) {
            return table_busy;
        }
        if (!ending_) {
            // The pump waits one clock step at most: the window answers while another copy
            // saves.
            platform_.pump_events();
        }
        std::this_thread::sleep_for(lock_retry_pause);
    }
}

int HallOfFame::save_to(const std::string& folder, bool create_folder, bool moving,
                        const hof_record*& entry) {
    if (folder.empty()) {
        return ENOENT;
    }
    saving_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{saving_};
    if (create_folder) {
        if (const int error = files_->create_folders(folder); error != 0) {
            return error;
        }
    }
    FilePlace place;
    if (const int error = open_in(folder, place); error != 0) {
        return error;
    }
    for (const KnownPlace& known : known_places_) {
        if (known.folder == folder &&
            (known.device != place.folder_id.device || known.inode != place.folder_id.inode ||
             known.name != place.name)) {
            return link_not_followed;  // HoF.dat leads elsewhere than where the table was
        }
    }
    int lock = -1;
    if (const int error = wait_for_lock(place, lock); error != 0) {
        return error;
    }
    const HeldLock held(*files_, place, lock);
    files_->remove_stale_temp_files(place);
    const hof_record* const new_entry = entry;
    // Whether the table shown is the one to save, rather than the file's with new entries.
    const bool whole_table = (entry == nullptr && !ending_) || pending_table_;
    for (int attempt = 0; attempt < save_attempts; ++attempt) {
        std::string current;
        FileId read_id;
        const int read = files_->read_file(place, current, read_id);
        if (read != 0 && read != ENOENT) {
            return read;  // replacing it would lose what it holds
        }
        if (read != 0 || moving) {
            // The bytes past the tenth record belong to the file they were read from: never
            // written into another one (a file gone since, or the data folder's).
            tail_.clear();
        }
        if (const int error = files_->file_writable(place); error != 0) {
            return error;
        }
        if (read == 0 && !moving) {
            if (!whole_table) {
                load_records(current);  // its tail with it
                for (const hof_record& unsaved : pending_) {
                    enter(unsaved);
                }
            } else {
                tail_ = tail_of(current);
            }
        }
        if (new_entry != nullptr && (attempt == 0 || !whole_table)) {
            enter(*new_entry);
            entry = nullptr;
        }

        std::string content;
        content.reserve(table_bytes + tail_.size());
        for (const hof_record& record : hof) {
            content += cp1252_from_wide(fixed_length(record.name));
            score_to_bytes(record.score, content);
        }
        content += tail_;
        std::string temp;
        if (const int error = files_->write_temp_file(place, content, temp); error != 0) {
            return error;
        }
        // The file replaced is the one just read: anything else put there meanwhile is read
        // and merged first.
        FileId now;
        int error = files_->file_id(place, now);
        if (error == 0 && now == read_id) {
            error = files_->rename_file(place, temp);
            if (error == 0) {
                pending_.clear();
                pending_table_ = false;
                remember_place(folder, place);
                return 0;
            }
        }
        files_->remove_file(place, temp);
        if (error != 0) {
            return error;
        }
    }
    return EBUSY;
}

void HallOfFame::save_before_closing() {
    // A close that arrives while a save waits for the lock leaves it to that save.
    if ((pending_.empty() && !pending_table_) || memory_only_ || save_folder_.empty() || saving_) {
        return;
    }
    const hof_record* none = nullptr;
    const int error = save_to(save_folder_, save_folder_ == platform_.data_folder(), false, none);
    if (error == 0) {
        return;
    }
    // The window is still there: the player is told which scores may be lost rather than
    // finding one line on standard error, or nothing, once it has gone.
    std::string text = platform_.text(game_text::hall_lost_at_end);
    const std::vector<hof_record> unsaved =
        pending_table_ ? std::vector<hof_record>(hof.begin(), hof.end()) : pending_;
    for (const hof_record& record : unsaved) {
        std::wstring name = record.name;
        while (!name.empty() && name.back() == L' ') {
            name.pop_back();
        }
        text += utf8_from_wide(name) + ": " + score_text(record.score) + "\n";
    }
    show_message(text);
}

void HallOfFame::save_unsaved_at_the_end() {
    if ((pending_.empty() && !pending_table_) || memory_only_ || save_folder_.empty()) {
        return;
    }
    ending_ = true;
    const hof_record* none = nullptr;
    const int error = save_to(save_folder_, save_folder_ == platform_.data_folder(), false, none);
    if (error != 0) {
        std::fprintf(stderr,
                     "Kolpin: the Hall of Fame's last scores could not be saved in %s: %s\n",
                     save_folder_.c_str(), reason(error).c_str());
    }
}

void HallOfFame::show_message(const std::string& text) {
    platform_.message_box(text, MessageButtons::Ok, "");
}

}  // namespace kolpin
