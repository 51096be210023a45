// The kept game's file in the data folder: saved whole, taken once, and every file that cannot
// be used (cut short, of a newer version, a link, a folder, far too large) set aside.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "kept_game/kept_game_file.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

namespace fs = std::filesystem;

// The smallest game these tests can save and take back. Stage, picture set and fall delay are set
// because a zero in any of them is refused as damaged when the file is read, and a test that needs
// a sound file would then fail for the wrong reason. Fields not set here keep the defaults of
// KeptGame.
KeptGame some_game() {
    KeptGame game;
    // The reference keeps each column an array. Taken by value it would decay to a pointer, and
    // std::begin and std::end would not compile.
    for (auto& column : game.state.area) {
        std::fill(std::begin(column), std::end(column), empty_cell);
    }
    game.state.stage = 3;
    game.state.bgm_no = 3;
    game.state.pic_no = 2;
    game.state.score = 990.0f;
    game.state.block_x = 150;
    // One cell above the top of the board, as cells are 30 apart: a negative position has to
    // survive the file too.
    game.state.block_y = -30;
    game.state.fall_delay = 80.0f;
    game.state.key_delay = 8.0f;
    game.state.area[4][14] = 2;
    game.random = {11, 22};
    return game;
}

// Binary mode keeps the bytes as they are, so the result can be compared with an encoded game. A
// file that cannot be opened gives an empty string, not an error.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed when the statement ends, and the next
// call sees the whole file. It makes no folders: the folder has to exist already.
void write_all(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Members are built in the order written, each path from the one before, so temp has to stay first
// and data ahead of file and aside. The paths are only names: neither share nor kolpin exists
// until a save or a test makes them.
class KeptGameFile : public ::testing::Test {
  protected:
    TempFolder temp;
    fs::path data = fs::path(temp.path()) / "share" / "kolpin";
    fs::path file = data / kept_game_file_name;
    fs::path aside = data / set_aside_file_name;
    PosixFileLayer files;
};

TEST_F(KeptGameFile, SavedGameIsTakenOnceAndTheFileGoes) {
    ASSERT_EQ(save_kept_game(files, data.string(), some_game()), 0) << "the folder is made";
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(read_all(file), encode_kept_game(some_game()));
    // The names are checked rather than counted, so a leftover is reported by its name.
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename(), kept_game_file_name) << "no temporary file is left";
    }

    const TakenGame taken = take_kept_game(files, data.string());
    ASSERT_EQ(taken.outcome, TakenGame::Outcome::taken);
    EXPECT_EQ(taken.game.state.score, 990.0f);
    EXPECT_EQ(taken.game.state.area[4][14], 2);
    EXPECT_EQ(taken.game.random, (RandomState{11, 22}));
    EXPECT_FALSE(fs::exists(file));
    // Taking removed the file, so a second start finds no game and the same game cannot be played
    // on twice.
    EXPECT_EQ(take_kept_game(files, data.string()).outcome, TakenGame::Outcome::none);
}

// A first start, with no folder at all, is an ordinary outcome and not an error. Dropping a game
// that is not there also succeeds with 0.
TEST_F(KeptGameFile, NoFolderAndNoFileAreNoKeptGame) {
    EXPECT_EQ(take_kept_game(files, data.string()).outcome, TakenGame::Outcome::none);
    fs::create_directories(data);
    EXPECT_EQ(take_kept_game(files, data.string()).outcome, TakenGame::Outcome::none);
    EXPECT_EQ(drop_kept_game(files, data.string()), 0);
}

TEST_F(KeptGameFile, ASecondSaveReplacesTheFirstWhole) {
    ASSERT_EQ(save_kept_game(files, data.string(), some_game()), 0);
    KeptGame later = some_game();
    later.state.score = 2000.0f;
    ASSERT_EQ(save_kept_game(files, data.string(), later), 0);
    EXPECT_EQ(read_all(file), encode_kept_game(later));
}

// A rename that fails leaves the kept file as it was and no temporary file beside it.
TEST_F(KeptGameFile, AFailedSaveLeavesTheEarlierFileWhole) {
    ASSERT_EQ(save_kept_game(files, data.string(), some_game()), 0);
    struct FailingRename : PosixFileLayer {
        // Only the rename is replaced. The other file operations are the real ones, so the save
        // does its earlier work on disk before it meets the error, and it has to clean up after
        // itself.
        int rename_file(const FilePlace&, const std::string&) override { return EIO; }
    } failing;
    KeptGame later = some_game();
    later.state.score = 2000.0f;
    // The caller gets the error number of the failed step itself.
    EXPECT_EQ(save_kept_game(failing, data.string(), later), EIO);
    EXPECT_EQ(read_all(file), encode_kept_game(some_game()));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

// One way to spoil the kept file, and what taking it must report. Bad contents are told by problem
// with error 0; a thing that is not a regular file is told by error with problem none.
struct BadFile {
    const char* name;
    // Puts the bad thing at the kept file's place.
    std::function<void(const fs::path& file, const fs::path& folder)> plant;
    KeptGameProblem problem;
    int error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// A failure then prints the case's name.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

// KeptGameFile is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class KeptGameBadFile : public KeptGameFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(KeptGameBadFile, IsSetAsideOnceAndTheNextStartIsClean) {
    fs::create_directories(data);
    GetParam().plant(file, data);
    const TakenGame taken = take_kept_game(files, data.string());
    EXPECT_EQ(taken.outcome, TakenGame::Outcome::set_aside);
    EXPECT_EQ(taken.problem, GetParam().problem);
    EXPECT_EQ(taken.error, GetParam().error);
    EXPECT_TRUE(taken.moved);
    // symlink_status looks at the link itself. Plain exists follows it, so a dangling link would
    // count as absent: this check would pass with the link still in place, and the next one would
    // fail after a correct move.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "nothing left at the kept file's place";
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "what was there is kept for a look";
    EXPECT_EQ(take_kept_game(files, data.string()).outcome, TakenGame::Outcome::none)
        << "the next start meets it no more";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptGameBadFile,
    ::testing::Values(
        BadFile{"truncated",
                [](const fs::path& f, const fs::path&) {
                    // The cut falls inside the state block: 24 bytes of header, 8 of tag and
                    // length, then 68 of its 360 bytes.
                    write_all(f, encode_kept_game(some_game()).substr(0, 100));
                },
                KeptGameProblem::truncated, 0},
        BadFile{"wrong_version",
                [](const fs::path& f, const fs::path&) {
                    std::string bytes = encode_kept_game(some_game());
                    // Byte 8 is the low byte of the version, so this file claims version 7 where
                    // the current one is 1.
                    bytes[8] = 7;
                    write_all(f, bytes);
                },
                KeptGameProblem::newer_format, 0},
        BadFile{"foreign",
                [](const fs::path& f, const fs::path&) { write_all(f, std::string(240, 'A')); },
                KeptGameProblem::foreign, 0},
        // Even a link to a sound kept game of the player's own: the game never wrote one.
        BadFile{"a_link",
                [](const fs::path& f, const fs::path& folder) {
                    write_all(folder / "elsewhere", encode_kept_game(some_game()));
                    fs::create_symlink(folder / "elsewhere", f);
                },
                KeptGameProblem::none, link_not_followed},
        BadFile{"a_dangling_link",
                [](const fs::path& f, const fs::path& folder) {
                    fs::create_symlink(folder / "nothing", f);
                },
                KeptGameProblem::none, link_not_followed},
        // A pipe of that name must not hold the start waiting for a writer.
        BadFile{"a_pipe",
                [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
                KeptGameProblem::none, EINVAL},
        BadFile{"a_folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); },
                KeptGameProblem::none, EISDIR},
        BadFile{"oversized",
                [](const fs::path& f, const fs::path&) {
                    // Sparse: far too large, and never read.
                    write_all(f, encode_kept_game(some_game()));
                    // The file still begins with a sound game; its size alone gives it away.
                    fs::resize_file(f, 1u << 30);
                },
                KeptGameProblem::oversized, 0}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(KeptGameFile, ALinkIsMovedAsideAndWhatItNamesIsLeftAlone) {
    fs::create_directories(data);
    const std::string bytes = encode_kept_game(some_game());
    write_all(data / "elsewhere", bytes);
    fs::create_symlink(data / "elsewhere", file);
    take_kept_game(files, data.string());
    // The link itself was moved, not a copy of the file it names.
    EXPECT_TRUE(fs::is_symlink(aside));
    EXPECT_EQ(read_all(data / "elsewhere"), bytes);
}

TEST_F(KeptGameFile, ANewGameDropsTheKeptOne) {
    ASSERT_EQ(save_kept_game(files, data.string(), some_game()), 0);
    EXPECT_EQ(drop_kept_game(files, data.string()), 0);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace kolpin::test
