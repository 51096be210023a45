// Files another user plants where the player's game keeps its table: hard links to the player's
// private files, lock files that are not the saver's, a lock held in a shared folder, a stale
// lock held for reading, and a game folder swapped for a link while the game runs.
//
// Where the system would refuse the other user a hard link to a file not theirs
// (fs.protected_hardlinks=1), the superuser makes it for them: the file the player's game
// finds is the same either way.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/hall_of_fame/two_users.h"

namespace kolpin::test {
namespace {

mode_t mode_of(const std::string& path) {
    struct stat info = {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// A child process of user's that opens path and holds a lock of type on it (F_RDLCK or F_WRLCK)
// until it is ended. Ended with stop().
class LockHolder {
  public:
    LockHolder(uid_t user, const std::string& path, short type, int open_flags) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            if (::setgroups(0, nullptr) == 0 && ::setresgid(user, user, user) == 0 &&
                ::setresuid(user, user, user) == 0) {
                const int fd = ::open(path.c_str(), open_flags | O_CLOEXEC, 0666);
                struct flock whole = {};
                whole.l_type = type;
                whole.l_whence = SEEK_SET;
                const char held = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0 ? 'y' : 'n';
                if (::write(ready[1], &held, 1) == 1) {
                    ::pause();
                }
            }
            ::_exit(0);
        }
        char held = 0;
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 'y') << "the other user could not take the lock on " << path;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

  private:
    pid_t pid_ = -1;
};

// What a session of the player's shows and does: messages, and whether any save waited.
struct Session {
    int messages = 0;
    bool waited = false;
};

Session play_as_player(const std::string& program, const std::string& data) {
    Session session;
    const int result = run_as(player, [&] {
        FakePlatform platform;
        platform.program_dir = program;
        platform.data_dir = data;
        HallOfFame hall(platform);
        hall.Open_File();
        platform.input_answers = {"Pat"};
        hall.enter_hof(50.0f);
        return int(platform.messages.size()) + 10 * (platform.pumps != 0);
    });
    EXPECT_GE(result, 0) << "the player's session did not end by itself";
    session.messages = result % 10;
    session.waited = result >= 10;
    return session;
}

// A hard link to the player's private file, planted as HoF.dat in a folder the other user may
// change: nothing of it is read, copied out, widened or written, before or after the other
// user removes the link.
TEST_F(TwoUsers, AHardLinkToAPrivateFileIsNeverReadCopiedOrWidened) {
    struct Case {
        const char* label;
        uid_t owner;
        mode_t mode;
    };
    for (const Case c : {Case{"the other user's folder", other, 0755},
                         Case{"the other user's open folder", other, 0777},
                         Case{"a sticky shared folder", 0, 01777}}) {
        SCOPED_TRACE(c.label);
        const std::string folder = game_folder("game", c.owner, c.owner, c.mode);
        const std::string table = folder + "/HoF.dat";
        ASSERT_EQ(::link(secret().c_str(), table.c_str()), 0);

        EXPECT_EQ(play_a_session(folder, data_folder()), 1) << "one message";
        // The other user removes the link, where the folder lets them, and the player plays on.
        run_as(other, [&] { return ::unlink(table.c_str()); });
        EXPECT_GE(play_a_session(folder, data_folder()), 0);

        EXPECT_EQ(read_bytes(secret()), secret_bytes);
        EXPECT_EQ(mode_of(secret()), 0600u);
        const std::string saved = read_bytes(data_folder() + "/HoF.dat");
        EXPECT_EQ(saved, table_of("Sam", bits::thirty));
        if (fs::exists(table)) {
            EXPECT_EQ(fs::hard_link_count(table), 2u) << "still the planted link, untouched";
        }
        for (const std::string& name : folder_listing(folder)) {
            EXPECT_TRUE(name == "HoF.dat") << name << " was made in the other user's folder";
        }
        fs::remove_all(folder);
        fs::remove_all(home() + "/data");
    }
}

// Whatever stands as the lock's file in the player's own game folder, if the saver did not
// make it, the save neither locks nor widens it nor goes on unlocked: the table goes to the
// data folder, with one message.
TEST_F(TwoUsers, ALockFileTheSaverDidNotMakeIsNeverUsedOrChanged) {
    struct Case {
        const char* label;
        void (*plant)(const std::string& lock, const std::string& private_file);
    };
    const Case cases[] = {
        {"a hard link to a private file",
         [](const std::string& lock, const std::string& private_file) {
             ASSERT_EQ(::link(private_file.c_str(), lock.c_str()), 0);
         }},
        {"a pipe", [](const std::string& lock,
                      const std::string&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
        {"a folder", [](const std::string& lock,
                        const std::string&) { ASSERT_EQ(::mkdir(lock.c_str(), 0777), 0); }},
        {"a read-only file of the other user's",
         [](const std::string& lock, const std::string&) {
             write_bytes(lock, "");
             own(lock, other, 0444);
         }},
        {"a link to a private file",
         [](const std::string& lock, const std::string& private_file) {
             ASSERT_EQ(::symlink(private_file.c_str(), lock.c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string game = game_folder("game", player, player, 0755);
        const std::string table = game + "/HoF.dat";
        write_bytes(table, table_of("Old", bits::ten));
        own(table, player, 0644);
        const std::string private_file = home() + "/empty.key";
        write_bytes(private_file, "");
        own(private_file, player, 0600);
        c.plant(game + "/.HoF.dat.lock", private_file);

        const Session session = play_as_player(game, data_folder());

        EXPECT_EQ(session.messages, 1) << "the move to the data folder is said";
        EXPECT_FALSE(session.waited) << "nothing of the kind goes by waiting";
        EXPECT_EQ(read_bytes(table), table_of("Old", bits::ten)) << "never saved unlocked";
        EXPECT_EQ(read_bytes(data_folder() + "/HoF.dat").substr(0, 48),
                  record("Pat", bits::fifty) + record("Old", bits::ten));
        EXPECT_EQ(mode_of(private_file), 0600u);
        EXPECT_EQ(read_bytes(private_file), "");
        fs::remove_all(game);
        fs::remove_all(home() + "/data");
        fs::remove(private_file);
    }
}

// The same in the data folder, the last place the table has: the score is kept in memory,
// said once, rather than saved without a lock.
TEST_F(TwoUsers, APipeAsTheDataFoldersLockKeepsTheScoreInMemoryAndSaysSo) {
    const std::string data = data_folder();
    fs::create_directories(data);
    own(home() + "/data", player, 0755);
    own(data, player, 0755);
    ASSERT_EQ(::mkfifo((data + "/.HoF.dat.lock").c_str(), 0666), 0);
    const int result = run_as(player, [&] {
        FakePlatform platform;
        platform.installed_game = true;
        platform.program_dir = base.path();
        platform.data_dir = data;
        HallOfFame hall(platform);
        hall.Open_File();
        platform.input_answers = {"Pat", "Sam"};
        hall.enter_hof(50.0f);
        hall.enter_hof(30.0f);
        const bool shown =
            hall.hof[0].name == fixed_length(L"Pat") && hall.hof[1].name == fixed_length(L"Sam");
        return int(platform.messages.size()) + 10 * shown;
    });
    EXPECT_EQ(result, 11) << "one message, both scores shown";
    EXPECT_FALSE(fs::exists(data + "/HoF.dat"));
}

// A lock file of the player's left by a save cut short (an older one, open to all): another
// user who holds it for reading holds no save of the player's up.
TEST_F(TwoUsers, AStaleLockHeldForReadingHoldsNoSaveUp) {
    const std::string game = game_folder("game", player, player, 0755);
    const std::string table = game + "/HoF.dat";
    write_bytes(table, table_of("Old", bits::ten));
    own(table, player, 0644);
    const std::string lock = game + "/.HoF.dat.lock";
    write_bytes(lock, "");
    own(lock, player, 0644);
    const LockHolder reader(other, lock, F_RDLCK, O_RDONLY);

    const Session session = play_as_player(game, data_folder());

    EXPECT_EQ(session.messages, 0);
    EXPECT_FALSE(session.waited);
    EXPECT_EQ(read_bytes(table).substr(0, 48),
              record("Pat", bits::fifty) + record("Old", bits::ten));
    EXPECT_EQ(folder_listing(game), std::vector<std::string>{"HoF.dat"});
}

// The other user makes and holds the lock's file in a shared folder: the player's game never
// waits on it, as it keeps the table in the data folder (said once, at the start).
TEST_F(TwoUsers, ALockTheOtherUserHoldsInASharedFolderNeverHoldsThePlayerUp) {
    const std::string shared = game_folder("shared", 0, 0, 01777);
    const std::string table = shared + "/HoF.dat";
    write_bytes(table, table_of("Old", bits::ten));
    own(table, player, 0666);
    const LockHolder holder(other, shared + "/.HoF.dat.lock", F_WRLCK, O_RDWR | O_CREAT);

    const Session session = play_as_player(shared, data_folder());

    EXPECT_EQ(session.messages, 1) << "the shared folder is said";
    EXPECT_FALSE(session.waited);
    EXPECT_EQ(read_bytes(table), table_of("Old", bits::ten));
    EXPECT_EQ(read_bytes(data_folder() + "/HoF.dat").substr(0, 48),
              record("Pat", bits::fifty) + record("Old", bits::ten));
}

// The other user owns the folder above the player's game folder and, once the game has
// started, puts a link to the player's home in the game folder's place: the table is still
// read from and saved to the folder the game started in.
TEST_F(TwoUsers, AGameFolderSwappedForALinkWhileTheGameRunsIsNotFollowed) {
    const std::string parent = game_folder("parent", other, other, 0755);
    const std::string game = parent + "/game";
    fs::create_directory(game);
    own(game, player, 0755);
    write_bytes(game + "/HoF.dat", table_of("Old", bits::ten));
    own(game + "/HoF.dat", player, 0644);
    int loaded[2];
    int go[2];
    ASSERT_EQ(::pipe(loaded), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 100;
        if (::setgroups(0, nullptr) == 0 && ::setresgid(player, player, player) == 0 &&
            ::setresuid(player, player, player) == 0) {
            FakePlatform platform;
            platform.program_dir = game;
            platform.program_fd = ::open(game.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            platform.data_dir = data_folder();
            HallOfFame hall(platform);
            char c = 'l';
            char answer = 0;
            if (::write(loaded[1], &c, 1) == 1 && ::read(go[0], &answer, 1) == 1) {
                hall.Open_File();
                platform.input_answers = {"Pat"};
                hall.enter_hof(50.0f);
                status = int(platform.messages.size());
            }
        }
        ::_exit(status);
    }
    char c = 0;
    ASSERT_EQ(::read(loaded[0], &c, 1), 1);
    // Between the start (the folder found and held) and the first look at the table.
    EXPECT_EQ(run_as(other,
                     [&] {
                         return ::rename(game.c_str(), (parent + "/moved").c_str()) == 0 &&
                                        ::symlink(home().c_str(), game.c_str()) == 0
                                    ? 0
                                    : 1;
                     }),
              0);
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (const int fd : {loaded[0], loaded[1], go[0], go[1]}) {
        ::close(fd);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saved where it was, without a message";
    EXPECT_FALSE(fs::exists(home() + "/HoF.dat")) << "a table was made in the player's home";
    EXPECT_EQ(read_bytes(parent + "/moved/HoF.dat").substr(0, 48),
              record("Pat", bits::fifty) + record("Old", bits::ten));
}

// A group write bit lets another user in only when someone else is in the group: the group a
// user is given alone (named after them, nobody else listed) keeps the folder theirs. The
// superuser plays here, whose own group is "root".
TEST_F(TwoUsers, AFolderOpenOnlyToThePlayersOwnGroupStaysThePlayers) {
    const group* root_group = ::getgrgid(0);
    if (root_group == nullptr || std::string(root_group->gr_name) != "root" ||
        root_group->gr_mem[0] != nullptr) {
        GTEST_SKIP() << "this system's group 0 is not the superuser's alone";
    }
    struct Case {
        const char* label;
        gid_t group;
        bool kept_there;
    };
    for (const Case c :
         {Case{"the player's own group", 0, true}, Case{"a group of two users", family, false}}) {
        SCOPED_TRACE(c.label);
        const std::string game = game_folder("game", 0, c.group, 02775);
        write_bytes(game + "/HoF.dat", table_of("Old", bits::ten));
        EXPECT_EQ(play_a_session(game, data_folder()), c.kept_there ? 0 : 1);
        EXPECT_EQ(read_bytes(game + "/HoF.dat"),
                  c.kept_there ? table_of("Sam", bits::thirty) : table_of("Old", bits::ten));
        EXPECT_EQ(fs::exists(data_folder() + "/HoF.dat"), !c.kept_there);
        fs::remove_all(game);
        fs::remove_all(home() + "/data");
    }
}

}  // namespace
}  // namespace kolpin::test
