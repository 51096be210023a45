// PosixFileLayer: HoF.dat's file operations on the real file system.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

// The start of the names of temporary files for a table named file_name: ".HoF.dat.tmp-". The
// process id and a count follow.
std::string temp_prefix(const std::string& file_name) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "." + a temporary.
    std::string prefix(1, '.');
    prefix.append(file_name).append(".tmp-");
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

// Gives a new file the mode (and, where allowed, the owner) of the file it replaces. The
// set-user and set-group bits never pass on: the system drops them when a file changes
// hands, and a table has no use for them.
void take_over_mode(int fd, const FilePlace& place) {
    struct stat old = {};
    if (::fstatat(place.folder, place.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(old.st_mode)) {
        return;  // a new file: the umask decided its mode
    }
    struct stat made = {};
    if (::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        // Only the superuser may give a file away; for others the new file stays theirs.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID));
}

int write_flushed(int fd, const FilePlace& place, const std::string& bytes) {
    int error = write_all(fd, bytes);
    if (error == 0) {
        take_over_mode(fd, place);
        if (::fsync(fd) != 0) {
            error = errno;
        }
    }
    return error;
}

std::string temp_base(const FilePlace& place) {
    return temp_prefix(place.name) + std::to_string(::getpid()) + "-";
}

// An unnamed file in the place's folder, written and flushed, then linked under a temporary
// name. -1 when the system offers no unnamed files there (the caller makes a named one).
int write_unnamed_then_link(const FilePlace& place, const std::string& bytes,
                            std::string& temp_name) {
#ifdef O_TMPFILE
    const int fd =
        retry([&] { return ::openat(place.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
    if (fd < 0) {
        // Refused by the kernel or the file system: a named file will do.
        const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return unsupported ? -1 : errno;
    }
    int error = write_flushed(fd, place, bytes);
    if (error == 0) {
        const std::string base = temp_base(place);
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        error = -1;
        for (int attempt = 0; attempt < 100 && error != 0; ++attempt) {
            const std::string name = base + std::to_string(attempt);
            int linked =
                ::linkat(AT_FDCWD, self.c_str(), place.folder, name.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT) {
                // No /proc: the file's own descriptor, where this process may use it.
                linked = ::linkat(fd, "", place.folder, name.c_str(), AT_EMPTY_PATH);
            }
            if (linked == 0) {
                temp_name = name;
                error = 0;
            } else if (errno != EEXIST) {
                break;  // a named file is tried instead; it reports any real failure
            }
        }
    }
    ::close(fd);
    return error;
#else
    (void)place;
    (void)bytes;
    (void)temp_name;
    return -1;
#endif
}

int write_named(const FilePlace& place, const std::string& bytes, std::string& temp_name) {
    // mkstemp would make the file 0600; opening it ourselves lets the umask decide a new
    // file's mode, as it did for the file this one replaces.
    const std::string base = temp_base(place);
    int fd = -1;
    std::string name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = base + std::to_string(attempt);
        fd = retry([&] {
            return ::openat(place.folder, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        });
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (fd < 0) {
        return EEXIST;
    }
    int error = write_flushed(fd, place, bytes);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(place.folder, name.c_str(), 0);
        return error;
    }
    temp_name = name;
    return 0;
}

// The name of the save lock's file beside the table: ".HoF.dat.lock".
std::string lock_name(const FilePlace& place) {
    std::string name(1, '.');
    name.append(place.name).append(".lock");
    return name;
}

FileId id_of(const struct stat& info) {
    return {true, uint64_t(info.st_dev), uint64_t(info.st_ino)};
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

int PosixFileLayer::read_file(const FilePlace& place, std::string& bytes, FileId& id) {
    bytes.clear();
    id = FileId();
    // O_NONBLOCK so that a pipe of that name cannot hold the game; only a plain file is read,
    // and never through a link that appeared since the place was found.
    const int fd = retry([&] {
        return ::openat(place.folder, place.name.c_str(),
                        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    });
    if (fd < 0) {
        return errno == ELOOP ? link_not_followed : errno;
    }
    struct stat info = {};
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    } else if (info.st_size > off_t(max_table_file_bytes)) {
        error = file_too_large;  // told by its size, never read
    } else if (info.st_nlink > 1 && place.shared_folder) {
        error = file_not_trusted;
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
        if (bytes.size() > max_table_file_bytes) {
            error = file_too_large;  // grown since its size was looked at
            break;
        }
    }
    ::close(fd);
    if (error != 0) {
        bytes.clear();
        return error;
    }
    id = id_of(info);
    return 0;
}

int PosixFileLayer::read_file_at_most(const FilePlace& place, std::size_t limit, std::string& bytes,
                                      FileId& id) {
    bytes.clear();
    id = FileId();
    // Looked at before anything is read: a huge file costs neither the time nor the memory.
    struct stat info = {};
    if (::fstatat(place.folder, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && uint64_t(info.st_size) > limit) {
        return EFBIG;
    }
    const int error = read_file(place, bytes, id);
    // The file may have grown between the look and the read.
    if (error == 0 && bytes.size() > limit) {
        bytes.clear();
        id = FileId();
        return EFBIG;
    }
    return error;
}

int PosixFileLayer::file_id(const FilePlace& place, FileId& id) {
    id = FileId();
    struct stat info = {};
    if (::fstatat(place.folder, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    id = id_of(info);
    return 0;
}

int PosixFileLayer::folder_writable(const FilePlace& place) {
    // Making and renaming a file in a folder takes write and search rights on it.
    return ::faccessat(place.folder, ".", W_OK | X_OK, 0) == 0 ? 0 : errno;
}

int PosixFileLayer::file_writable(const FilePlace& place) {
    struct stat info = {};
    if (::fstatat(place.folder, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISLNK(info.st_mode)) {
        return link_not_followed;
    }
    if (::geteuid() == 0) {
        // The superuser may write anything; a file without a single write bit was meant
        // to be left alone all the same.
        return (info.st_mode & 0222) != 0 ? 0 : EACCES;
    }
    return ::faccessat(place.folder, place.name.c_str(), W_OK, 0) == 0 ? 0 : errno;
}

namespace {

// Whether the lock's file, as looked at, is one a save may use: a plain file with one name,
// of this user's or the superuser's.
bool trusted_lock_file(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_nlink == 1 &&
           (info.st_uid == ::geteuid() || info.st_uid == 0);
}

// Removes the lock's file named name when it is still the file fd has open.
void remove_if_same(const FilePlace& place, const std::string& name, int fd) {
    struct stat named = {};
    struct stat opened = {};
    if (::fstatat(place.folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstat(fd, &opened) == 0 && id_of(named) == id_of(opened)) {
        ::unlinkat(place.folder, name.c_str(), 0);
    }
}

// What an existing lock file named name says: table_busy while a saver holds it, or
// lock_not_trusted; -1 when it was stale (nobody held it, or only readers, which no saver
// is) and is gone now, so a new one can be made.
int look_at_existing_lock(const FilePlace& place, const std::string& name) {
    const int fd = retry([&] {
        return ::openat(place.folder, name.c_str(),
                        O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    });
    if (fd < 0) {
        const int error = errno;
        struct stat info = {};
        if (::fstatat(place.folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return errno == ENOENT ? -1 : lock_not_trusted;
        }
        if (!trusted_lock_file(info)) {
            return lock_not_trusted;  // a link, a folder, a pipe, another user's file
        }
        if (error == EACCES && info.st_uid == ::geteuid()) {
            // One of this user's that no saver can hold (no write right): left by hand.
            ::unlinkat(place.folder, name.c_str(), 0);
            return -1;
        }
        return table_busy;  // the superuser's own lock, or one that cannot be opened now
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return lock_not_trusted;
    }
    if (info.st_nlink == 0) {
        // Its holder let it go and removed it as it was opened: the next look makes a new one.
        ::close(fd);
        return -1;
    }
    if (!trusted_lock_file(info)) {
        ::close(fd);
        return lock_not_trusted;
    }
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) {
        // Nobody holds it: left by a save that was cut short. Removed while held, so no saver
        // can have locked it meanwhile.
        remove_if_same(place, name, fd);
        ::close(fd);
        return -1;
    }
    struct flock holder = {};
    holder.l_type = F_WRLCK;
    holder.l_whence = SEEK_SET;
    int result = table_busy;
    if (::fcntl(fd, F_OFD_GETLK, &holder) == 0) {
        if (holder.l_type == F_RDLCK) {
            // Only a reader holds it, and no saver takes a read lock: it holds no save up.
            remove_if_same(place, name, fd);
            result = -1;
        } else if (holder.l_type == F_UNLCK) {
            result = -1;  // let go meanwhile: the next look takes it
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

int PosixFileLayer::try_lock(const FilePlace& place, int& lock) {
    lock = -1;
    const std::string name = lock_name(place);
    // The saver makes the lock's file itself, new and private: nobody else can open it, so
    // nobody else can hold the saves up, and no file planted under its name is ever locked,
    // widened or taken for the lock. The holder before removes it as it lets go; a lock taken
    // on a file that no longer has the name is worth nothing, and the name's new file is
    // tried instead.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = retry([&] {
            return ::openat(place.folder, name.c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        if (fd < 0) {
            if (errno != EEXIST) {
                return errno;
            }
            if (const int state = look_at_existing_lock(place, name); state != -1) {
                return state;
            }
            continue;
        }
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &whole) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EAGAIN || error == EACCES) {
                continue;  // taken by another saver between its making and its lock
            }
            return error;
        }
        struct stat named = {};
        struct stat made = {};
        if (::fstatat(place.folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstat(fd, &made) == 0 && id_of(named) == id_of(made)) {
            lock = fd;
            return 0;
        }
        ::close(fd);
    }
    return table_busy;
}

void PosixFileLayer::unlock(const FilePlace& place, int lock) {
    if (lock < 0) {
        return;
    }
    // Removed while still held, so no copy can lock the old file after it.
    ::unlinkat(place.folder, lock_name(place).c_str(), 0);
    ::close(lock);  // lets the lock go
}

void PosixFileLayer::remove_stale_temp_files(const FilePlace& place) {
    const std::string prefix = temp_prefix(place.name);
    const int listing = ::openat(place.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const pid_t owner = owner_of(name, prefix);
        // A process that still runs (ESRCH only for one that does not) may still need it.
        if (owner != 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) {
            ::unlinkat(place.folder, name.c_str(), 0);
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

int PosixFileLayer::write_temp_file(const FilePlace& place, const std::string& bytes,
                                    std::string& temp_name) {
    const int error = write_unnamed_then_link(place, bytes, temp_name);
    return error == -1 ? write_named(place, bytes, temp_name) : error;
}

int PosixFileLayer::rename_file(const FilePlace& place, const std::string& temp_name) {
    if (::renameat(place.folder, temp_name.c_str(), place.folder, place.name.c_str()) != 0) {
        return errno;
    }
    // Make the new name itself durable; the data already is, so a failure here loses nothing.
    ::fsync(place.folder);
    return 0;
}

int PosixFileLayer::remove_file(const FilePlace& place, const std::string& temp_name) {
    return ::unlinkat(place.folder, temp_name.c_str(), 0) == 0 ? 0 : errno;
}

}  // namespace kolpin
