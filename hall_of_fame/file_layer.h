// FileLayer: the file operations HoF.dat needs, behind an interface tests can make fail.
#pragma once

#include <string>

namespace kolpin {

// Every operation returns 0 on success or the errno value that made it fail.
class FileLayer {
  public:
    virtual ~FileLayer() = default;

    // Reads the whole file into bytes. ENOENT when there is no such file.
    virtual int read_file(const std::string& path, std::string& bytes) = 0;
    // Whether new files can be made and renamed in an existing folder.
    virtual int folder_writable(const std::string& folder) = 0;
    // Whether the file may be written (links followed); 0 also when there is no such file.
    // A file that nobody may write counts as unwritable even for the superuser.
    virtual int file_writable(const std::string& path) = 0;
    // Creates the folder and any missing parents; an existing folder is success.
    virtual int create_folders(const std::string& folder) = 0;
    // Follows symbolic links from path to the file they name in the end, which need not
    // exist; a path that is no link is its own target.
    virtual int resolve_links(const std::string& path, std::string& target) = 0;
    // Waits for the advisory lock that every save into folder takes, and holds it in lock
    // until unlock_folder. lock is -1 when none could be taken.
    virtual int lock_folder(const std::string& folder, int& lock) = 0;
    virtual void unlock_folder(int lock) = 0;
    // Removes the temporary files beside target_path of processes that no longer run.
    virtual void remove_stale_temp_files(const std::string& target_path) = 0;
    // Writes bytes to a new file beside target_path, flushed to disk, with the mode of the
    // file at target_path if there is one, and gives its path in temp_path. The file has a
    // name only from its last step on (unnamed while written, where the system allows), and
    // the name tells the process that made it. On failure no temporary file is left behind.
    virtual int write_temp_file(const std::string& target_path, const std::string& bytes,
                                std::string& temp_path) = 0;
    // Puts from in the place of to, in one step.
    virtual int rename_file(const std::string& from, const std::string& to) = 0;
    virtual int remove_file(const std::string& path) = 0;
};

// The real file system, through POSIX calls.
class PosixFileLayer : public FileLayer {
  public:
    int read_file(const std::string& path, std::string& bytes) override;
    int folder_writable(const std::string& folder) override;
    int file_writable(const std::string& path) override;
    int create_folders(const std::string& folder) override;
    int resolve_links(const std::string& path, std::string& target) override;
    int lock_folder(const std::string& folder, int& lock) override;
    void unlock_folder(int lock) override;
    void remove_stale_temp_files(const std::string& target_path) override;
    int write_temp_file(const std::string& target_path, const std::string& bytes,
                        std::string& temp_path) override;
    int rename_file(const std::string& from, const std::string& to) override;
    int remove_file(const std::string& path) override;
};

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string parent_folder(const std::string& path);

}  // namespace kolpin
