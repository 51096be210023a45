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
// A HoF.dat that is a symbolic link stays one: the file it names is the one read and replaced.
// Other copies of the game may share the file: a save takes the folder's lock, reads the file
// as it is then and enters the new game into that table, so no copy's entry is lost.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/game_text.h"
#include "hall_of_fame/file_layer.h"
#include "hall_of_fame/hall_of_fame.h"
#include "hall_of_fame/hof_text.h"

namespace kolpin {

namespace {

constexpr std::size_t record_bytes = 24;
constexpr std::size_t table_bytes = record_bytes * hof_entries;
const std::string file_name = "/HoF.dat";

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
    return std::strerror(error);
}

// What a file holds past its tenth record.
std::string tail_of(const std::string& bytes) {
    return bytes.size() > table_bytes ? bytes.substr(table_bytes) : std::string();
}

// Reads the file at path, through any links: 0, or the errno of the step that failed.
int read_through_links(FileLayer& files, const std::string& path, std::string& bytes) {
    std::string target;
    const int error = files.resolve_links(path, target);
    return error != 0 ? error : files.read_file(target, bytes);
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
    const std::string program = platform_.installed() ? std::string() : platform_.program_folder();
    const std::string data = platform_.data_folder();

    std::string program_bytes;
    std::string program_target;
    int program_read = ENOENT;
    int program_writable = ENOENT;
    bool read_only_file = false;
    if (!program.empty()) {
        program_read = files_->resolve_links(program + file_name, program_target);
        if (program_read == 0) {
            program_read = files_->read_file(program_target, program_bytes);
            program_writable = files_->folder_writable(parent_folder(program_target));
        } else {
            program_writable = program_read;
        }
        if (program_writable == 0) {
            program_writable = files_->file_writable(program_target);
            read_only_file = program_writable != 0;
        }
    }
    if (program_writable == 0 && program_read == 0) {
        save_folder_ = program;
        return program_bytes;
    }
    if (program_writable == 0 && program_read == ENOENT) {
        // A table kept in the data folder while this one could not be used is taken over.
        save_folder_ = program;
        std::string data_bytes;
        if (!data.empty() && read_through_links(*files_, data + file_name, data_bytes) == 0) {
            return data_bytes;
        }
        return {};
    }
    if (program_writable != 0 && !program.empty()) {
        // Named by its file when only the file is closed (a read-only HoF.dat).
        unwritable_.emplace_back(read_only_file ? program + file_name : program, program_writable);
    }

    save_folder_ = data;
    std::string data_bytes;
    const int data_read =
        data.empty() ? ENOENT : read_through_links(*files_, data + file_name, data_bytes);

    std::string unreadable;
    // An installed game with a copy of its own has no use for the program folder's file.
    const bool program_file_matters = program_writable == 0 || data_read != 0;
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
    failures.emplace_back(save_folder_, error);
    if (save_folder_ != data) {
        // The table moves, with the bytes past its tenth record, in place of whatever an
        // older copy in the data folder held.
        const int data_error = save_to(data, true, true, entry);
        if (data_error == 0) {
            save_folder_ = data;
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

namespace {

// Holds a folder's save lock for as long as it lives.
class FolderLock {
  public:
    FolderLock(FileLayer& files, const std::string& folder) : files_(files) {
        // Without a lock (a folder that cannot be opened, a file system without locks) the
        // save goes on as it would for a single copy of the game.
        files_.lock_folder(folder, lock_);
    }
    ~FolderLock() { files_.unlock_folder(lock_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    FileLayer& files_;
    int lock_ = -1;
};

}  // namespace

int HallOfFame::save_to(const std::string& folder, bool create_folder, bool moving,
                        const hof_record*& entry) {
    if (folder.empty()) {
        return ENOENT;
    }
    if (create_folder) {
        if (const int error = files_->create_folders(folder); error != 0) {
            return error;
        }
    }
    std::string path;
    if (const int error = files_->resolve_links(folder + file_name, path); error != 0) {
        return error;
    }
    const FolderLock lock(*files_, parent_folder(path));
    files_->remove_stale_temp_files(path);
    std::string current;
    const int read = files_->read_file(path, current);
    if (read != 0 && read != ENOENT) {
        return read;  // replacing it would lose what it holds
    }
    if (const int error = files_->file_writable(path); error != 0) {
        return error;
    }
    if (read == 0 && !moving) {
        if (entry != nullptr) {
            load_records(current);  // its tail with it
        } else {
            tail_ = tail_of(current);
        }
    }
    if (entry != nullptr) {
        enter(*entry);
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
    if (const int error = files_->write_temp_file(path, content, temp); error != 0) {
        return error;
    }
    if (const int error = files_->rename_file(temp, path); error != 0) {
        files_->remove_file(temp);
        return error;
    }
    return 0;
}

void HallOfFame::show_message(const std::string& text) {
    platform_.message_box(text, MessageButtons::Ok, "");
}

}  // namespace kolpin
