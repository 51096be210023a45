// Saves from other processes: two copies saving into one folder, and saves killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {
namespace {

uint32_t bits_of(float score) {
    uint32_t bits = 0;
    std::memcpy(&bits, &score, sizeof bits);
    return bits;
}

// The name a child process enters for its score: "P" and the score. Built by appending, since
// g++ 12 gives a false -Wrestrict warning for a literal + std::string temporary.
std::string name_for(int score) {
    std::string name = "P";
    name += std::to_string(score);
    return name;
}

// A child process that runs body and ends with _exit, never returning into the test.
template <typename Body>
pid_t fork_child(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 1;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    return pid;
}

void write_byte(int fd) {
    const char c = 'x';
    while (::write(fd, &c, 1) != 1 && errno == EINTR) {
    }
}

bool read_byte(int fd) {
    char c = 0;
    ssize_t n = 0;
    do {
        n = ::read(fd, &c, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

// Two copies of the game start from one folder, both load the table before either saves,
// then each enters five games. Every one of the ten entries is kept.
TEST(HofProcesses, TwoCopiesSavingIntoOneFolderBothKeepTheirEntries) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        TempFolder program;
        TempFolder home;
        int loaded[2][2];
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < 2; ++copy) {
            ASSERT_EQ(::pipe(loaded[copy]), 0);
            children.push_back(fork_child([&, copy] {
                FakePlatform platform;
                platform.program_dir = program.path();
                platform.data_dir = home.path() + "/data";
                HallOfFame hall(platform);
                hall.Open_File();
                write_byte(loaded[copy][1]);
                if (!read_byte(go[0])) {
                    return 2;
                }
                for (int game = 0; game < 5; ++game) {
                    // Copy 0 scores 11, 13, .. 19; copy 1 scores 12, 14, .. 20.
                    const int score = 11 + copy + 2 * game;
                    platform.input_answers.push_back(name_for(score));
                    hall.enter_hof(float(score));
                }
                for (const auto& message : platform.messages) {
                    std::fprintf(stderr, "copy %d was told: %s\n", copy, message.text.c_str());
                }
                return platform.messages.empty() ? 0 : 3;
            }));
        }
        for (int copy = 0; copy < 2; ++copy) {
            ASSERT_TRUE(read_byte(loaded[copy][0]));
        }
        write_byte(go[1]);
        write_byte(go[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        for (int copy = 0; copy < 2; ++copy) {
            ::close(loaded[copy][0]);
            ::close(loaded[copy][1]);
        }
        ::close(go[0]);
        ::close(go[1]);

        std::string expected;
        for (int score = 20; score >= 11; --score) {
            expected += record(name_for(score), bits_of(float(score)));
        }
        EXPECT_EQ(read_bytes(program.path() + "/HoF.dat"), expected);
        EXPECT_EQ(folder_listing(program.path()), std::vector<std::string>{"HoF.dat"});
    }
}

// Two tables over one file: each save starts from the file as it is then, and the table
// shown afterwards is the merged one. A reset still erases everything.
TEST(HofProcesses, ASaveMergesWhatAnotherCopySavedAndShowsTheMergedTable) {
    HofWorld first;
    FakePlatform platform;
    platform.program_dir = first.platform.program_dir;
    platform.data_dir = first.platform.data_dir;
    HallOfFame second(platform);
    first.hall.Open_File();
    second.Open_File();

    first.platform.input_answers = {"First"};
    first.hall.enter_hof(30.0f);
    platform.input_answers = {"Second"};
    second.enter_hof(20.0f);
    EXPECT_EQ(second.hof[0].name, fixed_length(L"First"));
    EXPECT_EQ(second.hof[1].name, fixed_length(L"Second"));
    EXPECT_EQ(read_bytes(first.program_file()).substr(0, 48),
              record("First", bits::thirty) + record("Second", bits::twenty));

    // A score that the other copy's entries have pushed out of the file's table is not
    // entered there, even though it passed the test against the table this copy showed.
    for (int i = 0; i < 10; ++i) {
        second.hof[i] = {fixed_length(L"Big"), 100.0f};
    }
    second.save_file();
    first.platform.input_answers = {"Late"};
    first.hall.enter_hof(40.0f);
    EXPECT_EQ(read_bytes(first.program_file()), [] {
        std::string bytes;
        for (int i = 0; i < 10; ++i) {
            bytes += record("Big", 0x42C80000);
        }
        return bytes;
    }());
    EXPECT_EQ(first.hall.hof[9].name, fixed_length(L"Big"));

    first.hall.Stage_Lbl_DblClick();
    EXPECT_EQ(read_bytes(first.program_file()), reset_file());
}

// A copy of the game that stops (SIGSTOP) the first time it reads the file with an entry to
// save, that is while it holds the save lock.
class StoppingFiles : public PosixFileLayer {
  public:
    int stopped_pipe = -1;
    bool stop_at_next_read = false;

    int read_file(const FilePlace& place, std::string& bytes, FileId& id) override {
        if (stop_at_next_read) {
            stop_at_next_read = false;
            write_byte(stopped_pipe);
            ::raise(SIGSTOP);
        }
        return PosixFileLayer::read_file(place, bytes, id);
    }
};

// One copy is stopped in the middle of its save. The other copy's saves keep serving the
// window's events while they wait, give up in bounded time with one message and keep the
// entries; once the first copy goes on, the other copy's next save, or its end, puts them in
// the file beside the first copy's.
TEST(HofProcesses, ACopyStoppedWhileSavingHoldsNeitherTheOtherWindowNorItsEntries) {
    for (const bool at_the_end : {false, true}) {
        SCOPED_TRACE(at_the_end ? "saved as the program ends" : "saved with the next entry");
        TempFolder program;
        TempFolder home;
        int stopped[2];
        ASSERT_EQ(::pipe(stopped), 0);
        const pid_t first = fork_child([&] {
            // A process group of its own, so that it is never an orphaned group's stopped
            // member, which the kernel wakes with SIGHUP and SIGCONT when another member ends
            // (as when the shell that started the tests has gone).
            ::setpgid(0, 0);
            FakePlatform platform;
            platform.program_dir = program.path();
            platform.data_dir = home.path() + "/data";
            StoppingFiles files;
            files.stopped_pipe = stopped[1];
            HallOfFame hall(platform, files);
            hall.Open_File();
            files.stop_at_next_read = true;
            platform.input_answers.push_back("First");
            hall.enter_hof(40.0f);
            return platform.messages.empty() ? 0 : 3;
        });
        ASSERT_TRUE(read_byte(stopped[0]));
        int status = 0;
        ASSERT_EQ(::waitpid(first, &status, WUNTRACED), first);
        ASSERT_TRUE(WIFSTOPPED(status));

        using clock = std::chrono::steady_clock;
        clock::duration waited{};
        clock::duration longest_unserved{};
        int64_t pumps_in_wait = 0;
        {
            FakePlatform platform;
            platform.program_dir = program.path();
            platform.data_dir = home.path() + "/data";
            HallOfFame hall(platform);
            hall.Open_File();
            auto last_served = clock::now();
            platform.on_pump = [&] {
                const auto now = clock::now();
                longest_unserved = std::max(longest_unserved, now - last_served);
                last_served = now;
            };
            platform.input_answers = {"Second", "Third", "Fourth"};
            const auto start = clock::now();
            last_served = start;
            hall.enter_hof(30.0f);
            waited = clock::now() - start;
            longest_unserved = std::max(longest_unserved, clock::now() - last_served);
            pumps_in_wait = platform.pumps;
            hall.enter_hof(20.0f);  // still held: kept as well, and not said again

            EXPECT_GT(pumps_in_wait, 0);
            EXPECT_LT(longest_unserved, std::chrono::milliseconds(500))
                << "the window went unserved while the save waited";
            EXPECT_LT(waited, std::chrono::seconds(8)) << "the wait is bounded";
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_NE(platform.messages[0].text.find("another copy"), std::string::npos);
            EXPECT_EQ(hall.hof[0].name, fixed_length(L"Second"));
            EXPECT_EQ(hall.hof[1].name, fixed_length(L"Third"));
            EXPECT_TRUE(read_bytes(program.path() + "/HoF.dat").empty())
                << "nothing saved meanwhile";

            ASSERT_EQ(::kill(first, SIGCONT), 0);
            ASSERT_EQ(::waitpid(first, &status, 0), first);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(read_bytes(program.path() + "/HoF.dat").substr(0, 24),
                      record("First", bits::forty));
            if (!at_the_end) {
                hall.enter_hof(10.0f);
                EXPECT_EQ(platform.messages.size(), 1u);
            }
        }
        ::close(stopped[0]);
        ::close(stopped[1]);
        std::string expected = record("First", bits::forty) + record("Second", bits::thirty) +
                               record("Third", bits::twenty);
        if (!at_the_end) {
            expected += record("Fourth", bits::ten);
        }
        EXPECT_EQ(read_bytes(program.path() + "/HoF.dat").substr(0, expected.size()), expected);
        EXPECT_EQ(folder_listing(program.path()), std::vector<std::string>{"HoF.dat"});
        std::cout << "[ figures  ] a save waited "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
                  << " ms for a stopped copy, serving events every "
                  << std::chrono::duration_cast<std::chrono::microseconds>(waited).count() /
                         std::max<int64_t>(pumps_in_wait, 1)
                  << " us on average, "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(longest_unserved).count()
                  << " ms at the longest\n";
    }
}

// The lock's file is private to the saver, whatever the table's mode and the umask (nobody
// else can open it, so nobody else can hold the saves up), and is gone once the save lets it go.
TEST(HofProcesses, TheLockFileIsPrivateAndGoesWithTheSave) {
    TempFolder program;
    TempFolder home;
    const std::string file = program.path() + "/HoF.dat";
    write_bytes(file, reset_file());
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const mode_t saved_umask = ::umask(0);
    struct ModeWatch : PosixFileLayer {
        std::string lock_path;
        int lock_mode = -1;
        int read_file(const FilePlace& place, std::string& bytes, FileId& id) override {
            struct stat info = {};
            if (::stat(lock_path.c_str(), &info) == 0) {
                lock_mode = int(info.st_mode & 07777);
            }
            return PosixFileLayer::read_file(place, bytes, id);
        }
    } files;
    files.lock_path = program.path() + "/.HoF.dat.lock";
    FakePlatform platform;
    platform.program_dir = program.path();
    platform.data_dir = home.path() + "/data";
    HallOfFame hall(platform, files);
    hall.Open_File();
    EXPECT_EQ(files.lock_mode, -1) << "a load takes no lock";
    platform.input_answers.push_back("Moded");
    hall.enter_hof(10.0f);
    ::umask(saved_umask);
    EXPECT_EQ(files.lock_mode, 0600);
    EXPECT_EQ(folder_listing(program.path()), std::vector<std::string>{"HoF.dat"});
}

// The table after n games of scores 1, 2, .. n, each entered as "P<score>", into a file of
// ten "No Name" entries followed by tail.
std::string table_after(int n, const std::string& tail) {
    std::string bytes;
    for (int i = 0; i < 10; ++i) {
        const int score = n - i;
        bytes += score > 0 ? record(name_for(score), bits_of(float(score))) : no_name_record();
    }
    return bytes + tail;
}

// A process that saves game after game is killed at random moments. Each time HoF.dat holds
// exactly the table before or after one game, never a mixture; a temporary file or the lock's
// file can only be one of the killed process, and the next save removes it.
TEST(HofProcesses, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewTableAndNoTemporaryFile) {
    TempFolder program;
    TempFolder home;
    const std::string file = program.path() + "/HoF.dat";
    const std::string tail = "kept past the tenth record";
    write_bytes(file, reset_file() + tail);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delay_us(0, 4000);

    int games = 0;
    int kills_with_leftovers = 0;
    std::set<std::string> leftovers;  // temporary files of the process killed last
    for (int trial = 0; trial < 300; ++trial) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = fork_child([&] {
            FakePlatform platform;
            platform.program_dir = program.path();
            platform.data_dir = home.path() + "/data";
            HallOfFame hall(platform);
            hall.Open_File();
            write_byte(ready[1]);
            for (;;) {
                const int score = int(hall.hof[0].score) + 1;
                platform.input_answers.push_back(name_for(score));
                hall.enter_hof(float(score));
                if (!platform.messages.empty()) {
                    return 4;
                }
            }
        });
        ASSERT_TRUE(read_byte(ready[0]));
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(ready[0]);
        ::close(ready[1]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;

        const std::string saved = read_bytes(file);
        ASSERT_EQ(saved.size(), 240u + tail.size()) << "trial " << trial;
        float first_score = 0.0f;
        std::memcpy(&first_score, saved.data() + 20, sizeof first_score);
        const int now = int(first_score);
        ASSERT_EQ(saved, table_after(now, tail)) << "trial " << trial;
        ASSERT_GE(now, games);

        std::set<std::string> others;
        for (const std::string& name : folder_listing(program.path())) {
            if (name != "HoF.dat") {
                others.insert(name);
            }
        }
        for (const std::string& name : others) {
            // A file of a process killed before may stay only while no save came after it.
            // The save lock's file has no process in its name: whoever saves next takes
            // the lock on it and removes it.
            const bool earlier = now == games && leftovers.count(name) != 0;
            const bool lock_file = name == ".HoF.dat.lock";
            EXPECT_TRUE(earlier || lock_file ||
                        name.find(std::to_string(child)) != std::string::npos)
                << name << " is neither a temporary file of the killed process " << child
                << " nor one the next save has not yet had the chance to remove";
        }
        kills_with_leftovers += !others.empty();
        leftovers = others;
        games = now;
    }
    EXPECT_GT(games, 0) << "no kill came after a save";

    // One more save, in this process, clears whatever the last kill left.
    FakePlatform platform;
    platform.program_dir = program.path();
    platform.data_dir = home.path() + "/data";
    HallOfFame hall(platform);
    hall.Open_File();
    platform.input_answers.push_back(name_for(games + 1));
    hall.enter_hof(float(games + 1));
    EXPECT_EQ(read_bytes(file), table_after(games + 1, tail));
    EXPECT_EQ(folder_listing(program.path()), std::vector<std::string>{"HoF.dat"});
    std::cout << "[ figures  ] " << games << " games saved over 300 kills, " << kills_with_leftovers
              << " kills left a temporary or lock file for the next save to remove\n";
}

}  // namespace
}  // namespace kolpin::test
