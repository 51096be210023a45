// Where HoF.dat lives and what a save does when a folder or a file fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {
namespace {

// These tests run a HallOfFame inside a HofWorld, whose file layer fails on the folders, files or
// renames it is told to and whose platform answers name prompts from a queue and collects
// messages. The usual path is to plant files, load with Open_File, save through enter_hof, then
// compare bytes on disk, the table in memory and the message count. Order matters: a fault set
// before Open_File can change the load, while one set after it touches only the save. Messages
// pile up over a test, so an unchanged count means the later step was silent.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(HofSave, AFailedRenameLeavesTheOldFileIntactAndNoTemporaryFileBehind) {
    HofWorld world;
    const std::string old = ten_records("Old", bits::fifty);
    write_bytes(world.program_file(), old);
    world.hall.Open_File();
    // Set after Open_File, so the load succeeds and the save breaks only when its finished
    // temporary file should replace HoF.dat.
    world.files.fail_rename = true;

    world.platform.input_answers.push_back("New");
    world.hall.enter_hof(60.0f);

    ASSERT_FALSE(world.files.temp_files.empty());  // the failure came after a temp write
    EXPECT_EQ(read_bytes(world.program_file()), old);
    EXPECT_EQ(folder_listing(world.program.path()), std::vector<std::string>{"HoF.dat"});
    EXPECT_TRUE(folder_listing(world.home.path() + "/data/kolpin").empty());
    // Walking the recorded paths covers a leftover in either folder, whatever its name.
    for (const std::string& temp : world.files.temp_files) {
        EXPECT_FALSE(std::filesystem::exists(temp)) << temp;
    }
    // Neither folder could take the file: said once, and the table goes on in memory.
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_TRUE(contains(world.platform.messages[0].text, std::strerror(EIO)));
    // 60 beats the 50 in all ten old rows, so the new entry still tops the table in memory
    // although no file holds it.
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"New"));
}

TEST(HofPlace, AnUnwritableProgramFolderSendsTheFileToTheDataFolder) {
    HofWorld world;
    world.files.unwritable_folders = {world.program.path()};
    world.hall.Open_File();
    world.platform.input_answers.push_back("Ann");
    world.hall.enter_hof(50.0f);

    EXPECT_TRUE(world.platform.messages.empty());
    EXPECT_TRUE(folder_listing(world.program.path()).empty());
    const std::string saved = read_bytes(world.data_file());
    // Ten records of 24 bytes, each a 20-byte name and a 4-byte float score, make 240.
    ASSERT_EQ(saved.size(), 240u);
    EXPECT_EQ(saved.substr(0, 24), record("Ann", bits::fifty));
    EXPECT_EQ(world.hall.save_folder(), world.platform.data_dir);
}

TEST(HofPlace, AnInstalledGameStartsFromTheProgramFoldersFileUntilItHasItsOwn) {
    HofWorld world;
    // Only writing is refused here; the shipped file stays readable, so the table is loaded from
    // one folder and saved to the other.
    world.files.unwritable_folders = {world.program.path()};
    const std::string shipped = ten_records("Shipped", bits::forty);
    write_bytes(world.program_file(), shipped);

    world.hall.Open_File();
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Shipped"));
    world.platform.input_answers.push_back("Mine");
    // 45 goes above the shipped rows of 40, which each move down one, and the tenth drops out.
    world.hall.enter_hof(45.0f);
    EXPECT_EQ(read_bytes(world.program_file()), shipped);
    EXPECT_EQ(read_bytes(world.data_file()).substr(0, 24), record("Mine", bits::forty_five));

    // The next run reads its own copy, not the shipped one.
    NextRun next(world);
    // A fresh table over the same folders, so the rows it shows must come from disk and not from
    // the first run's memory.
    next.hall.Open_File();
    EXPECT_EQ(next.hall.hof[0].name, fixed_length(L"Mine"));
    EXPECT_EQ(next.hall.hof[1].name, fixed_length(L"Shipped"));
    EXPECT_TRUE(next.platform.messages.empty());

    // Once it has its own copy, the shipped file need not even be readable.
    world.files.unreadable_files = {world.program_file()};
    NextRun third(world);
    third.hall.Open_File();
    EXPECT_EQ(third.hall.hof[0].name, fixed_length(L"Mine"));
    EXPECT_TRUE(third.platform.messages.empty());
}

// An installed game's program folder is its install tree: even where it can be written (a
// game run as root), its HoF.dat is neither read nor written there.
TEST(HofPlace, AnInstalledGameKeepsItsTableInTheDataFolderEvenWhenItsTreeIsWritable) {
    HofWorld world;
    world.platform.installed_game = true;
    const std::string stray = ten_records("Stray", bits::forty);
    write_bytes(world.program_file(), stray);

    world.hall.Open_File();
    // "No Name" is what an empty row shows, so the stray file's rows were not loaded.
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"No Name"));
    world.platform.input_answers.push_back("Root");
    world.hall.enter_hof(45.0f);

    EXPECT_EQ(read_bytes(world.program_file()), stray);
    EXPECT_EQ(folder_listing(world.program.path()), std::vector<std::string>{"HoF.dat"});
    EXPECT_EQ(read_bytes(world.data_file()).substr(0, 24), record("Root", bits::forty_five));
    EXPECT_EQ(world.hall.save_folder(), world.platform.data_dir);
    EXPECT_TRUE(world.platform.messages.empty());
}

TEST(HofPlace, AProgramFolderWithoutAFileTakesOverTheDataFoldersCopy) {
    HofWorld world;
    // No save has run yet to create the data folder, so the test makes it before planting a file
    // there.
    std::filesystem::create_directories(world.home.path() + "/data/kolpin");
    const std::string kept = ten_records("Kept", bits::thirty);
    write_bytes(world.data_file(), kept);

    world.hall.Open_File();
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Kept"));
    world.platform.input_answers.push_back("Next");
    world.hall.enter_hof(35.0f);
    // The first 48 bytes are two records: the new 35, then the best kept 30. The rows loaded from
    // the data folder are thus written to the program folder.
    EXPECT_EQ(read_bytes(world.program_file()).substr(0, 48),
              record("Next", bits::thirty_five) + record("Kept", bits::thirty));
    // The data folder's copy is neither moved nor updated, so from here on the two files differ.
    EXPECT_EQ(read_bytes(world.data_file()), kept);
}

TEST(HofPlace, WithNoWritableFolderOneMessageSaysWhyAndTheTableLivesInMemory) {
    HofWorld world;
    // The data folder lies under home, so blocking home also stops the save from creating it.
    world.files.unwritable_folders = {world.program.path(), world.home.path()};
    world.hall.Open_File();
    EXPECT_TRUE(world.platform.messages.empty());  // nothing to say until a save fails

    world.platform.input_answers = {"First", "Second"};
    world.hall.enter_hof(30.0f);
    // ASSERT, not EXPECT: the next line indexes the list, which must not happen if it is empty.
    ASSERT_EQ(world.platform.messages.size(), 1u);
    const FakePlatform::Message& message = world.platform.messages[0];
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.title, "");
    EXPECT_TRUE(contains(message.text, world.platform.data_dir)) << message.text;
    EXPECT_TRUE(contains(message.text, world.program.path())) << message.text;
    EXPECT_TRUE(contains(message.text, std::strerror(EACCES))) << message.text;

    world.hall.enter_hof(40.0f);
    // The second save finds no folder either, but the reason has been given once and is not
    // repeated.
    EXPECT_EQ(world.platform.messages.size(), 1u);
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Second"));
    EXPECT_EQ(world.hall.hof[1].name, fixed_length(L"First"));
    EXPECT_TRUE(folder_listing(world.program.path()).empty());
    EXPECT_TRUE(folder_listing(world.home.path()).empty());
}

TEST(HofPlace, AnUnreadableFileIsReportedOnceReadAsEmptyAndNeverOverwritten) {
    HofWorld world;
    // A score of 1000 would top the table if the file were read, so the check of row 0 below
    // cannot miss it.
    const std::string hidden = ten_records("Hidden", bits::one_thousand);
    write_bytes(world.program_file(), hidden);
    world.files.unreadable_files = {world.program_file()};

    world.hall.Open_File();
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_TRUE(contains(world.platform.messages[0].text, world.program_file()));
    EXPECT_TRUE(contains(world.platform.messages[0].text, std::strerror(EACCES)));
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"No Name"));
    EXPECT_EQ(world.hall.hof[0].score, 0.0f);

    world.platform.input_answers.push_back("Kim");
    world.hall.enter_hof(10.0f);
    world.hall.Stage_Lbl_DblClick();
    EXPECT_EQ(world.platform.messages.size(), 2u);  // the reset's own question, nothing more
    EXPECT_EQ(read_bytes(world.program_file()), hidden);
    // The score and then the reset both went to the data folder, which ends with an empty table
    // while the hidden file keeps its bytes.
    EXPECT_EQ(read_bytes(world.data_file()), reset_file());
}

TEST(HofPlace, AnInstalledGameWithAnUnreadableCopySavesNothingAndSaysSoOnce) {
    HofWorld world;
    world.files.unwritable_folders = {world.program.path()};
    std::filesystem::create_directories(world.home.path() + "/data/kolpin");
    const std::string mine = ten_records("Mine", bits::fifty);
    write_bytes(world.data_file(), mine);
    // With the program folder unwritable and this copy unreadable, no place is left: saving over
    // the copy would lose rows the game never saw.
    world.files.unreadable_files = {world.data_file()};

    world.hall.Open_File();
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_TRUE(contains(world.platform.messages[0].text, world.data_file()));
    EXPECT_TRUE(contains(world.platform.messages[0].text, std::strerror(EACCES)));

    world.platform.input_answers.push_back("Kim");
    world.hall.enter_hof(10.0f);
    EXPECT_EQ(world.platform.messages.size(), 1u);
    // The unreadable table counts as empty, so a score of 10 ranks first although the file holds
    // 50s.
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Kim"));
    EXPECT_EQ(read_bytes(world.data_file()), mine);
    EXPECT_TRUE(folder_listing(world.program.path()).empty());
    EXPECT_EQ(folder_listing(world.home.path() + "/data/kolpin"),
              std::vector<std::string>{"HoF.dat"});
}

TEST(HofPlace, AFileThatCannotBeReadAtSaveTimeIsNotReplaced) {
    HofWorld world;
    const std::string old = ten_records("Old", bits::ten);
    write_bytes(world.program_file(), old);
    world.hall.Open_File();
    // The load has already put the old rows in memory; only the save's own reading of the file
    // fails.
    world.files.unreadable_files = {world.program_file()};  // e.g. its rights changed meanwhile

    world.platform.input_answers.push_back("New");
    world.hall.enter_hof(20.0f);
    EXPECT_EQ(read_bytes(world.program_file()), old);
    // The old row can only have come from memory, since the program folder's file was unreadable
    // and the data folder had none.
    EXPECT_EQ(read_bytes(world.data_file()).substr(0, 48),
              record("New", bits::twenty) + record("Old", bits::ten));
    EXPECT_TRUE(world.platform.messages.empty());
}

// Something that is not a plain file, in the place of HoF.dat: reported, left alone, and
// the saves go to the data folder.
class HofNotAFile : public ::testing::TestWithParam<bool> {};

TEST_P(HofNotAFile, IsReportedAndLeftAlone) {
    const bool folder = GetParam();
    HofWorld world;
    if (folder) {
        std::filesystem::create_directory(world.program_file());
    } else {
        // Opening a pipe for reading normally blocks until a writer appears, and none ever does
        // here, so a plain open would hang the test.
        ASSERT_EQ(::mkfifo(world.program_file().c_str(), 0600), 0);  // reading must not wait
    }
    world.hall.Open_File();
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_TRUE(contains(world.platform.messages[0].text, world.program_file()));
    EXPECT_TRUE(contains(world.platform.messages[0].text, std::strerror(folder ? EISDIR : EINVAL)))
        << world.platform.messages[0].text;

    world.platform.input_answers.push_back("Lee");
    world.hall.enter_hof(20.0f);
    // With the next check this pins the exact kind: the folder is still a folder, or the pipe
    // still a pipe.
    EXPECT_EQ(std::filesystem::is_directory(world.program_file()), folder);
    EXPECT_EQ(std::filesystem::is_fifo(world.program_file()), !folder);
    EXPECT_EQ(read_bytes(world.data_file()).substr(0, 24), record("Lee", bits::twenty));
    EXPECT_EQ(world.platform.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HofNotAFile, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The returned word ends the test's name, as in
                             // Kinds/HofNotAFile.IsReportedAndLeftAlone/Pipe, so it must be unique
                             // and hold only letters, digits or underscores.
                             return info.param ? "Folder" : "Pipe";
                         });

}  // namespace
}  // namespace kolpin::test
