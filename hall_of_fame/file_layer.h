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
    // Creates the folder and any missing parents; an existing folder is success.
    virtual int create_folders(const std::string& folder) = 0;
    // Writes bytes to a new file beside target_path, flushed to disk, and gives its
    // path in temp_path. On failure no temporary file is left behind.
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
    int create_folders(const std::string& folder) override;
    int write_temp_file(const std::string& target_path, const std::string& bytes,
                        std::string& temp_path) override;
    int rename_file(const std::string& from, const std::string& to) override;
    int remove_file(const std::string& path) override;
};

}  // namespace kolpin
