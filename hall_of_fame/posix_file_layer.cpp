// PosixFileLayer: HoF.dat's file operations on the real file system.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>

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

std::string file_name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The start of the names of temporary files for target_path: ".HoF.dat.tmp-". The process
// id and a count follow.
std::string temp_prefix(const std::string& target_path) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "." + a temporary.
    std::string prefix(1, '.');
    prefix.append(file_name_of(target_path)).append(".tmp-");
    return prefix;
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

// Gives a new file the mode (and, where allowed, the owner) of the file it replaces.
void take_over_mode(int fd, const std::string& target_path) {
    struct stat old = {};
    if (::stat(target_path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        return;  // a new file: the umask decided its mode
    }
    struct stat made = {};
    if (::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        // Only the superuser may give a file away; for others the new file stays theirs.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777);
}

int write_flushed(int fd, const std::string& target_path, const std::string& bytes) {
    int error = write_all(fd, bytes);
    if (error == 0) {
        take_over_mode(fd, target_path);
        if (::fsync(fd) != 0) {
            error = errno;
        }
    }
    return error;
}

// An unnamed file in the folder of target_path, written and flushed, then linked under a
// temporary name. -1 with error 0 when the system offers no unnamed files there (the
// caller makes a named one instead).
int write_unnamed_then_link(const std::string& target_path, const std::string& bytes,
                            std::string& temp_path) {
#ifdef O_TMPFILE
    const std::string folder = parent_folder(target_path);
    const int fd =
        retry([&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
    if (fd < 0) {
        // Refused by the kernel or the file system: a named file will do.
        const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return unsupported ? -1 : errno;
    }
    int error = write_flushed(fd, target_path, bytes);
    if (error == 0) {
        const std::string base =
            folder + "/" + temp_prefix(target_path) + std::to_string(::getpid()) + "-";
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        error = -1;
        for (int attempt = 0; attempt < 100 && error != 0; ++attempt) {
            const std::string path = base + std::to_string(attempt);
            int linked =
                ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT) {
                // No /proc: the file's own descriptor, where this process may use it.
                linked = ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
            }
            if (linked == 0) {
                temp_path = path;
                error = 0;
            } else if (errno != EEXIST) {
                break;  // a named file is tried instead; it reports any real failure
            }
        }
    }
    ::close(fd);
    return error;
#else
    (void)target_path;
    (void)bytes;
    (void)temp_path;
    return -1;
#endif
}

int write_named(const std::string& target_path, const std::string& bytes, std::string& temp_path) {
    // mkstemp would make the file 0600; opening it ourselves lets the umask decide a new
    // file's mode, as it did for the file this one replaces.
    const std::string base = parent_folder(target_path) + "/" + temp_prefix(target_path) +
                             std::to_string(::getpid()) + "-";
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
    int error = write_flushed(fd, target_path, bytes);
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

// The process id in a temporary file's name after prefix, or 0 when it is none of ours.
pid_t owner_of(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || pid <= 0 || pid > INT_MAX) {
        return 0;
    }
    const char* count = end + 1;
    if (*count == '\0') {
        return 0;
    }
    for (const char* c = count; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return 0;
        }
    }
    return pid_t(pid);
}

}  // namespace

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

int PosixFileLayer::read_file(const std::string& path, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK so that a pipe of that name cannot hold the game; only a plain file is read.
    const int fd = retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        return errno;
    }
    struct stat info = {};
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
    struct stat info = {};
    if (::stat(folder.c_str(), &info) != 0) {
        return errno;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    // Making and renaming a file in a folder takes write and search rights on it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int PosixFileLayer::file_writable(const std::string& path) {
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (::geteuid() == 0) {
        // The superuser may write anything; a file without a single write bit was meant
        // to be left alone all the same.
        return (info.st_mode & 0222) != 0 ? 0 : EACCES;
    }
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

int PosixFileLayer::resolve_links(const std::string& path, std::string& target) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info = {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                target = current;
                return 0;
            }
            return errno;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = current;
            return 0;
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), text, sizeof text);
        if (length < 0) {
            return errno;
        }
        if (std::size_t(length) == sizeof text) {
            return ENAMETOOLONG;
        }
        const std::string next(text, std::size_t(length));
        current = next.front() == '/' ? next : parent_folder(current) + "/" + next;
    }
    return ELOOP;
}

int PosixFileLayer::lock_folder(const std::string& folder, int& lock) {
    // The folder, not HoF.dat: every save puts a new file in HoF.dat's place, so a lock on
    // the file would be a lock on a file that is gone after the first save.
    lock = retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (lock < 0) {
        return errno;
    }
    // A copy that holds the lock for long (stopped, say) does not hold this one for good.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            return 0;
        }
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) ||
            std::chrono::steady_clock::now() > give_up) {
            ::close(lock);
            lock = -1;
            return error;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PosixFileLayer::unlock_folder(int lock) {
    if (lock >= 0) {
        ::close(lock);  // releases the lock
    }
}

void PosixFileLayer::remove_stale_temp_files(const std::string& target_path) {
    const std::string folder = parent_folder(target_path);
    const std::string prefix = temp_prefix(target_path);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const pid_t owner = owner_of(name, prefix);
        // A process that still runs (ESRCH only for one that does not) may still need it.
        if (owner != 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), name.c_str(), 0);
        }
    }
    ::closedir(dir);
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
    struct stat info = {};
    if (::stat(folder.c_str(), &info) != 0) {
        return errno;
    }
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

int PosixFileLayer::write_temp_file(const std::string& target_path, const std::string& bytes,
                                    std::string& temp_path) {
    const int error = write_unnamed_then_link(target_path, bytes, temp_path);
    return error == -1 ? write_named(target_path, bytes, temp_path) : error;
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
