// Small reads of local files and folders through POSIX calls.
#include "platform/local_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kolpin {

bool is_regular_file(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<uint64_t> file_size(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return uint64_t(status.st_size);
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    // An unreadable folder and an empty one give the same empty list.
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            // The name is copied because the next readdir may overwrite the entry. Names keep the
            // order the system lists them in, unsorted.
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    return names;
}

std::optional<std::vector<char>> read_file(const std::string& path, size_t most) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::vector<char> bytes;
    bool failed = false;
    char block[16384];
    while (bytes.size() <= most) {
        // Asks for one byte beyond `most` at the furthest. With `most` 20000, a full first read
        // takes 16384 and the next asks for 3617; at 20001 bytes the loop ends.
        const size_t wanted = std::min(sizeof block, most + 1 - bytes.size());
        const ssize_t got = ::read(descriptor, block, wanted);
        // A signal arrived before any byte was read, so the same read is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        // A read may give less than was wanted; only a 0 means the end of the file.
        bytes.insert(bytes.end(), block, block + got);
    }
    ::close(descriptor);
    // Bytes read before an error are dropped, so a caller never takes a partial read for a short
    // file.
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace kolpin
