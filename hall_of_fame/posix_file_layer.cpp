// PosixFileLayer: HoF.dat's file operations on the real file system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "hall_of_fame/file_layer.h"

namespace kolpin {

namespace {

// Retries a call interrupted by a signal.
template <typename Call>
auto retry(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

std::string parent_folder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

int write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            retry([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
        if (n < 0) {
            return errno;
        }
        done += std::size_t(n);
    }
    return 0;
}

}  // namespace

int PosixFileLayer::read_file(const std::string& path, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK so that a pipe of that name cannot hold the game; only a plain file is read.
    const int fd = retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    if (error != 0) {
        ::close(fd);
        return error;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = retry([&] { return ::read(fd, buffer, sizeof buffer); });
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, std::size_t(n));
    }
    ::close(fd);
    if (error != 0) {
        bytes.clear();
    }
    return error;
}

int PosixFileLayer::folder_writable(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return errno;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    // Making and renaming a file in a folder takes write and search rights on it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int PosixFileLayer::create_folders(const std::string& folder) {
    if (folder.empty()) {
        return ENOENT;
    }
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        const std::string part = folder.substr(0, pos);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return errno;
    }
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

int PosixFileLayer::write_temp_file(const std::string& target_path, const std::string& bytes,
                                    std::string& temp_path) {
    // mkstemp would make the file 0600; opening it ourselves lets the umask decide,
    // as it did for the file this one replaces.
    const std::string base =
        parent_folder(target_path) + "/.HoF.dat.tmp-" + std::to_string(::getpid()) + "-";
    int fd = -1;
    std::string path;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        path = base + std::to_string(attempt);
        fd = retry(
            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (fd < 0) {
        return EEXIST;
    }
    int error = write_all(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(path.c_str());
        return error;
    }
    temp_path = path;
    return 0;
}

int PosixFileLayer::rename_file(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    // Make the new name itself durable; the data already is, so a failure here loses nothing.
    const int dir = ::open(parent_folder(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

int PosixFileLayer::remove_file(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

}  // namespace kolpin
