// FilePlace, and the walk that finds HoF.dat's place without following a link someone else set.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "hall_of_fame/file_layer.h"

namespace kolpin {

using group_entry = struct group;

std::string describe_error(int error) {
    if (error == link_not_followed) {
        return "it is a symbolic link that another user could have placed or changed, or one "
               "to a file that does not exist, so it is not followed";
    }
    if (error == table_busy) {
        return "another copy of Kolpin is saving it and did not finish in time";
    }
    if (error == file_too_large) {
        return "it is far larger than a Hall of Fame file, so it is taken as damaged";
    }
    if (error == lock_not_trusted) {
        return "the lock file beside it (.HoF.dat.lock) is not a plain file of yours, so it "
               "is not trusted";
    }
    if (error == file_not_trusted) {
        return "it has more than one name in a folder other users may change, so it is not "
               "read";
    }
    return std::strerror(error);
}

FilePlace::FilePlace(FilePlace&& other) noexcept
    : folder(std::exchange(other.folder, -1)),
      folder_id(other.folder_id),
      folder_path(std::move(other.folder_path)),
      name(std::move(other.name)),
      shared_folder(other.shared_folder),
      start_folder_shared(other.start_folder_shared) {}

FilePlace& FilePlace::operator=(FilePlace&& other) noexcept {
    if (this != &other) {
        if (folder >= 0) {
            ::close(folder);
        }
        folder = std::exchange(other.folder, -1);
        folder_id = other.folder_id;
        folder_path = std::move(other.folder_path);
        name = std::move(other.name);
        shared_folder = other.shared_folder;
        start_folder_shared = other.start_folder_shared;
    }
    return *this;
}

FilePlace::~FilePlace() {
    if (folder >= 0) {
        ::close(folder);
    }
}

std::string FilePlace::path() const {
    return folder_path == "/" ? "/" + name : folder_path + "/" + name;
}

namespace {

// A descriptor closed when it goes out of scope, or handed on.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// The symbolic-link hops followed before giving up, as the system counts them.
constexpr int max_link_hops = 40;

bool trusted_owner(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// Whether an entry of folder stays what it is: only this user or the superuser may change
// the folder, or the folder is sticky and the entry theirs (nobody else may then rename or
// remove it), which is the rule the system applies to links in shared folders.
bool steady_entry(const struct stat& folder, const struct stat& entry) {
    if (!trusted_owner(folder.st_uid)) {
        return false;
    }
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
        return true;
    }
    return (folder.st_mode & S_ISVTX) != 0 && trusted_owner(entry.st_uid);
}

FileId id_of(const struct stat& info) {
    return {true, uint64_t(info.st_dev), uint64_t(info.st_ino)};
}

std::string file_name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The parts of a link's text, without empty and "." parts.
std::vector<std::string> parts_of(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        std::string part = text.substr(start, end - start);
        if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    return parts;
}

int read_link(int folder, const std::string& name, std::string& text) {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), buffer, sizeof buffer);
    if (length < 0) {
        return errno;
    }
    if (std::size_t(length) == sizeof buffer) {
        return ENAMETOOLONG;
    }
    text.assign(buffer, std::size_t(length));
    return 0;
}

int open_search_only(int folder, const char* name, int flags = 0) {
    int fd = -1;
    do {
        fd = ::openat(folder, name, O_PATH | O_DIRECTORY | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Whether group is this user's own: named after the user, with nobody else listed in it (the
// group a user is given alone, where a folder's group write bit lets in no one else).
bool own_group(gid_t group) {
    static gid_t checked = gid_t(-1);
    static bool own = false;
    if (group != checked) {
        checked = group;
        own = false;
        const passwd* user = ::getpwuid(::geteuid());
        const std::string user_name = user != nullptr ? user->pw_name : "";
        const group_entry* entry = ::getgrgid(group);
        if (entry != nullptr && !user_name.empty() && user_name == entry->gr_name) {
            own = true;
            for (char** member = entry->gr_mem; *member != nullptr; ++member) {
                own = own && user_name == *member;
            }
        }
    }
    return own;
}

// Someone other than this user or the superuser may change the folder's entries.
bool shared(const struct stat& folder) {
    if (!trusted_owner(folder.st_uid) || (folder.st_mode & S_IWOTH) != 0) {
        return true;
    }
    return (folder.st_mode & S_IWGRP) != 0 && !own_group(folder.st_gid);
}

// The walk from the folder held open to the file named name, following only links nobody
// else could have placed or changed.
int walk_to_place(Descriptor& folder, std::string folder_path, const std::string& first,
                  FilePlace& place) {
    // Told even when the walk fails.
    struct stat start = {};
    place.start_folder_shared = ::fstat(folder.get(), &start) != 0 || shared(start);
    std::deque<std::string> rest{first};
    int hops = 0;
    std::string final_name;
    for (;;) {
        const std::string name = rest.front();
        rest.pop_front();
        struct stat folder_info = {};
        if (::fstat(folder.get(), &folder_info) != 0) {
            return errno;
        }
        if (name == "..") {
            // Only a link's text holds these; the folder above is checked as the next
            // entry is looked up in it.
            if (rest.empty()) {
                return link_not_followed;  // a link to a folder
            }
            folder.reset(open_search_only(folder.get(), ".."));
            if (folder.get() < 0) {
                return errno;
            }
            folder_path = parent_folder(folder_path);
            continue;
        }
        struct stat info = {};
        if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if (error == ENOENT && hops > 0) {
                return link_not_followed;  // nothing is ever made through a dangling link
            }
            if (error != ENOENT || !rest.empty()) {
                return error;
            }
            final_name = name;
            break;  // no such file yet: its place is here
        }
        if (hops > 0 && !steady_entry(folder_info, info)) {
            return link_not_followed;
        }
        if (S_ISLNK(info.st_mode)) {
            if (!trusted_owner(info.st_uid) || !steady_entry(folder_info, info)) {
                return link_not_followed;
            }
            if (++hops > max_link_hops) {
                return ELOOP;
            }
            std::string text;
            if (const int error = read_link(folder.get(), name, text); error != 0) {
                return error;
            }
            const std::vector<std::string> parts = parts_of(text);
            rest.insert(rest.begin(), parts.begin(), parts.end());
            if (rest.empty()) {
                return link_not_followed;  // a link to a folder
            }
            if (!text.empty() && text.front() == '/') {
                folder.reset(open_search_only(AT_FDCWD, "/"));
                if (folder.get() < 0) {
                    return errno;
                }
                // Not `= "/"`: g++ 12 at -O3 warns falsely (-Wrestrict) on that assignment.
                folder_path.assign(1, '/');
            }
            continue;
        }
        if (rest.empty()) {
            final_name = name;
            break;  // the file itself
        }
        if (!S_ISDIR(info.st_mode)) {
            return ENOTDIR;
        }
        Descriptor next(open_search_only(folder.get(), name.c_str(), O_NOFOLLOW));
        if (next.get() < 0) {
            return errno;
        }
        struct stat opened = {};
        if (::fstat(next.get(), &opened) != 0) {
            return errno;
        }
        if (!(id_of(opened) == id_of(info))) {
            return link_not_followed;  // changed between the look and the open
        }
        folder.reset(next.release());
        folder_path = joined(folder_path, name);
    }

    struct stat folder_info = {};
    if (::fstat(folder.get(), &folder_info) != 0) {
        return errno;
    }
    // A readable descriptor lets a save flush the folder and list it; a folder that may only
    // be searched keeps the search-only one.
    const int readable = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
        folder.reset(readable);
    }
    place.folder = folder.release();
    place.folder_id = id_of(folder_info);
    place.folder_path = folder_path;
    place.name = final_name;
    place.shared_folder = shared(folder_info);
    return 0;
}

}  // namespace

int PosixFileLayer::open_place(const std::string& path, FilePlace& place) {
    place = FilePlace();
    Descriptor folder(open_search_only(AT_FDCWD, parent_folder(path).c_str()));
    if (folder.get() < 0) {
        return errno;
    }
    return walk_to_place(folder, parent_folder(path), file_name_of(path), place);
}

int PosixFileLayer::open_place_at(int base, const std::string& folder_path, const std::string& name,
                                  FilePlace& place) {
    place = FilePlace();
    Descriptor folder(open_search_only(base, "."));
    if (folder.get() < 0) {
        return errno;
    }
    return walk_to_place(folder, folder_path, name, place);
}

}  // namespace kolpin
