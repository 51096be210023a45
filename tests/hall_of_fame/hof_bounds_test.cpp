// What the Hall of Fame never does without a word: read a HoF.dat far larger than a table, or
// let scores another copy kept from the file go at the end unseen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {
namespace {

struct FileState {
    off_t size = 0;
    blkcnt_t blocks = 0;
    struct timespec modified = {};
};

FileState state_of(const std::string& path) {
    struct stat info = {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_size, info.st_blocks, info.st_mtim};
}

// A file of size bytes: the table, then a tail of 'x' up to size, or holes beyond what is
// written (a sparse file).
void make_file(const std::string& path, off_t size, bool sparse) {
    std::string bytes = ten_records("Old", bits::ten);
    if (!sparse) {
        bytes.resize(std::size_t(size), 'x');
    }
    write_bytes(path, bytes);
    if (sparse) {
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
    }
}

TEST(HofBounds, AFileFarLargerThanATableIsTakenAsDamagedAndLeftAsItIs) {
    struct Case {
        const char* label;
        off_t size;
        bool sparse;
        bool refused;
    };
    const off_t bound = off_t(max_table_file_bytes);
    const Case cases[] = {
        {"a tail up to the bound", bound, false, false},
        {"one byte beyond the bound", bound + 1, false, true},
        {"a sparse gibibyte", off_t(1) << 30, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HofWorld world;
        make_file(world.program_file(), c.size, c.sparse);
        const FileState before = state_of(world.program_file());
        world.hall.Open_File();
        world.platform.input_answers.push_back("New");
        world.hall.enter_hof(20.0f);

        const FileState after = state_of(world.program_file());
        if (c.refused) {
            ASSERT_EQ(world.platform.messages.size(), 1u);
            const std::string& text = world.platform.messages[0].text;
            EXPECT_NE(text.find("cannot be read"), std::string::npos) << text;
            EXPECT_NE(text.find("taken as damaged"), std::string::npos) << text;
            EXPECT_EQ(world.hall.hof[1].name, fixed_length(L"No Name")) << "nothing was read";
            EXPECT_EQ(after.size, before.size);
            EXPECT_EQ(after.blocks, before.blocks);
            EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
            EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
            EXPECT_EQ(read_bytes(world.data_file()),
                      record("New", bits::twenty) + ten_records("No Name", bits::zero).substr(24));
        } else {
            EXPECT_TRUE(world.platform.messages.empty());
            const std::string saved = read_bytes(world.program_file());
            EXPECT_EQ(saved.size(), std::size_t(c.size));
            EXPECT_EQ(saved.substr(0, 48), record("New", bits::twenty) + record("Old", bits::ten));
        }
    }
}

// Holds the save lock of folder's HoF.dat as another copy of the game would, until released.
class ForeignHold {
  public:
    explicit ForeignHold(const std::string& folder) {
        fd_ = ::open((folder + "/.HoF.dat.lock").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                     0600);
        EXPECT_GE(fd_, 0);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &whole), 0);
    }
    ~ForeignHold() { release(); }
    ForeignHold(const ForeignHold&) = delete;
    ForeignHold& operator=(const ForeignHold&) = delete;
    void release() {
        if (fd_ >= 0) {
            ::close(fd_);  // the file stays, as after a copy that was killed
            fd_ = -1;
        }
    }

  private:
    int fd_ = -1;
};

// The window closes while another copy still keeps the file: the player is shown which
// scores may be lost; once the other copy has let go, the close saves them without a word.
TEST(HofBounds, ScoresKeptFromABusyFileAreShownAtTheCloseUnlessTheyCanBeSaved) {
    for (const bool still_busy : {true, false}) {
        SCOPED_TRACE(still_busy ? "still busy" : "let go");
        HofWorld world;
        write_bytes(world.program_file(), ten_records("Old", bits::ten));
        world.hall.Open_File();
        ForeignHold hold(world.program.path());
        world.platform.input_answers = {"Pat"};
        world.hall.enter_hof(50.0f);
        ASSERT_EQ(world.platform.messages.size(), 1u) << "the busy file is said";
        if (!still_busy) {
            hold.release();
        }
        world.hall.save_before_closing();

        const std::string saved = read_bytes(world.program_file()).substr(0, 24);
        if (still_busy) {
            ASSERT_EQ(world.platform.messages.size(), 2u);
            const std::string& text = world.platform.messages[1].text;
            EXPECT_NE(text.find("Pat: 50"), std::string::npos) << text;
            EXPECT_NE(text.find("lost"), std::string::npos) << text;
            EXPECT_EQ(saved, record("Old", bits::ten));
        } else {
            EXPECT_EQ(world.platform.messages.size(), 1u);
            EXPECT_EQ(saved, record("Pat", bits::fifty));
        }
    }
}

}  // namespace
}  // namespace kolpin::test
