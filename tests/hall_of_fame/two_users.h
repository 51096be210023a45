// Two local users for the Hall of Fame tests: numeric ids acted as from child processes, and a
// root-owned base folder with the player's home in it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {

namespace fs = std::filesystem;

constexpr uid_t player = 61001;
constexpr uid_t other = 61002;
constexpr gid_t family = 61100;  // a group both belong to

// Runs body in a child process as user (its own group, and the family group besides) and
// gives body's result, or -1 when the child did not end by itself.
inline int run_as(uid_t user, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 100;
        const gid_t groups[] = {family};
        if (::setgroups(1, groups) == 0 && ::setresgid(user, user, user) == 0 &&
            ::setresuid(user, user, user) == 0) {
            try {
                status = body();
            } catch (...) {
                status = 101;
            }
        }
        ::_exit(status);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

inline void own(const std::string& path, uid_t user, mode_t mode) {
    ASSERT_EQ(::lchown(path.c_str(), user, user), 0) << path;
    if (!fs::is_symlink(path)) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }
}

inline std::string table_of(const std::string& name, uint32_t score_bits) {
    std::string bytes = record(name, score_bits);
    for (int i = 1; i < 10; ++i) {
        bytes += no_name_record();
    }
    return bytes;
}

// What every player run below does to the table it finds: a game entered, a reset, a game.
// Its result is the number of messages the player was shown.
inline int play_a_session(const std::string& program_folder, const std::string& data_folder) {
    FakePlatform platform;
    platform.program_dir = program_folder;
    platform.data_dir = data_folder;
    HallOfFame hall(platform);
    hall.Open_File();
    platform.input_answers = {"Pat", "Sam"};
    hall.enter_hof(50.0f);
    platform.message_answers.push_back(MessageAnswer::Yes);
    hall.Stage_Lbl_DblClick();
    hall.enter_hof(30.0f);
    int messages = 0;
    for (const FakePlatform::Message& message : platform.messages) {
        messages += message.title.empty();  // not the reset's own question
    }
    return messages;
}

// A root-owned folder the two users can pass through, with the player's home in it.
class TwoUsers : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "acting as two users takes the superuser";
        }
        ASSERT_EQ(::chmod(base.path().c_str(), 0755), 0);
        fs::create_directories(home() + "/scores");
        write_bytes(bashrc(), bashrc_bytes);
        write_bytes(secret(), secret_bytes);
        write_bytes(home() + "/scores/HoF.dat", reset_file());
        own(home() + "/scores/HoF.dat", player, 0644);
        own(home(), player, 0700);
        own(home() + "/scores", player, 0755);
        own(bashrc(), player, 0644);
        own(secret(), player, 0600);
    }

    // A game folder of the kind given: mode and owner, in the base folder.
    std::string game_folder(const std::string& name, uid_t owner, gid_t group, mode_t mode) {
        const std::string folder = base.path() + "/" + name;
        fs::create_directory(folder);
        EXPECT_EQ(::chown(folder.c_str(), owner, group), 0);
        EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
        return folder;
    }
    std::string home() const { return base.path() + "/home"; }
    std::string bashrc() const { return home() + "/.bashrc"; }
    std::string secret() const { return home() + "/secret.key"; }
    std::string data_folder() const { return home() + "/data/kolpin"; }

    TempFolder base;
    const std::string bashrc_bytes = std::string(300, '#') + "\nalias ls='ls -F'\n";
    const std::string secret_bytes = "private key bytes " + std::string(400, 'k');
};

}  // namespace kolpin::test
