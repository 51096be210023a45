// Reading and appending games.csv: read, append, bound, write beside it, rename over it.
#include "stats/record_file.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace kolpin {

namespace {

// Reads the record file whole into a GameRecord, and adds a game by rewriting the file under a
// lock. An append opens the file's place, takes the lock, and only then reads, so the game is
// added to what the last writer left. Errors travel up as plain ints, 0 for success, and a missing
// file counts as an empty record.
constexpr auto lock_wait = std::chrono::seconds(2);
constexpr auto lock_retry_pause = std::chrono::milliseconds(20);

std::string file_path(const std::string& folder) {
    return folder + "/" + record_file_name;
}

// Frees the lock on every return path of append_record. It holds references only, so files and
// place must outlive it.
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

// Tries at least once, then about every 20 ms; the deadline is checked after a failed try, so the
// wait can run slightly over two seconds.
int take_lock(FileLayer& files, const FilePlace& place, int& lock) {
    const auto give_up = std::chrono::steady_clock::now() + lock_wait;
    for (;;) {
        const int error = files.try_lock(place, lock);
        // Without a lock at all (a file system without them) the append goes on alone.
        if (error != table_busy) {
            return 0;
        }
        if (std::chrono::steady_clock::now() > give_up) {
            return table_busy;
        }
        std::this_thread::sleep_for(lock_retry_pause);
    }
}

// On an error other than ENOENT, record stays as the caller passed it.
int read_at(FileLayer& files, const FilePlace& place, GameRecord& record, FileId& id) {
    std::string bytes;
    const int error = files.read_file(place, bytes, id);
    if (error == ENOENT) {
        record = GameRecord{};
        return 0;
    }
    if (error != 0) {
        return error;
    }
    record = GameRecord::parse(bytes);
    return 0;
}

}  // namespace

int read_record(FileLayer& files, const std::string& folder, GameRecord& record) {
    record = GameRecord{};
    FilePlace place;
    const int error = files.open_place(file_path(folder), place);
    if (error == ENOENT || error == ENOTDIR) {
        return 0;
    }
    if (error != 0) {
        return error;
    }
    FileId id;
    return read_at(files, place, record, id);
}

int append_record(FileLayer& files, const std::string& folder, const GameEntry& game,
                  GameRecord& record, size_t kept) {
    if (const int error = files.create_folders(folder); error != 0) {
        return error;
    }
    FilePlace place;
    if (const int error = files.open_place(file_path(folder), place); error != 0) {
        return error;
    }
    int lock = -1;
    if (const int error = take_lock(files, place, lock); error != 0) {
        return error;
    }
    const HeldLock held(files, place, lock);
    // Comes after the lock: another copy that is appending holds it, and may have a temporary file
    // here.
    files.remove_stale_temp_files(place);
    FileId read_id;
    if (const int error = read_at(files, place, record, read_id); error != 0) {
        return error;  // replacing it would lose what it holds
    }
    // A rename needs write permission on the folder, not on the file, so a write-protected file
    // would otherwise be replaced.
    if (const int error = files.file_writable(place); error != 0) {
        return error;
    }
    // From here record holds the new game, so it matches the file only if 0 is returned.
    record.append(game, kept);
    std::string temp;
    if (const int error = files.write_temp_file(place, record.text(), temp); error != 0) {
        return error;
    }
    if (const int error = files.rename_file(place, temp); error != 0) {
        files.remove_file(place, temp);
        return error;
    }
    return 0;
}

}  // namespace kolpin
