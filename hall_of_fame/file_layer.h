// FileLayer: the file operations HoF.dat needs, behind an interface tests can make fail.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kolpin {

// Every operation returns 0 on success, the errno value that made it fail, or one of these.
// HoF.dat is a link that someone else could have placed or changed (a link or a folder on
// its way that another user owns or may write), or a link to a file that does not exist: it
// is neither read nor written through.
constexpr int link_not_followed = -1001;
// Another copy of the game holds the save lock and did not let it go in time.
constexpr int table_busy = -1002;
// HoF.dat is far larger than a table and any bytes the game keeps after it: taken as damaged.
constexpr int file_too_large = -1003;
// The save lock's file is not a plain file of this user's or the superuser's with one name (a
// folder, a pipe, a link, a hard link, another user's file): no save trusts or waits on it.
constexpr int lock_not_trusted = -1004;
// HoF.dat has more than one name in a folder other users may change: another user could have
// linked any file of the player's there, so it is neither read nor replaced.
constexpr int file_not_trusted = -1005;

// The largest HoF.dat read: the table is 240 bytes, and nothing the game writes comes near this.
constexpr std::size_t max_table_file_bytes = 64 * 1024;

// Text for a result of the operations: strerror for an errno value.
std::string describe_error(int error);

// Which file or folder a name stood for: two names are the same file when these are.
struct FileId {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// Where HoF.dat is read and written: its folder, held open, and its name in that folder.
// Every operation works relative to the folder's descriptor, so a folder renamed or a link
// swapped on the way after the place was found changes nothing. Move-only.
struct FilePlace {
    int folder = -1;          // descriptor of the folder, -1 when none is open
    FileId folder_id;         // the folder's identity
    std::string folder_path;  // the folder as a path, for messages
    std::string name;         // the file's name in the folder
    // Someone other than this user or the superuser may add, rename or remove entries in the
    // folder (it is theirs, or open to a group or to everyone, sticky or not).
    bool shared_folder = false;
    // The same of the folder the look started from (the path's folder part), where a link may
    // have led elsewhere.
    bool start_folder_shared = false;

    FilePlace() = default;
    FilePlace(FilePlace&& other) noexcept;
    FilePlace& operator=(FilePlace&& other) noexcept;
    FilePlace(const FilePlace&) = delete;
    FilePlace& operator=(const FilePlace&) = delete;
    ~FilePlace();

    std::string path() const;
};

class FileLayer {
  public:
    virtual ~FileLayer() = default;

    // Finds the place of the file at path. Links in path's folder part are followed as the
    // system does; a link at path itself is followed only while it, and every folder it
    // passes through, belong to this user or the superuser and no other user may change
    // them (a sticky folder counts when the entry in it is this user's or the superuser's),
    // and only to a file that exists: else link_not_followed. A missing file is no error.
    // Whatever the result, place.start_folder_shared tells whether path's folder is shared.
    virtual int open_place(const std::string& path, FilePlace& place) = 0;
    // The same for the file name in the folder held open as base (folder_path names it in
    // messages): the folder is the one opened then, whatever its path leads to now.
    virtual int open_place_at(int base, const std::string& folder_path, const std::string& name,
                              FilePlace& place) = 0;
    // Reads the whole file into bytes and gives its identity. ENOENT when there is no such
    // file; a link or anything but a plain file is not read; file_too_large beyond
    // max_table_file_bytes (never read whole); file_not_trusted for a file with more than one
    // name in a shared folder.
    virtual int read_file(const FilePlace& place, std::string& bytes, FileId& id) = 0;
    // read_file for a file that has a largest size: EFBIG, with no bytes, for a larger one.
    // This one reads it whole first; the real layer looks at the size before reading.
    virtual int read_file_at_most(const FilePlace& place, std::size_t limit, std::string& bytes,
                                  FileId& id) {
        const int error = read_file(place, bytes, id);
        if (error == 0 && bytes.size() > limit) {
            bytes.clear();
            return EFBIG;
        }
        return error;
    }
    // The identity of the file at the place now (exists false when there is none).
    virtual int file_id(const FilePlace& place, FileId& id) = 0;
    // Whether new files can be made and renamed in the place's folder.
    virtual int folder_writable(const FilePlace& place) = 0;
    // Whether the file may be replaced; 0 also when there is no such file.
    // A file that nobody may write counts as unwritable even for the superuser.
    virtual int file_writable(const FilePlace& place) = 0;
    // Creates the folder and any missing parents; an existing folder is success.
    virtual int create_folders(const std::string& folder) = 0;
    // Tries once to take the save lock of the place, held in lock until unlock. 0 when
    // taken; table_busy while another copy holds it (or the superuser's lock file is there);
    // lock_not_trusted for a lock file that is not a plain single-named file of this user's
    // or the superuser's; any other result means no lock can be had there (lock is then -1
    // and a save goes on as a single copy's would). The lock's file is made by the saver,
    // new and private (0600); one of this user's that no saver holds is removed first.
    virtual int try_lock(const FilePlace& place, int& lock) = 0;
    virtual void unlock(const FilePlace& place, int lock) = 0;
    // Removes the temporary files beside the place's file of processes that no longer run.
    virtual void remove_stale_temp_files(const FilePlace& place) = 0;
    // Writes bytes to a new file in the place's folder, flushed to disk, with the mode of
    // the file at the place if there is one (never its set-user or set-group bit), and gives
    // its name in temp_name. The file has a name only from its last step on (unnamed while
    // written, where the system allows), and the name tells the process that made it. On
    // failure no temporary file is left behind.
    virtual int write_temp_file(const FilePlace& place, const std::string& bytes,
                                std::string& temp_name) = 0;
    // Puts the file temp_name in the place of the place's file, in one step.
    virtual int rename_file(const FilePlace& place, const std::string& temp_name) = 0;
    virtual int remove_file(const FilePlace& place, const std::string& temp_name) = 0;
};

// The real file system, through POSIX calls.
class PosixFileLayer : public FileLayer {
  public:
    int open_place(const std::string& path, FilePlace& place) override;
    int open_place_at(int base, const std::string& folder_path, const std::string& name,
                      FilePlace& place) override;
    int read_file(const FilePlace& place, std::string& bytes, FileId& id) override;
    int read_file_at_most(const FilePlace& place, std::size_t limit, std::string& bytes,
                          FileId& id) override;
    int file_id(const FilePlace& place, FileId& id) override;
    int folder_writable(const FilePlace& place) override;
    int file_writable(const FilePlace& place) override;
    int create_folders(const std::string& folder) override;
    int try_lock(const FilePlace& place, int& lock) override;
    void unlock(const FilePlace& place, int lock) override;
    void remove_stale_temp_files(const FilePlace& place) override;
    int write_temp_file(const FilePlace& place, const std::string& bytes,
                        std::string& temp_name) override;
    int rename_file(const FilePlace& place, const std::string& temp_name) override;
    int remove_file(const FilePlace& place, const std::string& temp_name) override;
};

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string parent_folder(const std::string& path);

}  // namespace kolpin
