// Two local users: links one of them plants in a shared game folder, and files the superuser
// replaces.
//
// The tests act as a player and as another user from child processes that take numeric ids
// (no account is needed for them); so they run only where the test runs as the superuser,
// as it does in CI.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/hall_of_fame/two_users.h"

namespace kolpin::test {
namespace {

namespace fs = std::filesystem;

// Where a link in a game folder leads, who placed it, and whether the save may follow it.
struct LinkCase {
    const char* label;
    uid_t folder_owner;
    gid_t folder_group;
    mode_t folder_mode;
    uid_t link_owner;
    const char* target;  // under the player's home; "" for the game folder's own "real.dat"
    bool followed;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.label;
}

class HofTwoUsersLink : public TwoUsers, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HofTwoUsersLink, IsFollowedOnlyWhenNobodyElseCouldHavePlacedIt) {
    const LinkCase& c = GetParam();
    const std::string folder = game_folder("game", c.folder_owner, c.folder_group, c.folder_mode);
    const std::string target = *c.target == '\0' ? folder + "/real.dat" : home() + "/" + c.target;
    const bool target_existed = fs::exists(target) || *c.target == '\0';
    if (*c.target == '\0') {
        write_bytes(target, reset_file());
        own(target, other, 0644);  // placed by the other user
    }
    const std::string before = target_existed ? read_bytes(target) : std::string();
    const std::string link = folder + "/HoF.dat";
    ASSERT_EQ(run_as(c.link_owner,
                     [&] { return ::symlink(target.c_str(), link.c_str()) == 0 ? 0 : errno; }),
              0);

    const int messages = run_as(player, [&] { return play_a_session(folder, data_folder()); });

    EXPECT_EQ(fs::read_symlink(link).string(), target);
    const std::vector<std::string> listing = *c.target == '\0'
                                                 ? std::vector<std::string>{"HoF.dat", "real.dat"}
                                                 : std::vector<std::string>{"HoF.dat"};
    EXPECT_EQ(folder_listing(folder), listing);
    if (c.followed) {
        EXPECT_EQ(messages, 0);
        EXPECT_EQ(read_bytes(target), table_of("Sam", bits::thirty));
        EXPECT_FALSE(fs::exists(data_folder() + "/HoF.dat"));
    } else {
        EXPECT_EQ(messages, 1) << "one message says the link is not followed";
        EXPECT_EQ(fs::exists(target), target_existed);
        if (target_existed) {
            EXPECT_EQ(read_bytes(target), before) << "the file the link names is untouched";
        }
        EXPECT_EQ(read_bytes(data_folder() + "/HoF.dat"), table_of("Sam", bits::thirty));
    }
    EXPECT_EQ(read_bytes(bashrc()), bashrc_bytes);
    EXPECT_EQ(read_bytes(secret()), secret_bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Links, HofTwoUsersLink,
    ::testing::Values(
        // Planted by the other user where the player's game keeps its table.
        LinkCase{"InAStickySharedFolderToTheStartupFile", 0, 0, 01777, other, ".bashrc", false},
        LinkCase{"InAWorldWritableFolderToTheStartupFile", 0, 0, 0777, other, ".bashrc", false},
        LinkCase{"InAFamilyFolderToTheStartupFile", 0, family, 02775, other, ".bashrc", false},
        LinkCase{"InTheOtherUsersFolderToTheStartupFile", other, other, 0755, other, ".bashrc",
                 false},
        LinkCase{"InAStickySharedFolderToAFileNotYetMade", 0, 0, 01777, other, ".bash_profile",
                 false},
        LinkCase{"InTheOtherUsersFolderToAFileNotYetMade", other, other, 0755, other,
                 ".bash_profile", false},
        LinkCase{"InAStickySharedFolderToAPrivateFile", 0, 0, 01777, other, "secret.key", false},
        // The player's own links: followed where nobody else can change them.
        LinkCase{"PlayersOwnInTheirOwnFolder", player, player, 0755, player, "scores/HoF.dat",
                 true},
        // A game folder others may write is never saved into, even through the player's link.
        LinkCase{"PlayersOwnInAStickySharedFolder", 0, 0, 01777, player, "scores/HoF.dat", false},
        LinkCase{"PlayersOwnInAWorldWritableFolder", 0, 0, 0777, player, "scores/HoF.dat", false},
        LinkCase{"PlayersOwnToAFileNotYetMade", player, player, 0755, player, "scores/none.dat",
                 false},
        LinkCase{"PlayersOwnToAFileTheOtherUserPlaced", 0, 0, 01777, player, "", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.label; });

// The player's own link that passes through a folder the other user may write: that user
// could put any file at its end, so the link is not followed.
TEST_F(TwoUsers, AnOwnLinkThroughAFolderAnotherUserMayWriteIsNotFollowed) {
    const std::string game = game_folder("game", player, player, 0755);
    const std::string open = game_folder("open", 0, 0, 0777);
    const std::string target = open + "/scores.dat";
    ASSERT_EQ(run_as(other,
                     [&] {
                         write_bytes(target, table_of("Mallory", bits::one_thousand));
                         return 0;
                     }),
              0);
    ASSERT_EQ(
        run_as(player,
               [&] { return ::symlink(target.c_str(), (game + "/HoF.dat").c_str()) == 0 ? 0 : 1; }),
        0);
    EXPECT_EQ(run_as(player, [&] { return play_a_session(game, data_folder()); }), 1);
    EXPECT_EQ(read_bytes(target), table_of("Mallory", bits::one_thousand));
    EXPECT_EQ(read_bytes(data_folder() + "/HoF.dat"), table_of("Sam", bits::thirty));
}

// The other user swaps the shared table for a link to a private file of the player's while the
// player's game runs: the save neither writes the private file nor copies it anywhere.
TEST_F(TwoUsers, ALinkSwappedInDuringAGameIsNotFollowed) {
    const std::string shared = game_folder("shared", 0, 0, 0777);
    const std::string table = shared + "/HoF.dat";
    write_bytes(table, table_of("Old", bits::ten));
    own(table, player, 0644);
    int loaded[2];
    int go[2];
    ASSERT_EQ(::pipe(loaded), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t game = ::fork();
    if (game == 0) {
        int status = 100;
        if (::setgroups(0, nullptr) == 0 && ::setresgid(player, player, player) == 0 &&
            ::setresuid(player, player, player) == 0) {
            FakePlatform platform;
            platform.program_dir = shared;
            platform.data_dir = data_folder();
            HallOfFame hall(platform);
            hall.Open_File();
            char c = 'l';
            char answer = 0;
            if (::write(loaded[1], &c, 1) == 1 && ::read(go[0], &answer, 1) == 1) {
                platform.input_answers = {"Pat"};
                hall.enter_hof(50.0f);
                status = int(platform.messages.size());
            }
        }
        ::_exit(status);
    }
    char c = 0;
    ASSERT_EQ(::read(loaded[0], &c, 1), 1);
    EXPECT_EQ(run_as(other,
                     [&] {
                         return ::unlink(table.c_str()) == 0 &&
                                        ::symlink(secret().c_str(), table.c_str()) == 0
                                    ? 0
                                    : 1;
                     }),
              0);
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    for (const int fd : {loaded[0], loaded[1], go[0], go[1]}) {
        ::close(fd);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "one message says the link is not followed";

    EXPECT_EQ(read_bytes(secret()), secret_bytes);
    EXPECT_EQ(fs::read_symlink(table).string(), secret());
    EXPECT_EQ(folder_listing(shared), std::vector<std::string>{"HoF.dat"});
    const std::string saved = read_bytes(data_folder() + "/HoF.dat");
    EXPECT_EQ(saved.substr(0, 48), record("Pat", bits::fifty) + record("Old", bits::ten));
    EXPECT_EQ(saved.find("private key"), std::string::npos);
}

// The save lock cannot be taken by a user who may only read the table: the old lock on the
// folder could be, and held every save of the player's up.
TEST_F(TwoUsers, AUserWhoMayOnlyReadTheTableCannotHoldTheSavesUp) {
    const std::string game = game_folder("game", player, player, 0755);
    const std::string table = game + "/HoF.dat";
    write_bytes(table, table_of("Old", bits::ten));
    own(table, player, 0644);
    int holding[2];
    ASSERT_EQ(::pipe(holding), 0);
    const pid_t stall = ::fork();
    if (stall == 0) {
        if (::setgroups(0, nullptr) == 0 && ::setresgid(other, other, other) == 0 &&
            ::setresuid(other, other, other) == 0) {
            // Whatever a reader can take: the folder, the table, the lock's file if it is there.
            for (const std::string& path : {game, table, game + "/.HoF.dat.lock"}) {
                const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) {
                    ::flock(fd, LOCK_EX | LOCK_NB);
                    struct flock whole = {};
                    whole.l_type = F_RDLCK;
                    ::fcntl(fd, F_OFD_SETLK, &whole);
                }
            }
            char c = 'h';
            if (::write(holding[1], &c, 1) == 1) {
                ::pause();
            }
        }
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(holding[0], &c, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    const int result = run_as(player, [&] {
        FakePlatform platform;
        platform.program_dir = game;
        platform.data_dir = data_folder();
        HallOfFame hall(platform);
        hall.Open_File();
        platform.input_answers = {"Pat"};
        hall.enter_hof(50.0f);
        return int(platform.messages.size() + 10 * (platform.pumps != 0));
    });
    const auto took = std::chrono::steady_clock::now() - start;
    ::kill(stall, SIGKILL);
    ::waitpid(stall, nullptr, 0);
    ::close(holding[0]);
    ::close(holding[1]);
    EXPECT_EQ(result, 0) << "saved at once, without a wait or a message";
    EXPECT_LT(took, std::chrono::seconds(2)) << "the save waited for the other user";
    EXPECT_EQ(read_bytes(table).substr(0, 48),
              record("Pat", bits::fifty) + record("Old", bits::ten));
}

// The superuser replacing a user's file (in a folder of the superuser's: one of a user's own is
// that user's to change) gives it back to its owner without the set-user and set-group bits,
// as the system would on a change of owner.
TEST_F(TwoUsers, TheSuperuserReplacingAFileKeepsItsOwnerButNotItsSetUserOrSetGroupBit) {
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c :
         {Case{06755, 0755}, Case{04640, 0640}, Case{02664, 0664}, Case{0640, 0640}}) {
        SCOPED_TRACE(c.before);
        const std::string game = game_folder("game", 0, 0, 0755);
        const std::string table = game + "/HoF.dat";
        write_bytes(table, table_of("Old", bits::ten));
        own(table, player, c.before);
        ASSERT_EQ(::chown(table.c_str(), player, player), 0);
        ASSERT_EQ(::chmod(table.c_str(), c.before), 0);  // chown drops the bits: set again

        FakePlatform platform;
        platform.program_dir = game;
        platform.data_dir = data_folder();
        HallOfFame hall(platform);
        hall.Open_File();
        platform.input_answers = {"Root"};
        hall.enter_hof(50.0f);

        struct stat info = {};
        ASSERT_EQ(::stat(table.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.after);
        EXPECT_EQ(info.st_uid, player);
        EXPECT_EQ(info.st_gid, gid_t(player));
        EXPECT_EQ(read_bytes(table).substr(0, 24), record("Root", bits::fifty));
        fs::remove_all(game);
    }
}

}  // namespace
}  // namespace kolpin::test
