// Damaged, linked, read-only and moved HoF.dat files, and names typed with control characters.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/score_text.h"
#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {
namespace {

namespace fs = std::filesystem;

// All four patterns have every exponent bit set, which is what makes a single not finite: a
// nonzero fraction is a NaN, a zero fraction an infinity. They are kept as bits so that record()
// can lay them down byte by byte.
constexpr uint32_t quiet_nan = 0x7FC00000;
constexpr uint32_t all_ones = 0xFFFFFFFF;  // a NaN too
constexpr uint32_t plus_infinity = 0x7F800000;
constexpr uint32_t minus_infinity = 0xFF800000;

// lstat reports on the path itself, so a link would show its own mode and not its target's. The
// mask drops the file type bits; without it a regular file of mode 0640 would not compare equal to
// 0640u.
mode_t mode_of(const std::string& path) {
    struct stat info = {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Loads a table with NaNs and infinities among real scores, then enters one score that must climb
// past them and one that must be refused.
TEST(HofDamage, ScoresThatAreNotNumbersReadAsZeroAndKeepTheirNames) {
    HofWorld world;
    const std::string file = record("Nan", quiet_nan) + record("Big", bits::fifty) +
                             record("Ones", all_ones) + record("Inf", plus_infinity) +
                             record("Ten", bits::ten) + record("MinusInf", minus_infinity) +
                             record("A", bits::zero) + record("B", bits::zero) +
                             record("C", bits::zero) + record("LastNan", quiet_nan);
    write_bytes(world.program_file(), file);
    world.hall.Open_File();

    const char* const names[] = {"Nan",      "Big", "Ones", "Inf", "Ten",
                                 "MinusInf", "A",   "B",    "C",   "LastNan"};
    // A score left as NaN would fail the comparison below, since a NaN equals nothing, not even
    // itself. The 50 and the 10 stay at entries 1 and 4, so loading does not sort.
    const float scores[] = {0, 50, 0, 0, 10, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(world.hall.hof[i].name,
                  fixed_length(std::wstring(names[i], names[i] + std::strlen(names[i]))))
            << "entry " << i;
        EXPECT_EQ(world.hall.hof[i].score, scores[i]) << "entry " << i;
        EXPECT_EQ(score_text(world.hall.hof[i].score), i == 1 ? "50" : i == 4 ? "10" : "0");
    }

    // The table is ordered again by the first entry: 20 passes the two numbers below it and
    // every former NaN, and a score below the tenth (now 0) is turned away.
    world.platform.input_answers.push_back("New");
    world.hall.enter_hof(20.0f);
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Big"));
    EXPECT_EQ(world.hall.hof[1].name, fixed_length(L"New"));
    EXPECT_EQ(world.hall.hof[2].name, fixed_length(L"Ten"));
    const std::string saved = read_bytes(world.program_file());
    ASSERT_EQ(saved.size(), 240u);
    EXPECT_EQ(saved.substr(24, 24), record("New", bits::twenty));
    // The tenth score is 0, so -1 does not qualify. The prompt count still standing at 1 shows
    // that the player was not even asked for a name.
    world.hall.enter_hof(-1.0f);
    EXPECT_EQ(world.platform.input_prompts.size(), 1u);
}

// Byte 0xFF is U+00FF in Windows-1252, while four of them as a score make a NaN. Names therefore
// survive a load and a save unchanged, but scores come back as four zero bytes.
TEST(HofDamage, AFileOfAllOnesLoadsAsNamesOfYWithDiaeresisAndScoresOfZero) {
    HofWorld world;
    write_bytes(world.program_file(), std::string(240, '\xFF'));
    world.hall.Open_File();
    for (const hof_record& entry : world.hall.hof) {
        EXPECT_EQ(entry.name, std::wstring(20, L'\u00FF'));
        EXPECT_EQ(entry.score, 0.0f);
    }
    // Any score qualifies, and the names read are written back byte for byte.
    world.platform.input_answers.push_back("Zed");
    world.hall.enter_hof(1.0f);
    const std::string saved = read_bytes(world.program_file());
    ASSERT_EQ(saved.size(), 240u);
    // 0x3F800000 is 1.0f, just enough to pass the zeros that the NaNs became.
    EXPECT_EQ(saved.substr(0, 24), record("Zed", 0x3F800000));
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(saved.substr(24 * i, 24), std::string(20, '\xFF') + std::string(4, '\0'));
    }
}

// HoF.dat as a symbolic link: the link stays, and its target holds the saved table.
struct LinkCase {
    const char* label;
    const char* first_hop;  // what HoF.dat names, in the other folder
    bool relative;          // HoF.dat names it by a relative path
    const char* target;     // the file that ends up holding the table, in the other folder
    // When true, the target starts as ten "Old" records with mode 0640, and both the records and
    // the mode are checked again after the save.
    bool target_exists;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so a failing case prints its label and
// not the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.label;
}

class HofLink : public ::testing::TestWithParam<LinkCase> {};

// Builds the chain from HoF.dat to the target, loads and saves through it, then checks each link,
// the target and both folders. In LinkToALink the chain is HoF.dat, then hop, then sub/real.dat.
TEST_P(HofLink, SavesThroughTheLinkAndKeepsIt) {
    const LinkCase& c = GetParam();
    HofWorld world;
    TempFolder other;
    const std::string target = other.path() + "/" + c.target;
    // Needed for "sub/real.dat", whose folder does not exist yet; for the other targets the folder
    // is already there and nothing happens.
    fs::create_directories(fs::path(target).parent_path());
    const std::string old = ten_records("Old", bits::ten);
    if (c.target_exists) {
        write_bytes(target, old);
        // A mode other than the usual 0644 of a new file, so the later check can tell a kept mode
        // from a default one.
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    }
    const std::string first_hop = other.path() + "/" + c.first_hop;
    // True for LinkToALink alone. A link's text is resolved from the folder the link lies in, so
    // "sub/real.dat" is found beside hop whatever the working directory.
    if (first_hop != target) {
        fs::create_symlink(c.target, first_hop);  // relative to the other folder
    }
    // The relative text is worked out from the program folder, because that is where HoF.dat lies
    // and where the system starts to resolve it.
    const std::string link_text =
        c.relative ? fs::relative(first_hop, world.program.path()).string() : first_hop;
    fs::create_symlink(link_text, world.program_file());

    world.hall.Open_File();
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(c.target_exists ? L"Old" : L"No Name"));
    world.platform.input_answers.push_back("Linked");
    world.hall.enter_hof(20.0f);

    // A rename onto HoF.dat itself would put a regular file in place of the link, so both the kind
    // of file and the link's text are compared.
    EXPECT_TRUE(fs::is_symlink(world.program_file()));
    EXPECT_EQ(fs::read_symlink(world.program_file()).string(), link_text);
    EXPECT_TRUE(first_hop == target || fs::is_symlink(first_hop));
    const std::string saved = read_bytes(target);
    ASSERT_EQ(saved.size(), 240u);
    EXPECT_EQ(saved.substr(0, 24), record("Linked", bits::twenty));
    if (c.target_exists) {
        EXPECT_EQ(saved.substr(24, 24), record("Old", bits::ten));
        EXPECT_EQ(mode_of(target), 0640u);
    }
    // The listing includes names that begin with a dot, so a temporary or lock file left behind by
    // the save would show here.
    EXPECT_EQ(folder_listing(world.program.path()), std::vector<std::string>{"HoF.dat"});
    // The first part of the target's path is what the other folder lists: "sub" for
    // "sub/real.dat", else the file's own name. With hop added, the list is sorted to match
    // folder_listing.
    std::vector<std::string> expected_other = {fs::path(c.target).begin()->string()};
    if (first_hop != target) {
        expected_other.push_back(c.first_hop);
    }
    std::sort(expected_other.begin(), expected_other.end());
    EXPECT_EQ(folder_listing(other.path()), expected_other);
    // For "sub/real.dat" this looks inside sub, which the listing above does not reach.
    EXPECT_EQ(folder_listing(fs::path(target).parent_path().string()),
              std::vector<std::string>{fs::path(target).filename().string()});
    EXPECT_FALSE(fs::exists(world.data_file()));
    EXPECT_TRUE(world.platform.messages.empty());
}

// The label becomes part of the test's name, so it must be unique and hold letters and digits
// only, without blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Links, HofLink,
    ::testing::Values(LinkCase{"AbsoluteLink", "real.dat", false, "real.dat", true},
                      LinkCase{"RelativeLink", "kept.dat", true, "kept.dat", true},
                      LinkCase{"LinkToALink", "hop", false, "sub/real.dat", true}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.label; });

// A link to a file that does not exist is never a way to make one: whoever placed it chose
// what the first save would create. The table goes to the data folder, said once.
TEST(HofLinkRefused, ALinkToAFileNotYetMadeMakesNothingAndTheDataFolderTakesTheTable) {
    HofWorld world;
    TempFolder other;
    const std::string target = other.path() + "/new.dat";
    // Creating a symbolic link does not require its target to exist, so this leaves HoF.dat
    // dangling.
    fs::create_symlink(target, world.program_file());

    world.hall.Open_File();
    // Two scores give two saves: the second must go to the data folder as well, and without a
    // second message.
    world.platform.input_answers = {"One", "Two"};
    world.hall.enter_hof(20.0f);
    world.hall.enter_hof(30.0f);

    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(folder_listing(other.path()).empty());
    EXPECT_EQ(fs::read_symlink(world.program_file()).string(), target);
    EXPECT_EQ(folder_listing(world.program.path()), std::vector<std::string>{"HoF.dat"});
    EXPECT_EQ(read_bytes(world.data_file()).substr(0, 48),
              record("Two", bits::thirty) + record("One", bits::twenty));
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_NE(world.platform.messages[0].text.find(world.program_file()), std::string::npos);
    EXPECT_NE(world.platform.messages[0].text.find(world.platform.data_dir), std::string::npos);
}

TEST(HofReadOnly, AFileTheUserMayNotWriteIsLeftAloneAndTheDataFolderTakesTheTable) {
    HofWorld world;
    const std::string mine = ten_records("Mine", bits::thirty);
    write_bytes(world.program_file(), mine);
    // Renaming over a file takes write permission on its folder, not on the file. Mode 0444 alone
    // would not stop a save made that way, so the unchanged content and mode below have to come
    // from a check of the file itself.
    ASSERT_EQ(::chmod(world.program_file().c_str(), 0444), 0);

    world.hall.Open_File();
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Mine"));
    world.platform.input_answers.push_back("Next");
    world.hall.enter_hof(40.0f);

    EXPECT_EQ(read_bytes(world.program_file()), mine);
    EXPECT_EQ(mode_of(world.program_file()), 0444u);
    EXPECT_EQ(folder_listing(world.program.path()), std::vector<std::string>{"HoF.dat"});
    // The table moves whole: the records loaded from the program folder go along below the new 40.
    EXPECT_EQ(read_bytes(world.data_file()).substr(0, 48),
              record("Next", bits::forty) + record("Mine", bits::thirty));
    EXPECT_EQ(world.hall.save_folder(), world.platform.data_dir);
    EXPECT_TRUE(world.platform.messages.empty());

    // The next run shows the data folder's table, not the file it may not write.
    NextRun next(world);
    next.hall.Open_File();
    EXPECT_EQ(next.hall.hof[0].name, fixed_length(L"Next"));
    EXPECT_TRUE(next.platform.messages.empty());
}

TEST(HofReadOnly, WithNoOtherPlaceOneMessageSaysSoAndTheFileStaysAsItIs) {
    HofWorld world;
    // The data folder lies below home, so the file layer answers EACCES both when its folders are
    // created and when a temporary file is written there.
    world.files.unwritable_folders = {world.home.path()};
    const std::string mine = ten_records("Mine", bits::thirty);
    write_bytes(world.program_file(), mine);
    ASSERT_EQ(::chmod(world.program_file().c_str(), 0444), 0);

    world.hall.Open_File();
    world.platform.input_answers = {"One", "Two"};
    world.hall.enter_hof(40.0f);
    world.hall.enter_hof(50.0f);
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_NE(world.platform.messages[0].text.find(world.program_file()), std::string::npos);
    EXPECT_EQ(read_bytes(world.program_file()), mine);
    // The table in memory still takes both scores, 50 above 40, though neither could be saved.
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"Two"));
}

TEST(HofReadOnly, AReplacedFileKeepsItsMode) {
    HofWorld world;
    // The umask belongs to the whole process, so the old one is put back after the save. Under 022
    // a new file usually gets 0644, so 0640 at the end must have been taken over from the replaced
    // file.
    const mode_t saved_umask = ::umask(022);
    write_bytes(world.program_file(), ten_records("Old", bits::ten));
    ASSERT_EQ(::chmod(world.program_file().c_str(), 0640), 0);
    world.hall.Open_File();
    world.platform.input_answers.push_back("New");
    world.hall.enter_hof(20.0f);
    ::umask(saved_umask);
    EXPECT_EQ(read_bytes(world.program_file()).substr(0, 24), record("New", bits::twenty));
    EXPECT_EQ(mode_of(world.program_file()), 0640u);
}

// Bytes past the tenth record stay with the file they were read from: a table that moves to
// the data folder goes without them (they may be anything another user put in that file), and
// the file they are in is left as it was.
struct MoveCase {
    const char* label;
    bool unwritable_from_start;  // else the program folder fails only at the save
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.label;
}

class HofMovedTail : public ::testing::TestWithParam<MoveCase> {};

TEST_P(HofMovedTail, StayWithTheFileTheyWereReadFrom) {
    const MoveCase& c = GetParam();
    HofWorld world;
    const std::string tail = "tail bytes kept by someone else \x01\x02\xFF";
    write_bytes(world.program_file(), ten_records("Old", bits::ten) + tail);
    if (c.unwritable_from_start) {
        world.files.unwritable_folders = {world.program.path()};
    }
    world.hall.Open_File();
    // Set in both cases. Where the folder was writable at the start, Open_File has already read
    // the table from it, and the failure first appears during the save.
    world.files.unwritable_folders = {world.program.path()};
    world.platform.input_answers.push_back("New");
    world.hall.enter_hof(20.0f);

    const std::string saved = read_bytes(world.data_file());
    // Exactly ten records of 24 bytes: the tail did not come along.
    ASSERT_EQ(saved.size(), 240u);
    EXPECT_EQ(saved.substr(0, 48), record("New", bits::twenty) + record("Old", bits::ten));
    EXPECT_EQ(read_bytes(world.program_file()), ten_records("Old", bits::ten) + tail);
}

INSTANTIATE_TEST_SUITE_P(Moves, HofMovedTail,
                         ::testing::Values(MoveCase{"ProgramFolderUnwritableFromTheStart", true},
                                           MoveCase{"ProgramFolderFailsAtTheSave", false}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             return info.param.label;
                         });

// A typed name: control characters become blanks, one each; the rest as before.
TEST(HofNames, ControlCharactersOfATypedNameAreStoredAsBlanks) {
    struct Case {
        const char* typed;
        const char* file_name;  // 20 bytes
    };
    // A control character gives one blank however many bytes it takes: U+0085 is two bytes in
    // UTF-8 but one blank, while CR LF is two characters and gives two. The literal before "end"
    // is split because the e would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"Tab\there", "Tab here            "},
        {"Two\r\nLines", "Two  Lines          "},
        {"\x01\x1F\x7F"
         "end",
         "   end              "},
        {"C1\xC2\x85\xC2\x9F!", "C1  !               "},             // U+0085, U+009F
        {"Ren\xC3\xA9 \xE2\x82\xAC", "Ren\xE9 \x80              "},  // printable: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HofWorld world;
        world.platform.input_answers.push_back(c.typed);
        world.hall.enter_hof(10.0f);
        // The length is given so that all 20 bytes are taken, trailing blanks included.
        EXPECT_EQ(read_bytes(world.program_file()).substr(0, 24),
                  record(std::string(c.file_name, 20), bits::ten));
    }
}

TEST(HofNames, ControlBytesLoadedFromAFileAreKeptByteForByte) {
    HofWorld world;
    // The length 6 is needed because of the zero byte in the middle; without it the string would
    // end after the line feed.
    std::string file = record(std::string("\t\r\n\x00\x7F\x1B", 6) + "name", bits::fifty);
    for (int i = 1; i < 10; ++i) {
        file += record(std::string(1, char(i)), bits::ten);
    }
    write_bytes(world.program_file(), file);
    world.hall.Open_File();
    // Saved with no score entered, so the whole file can be compared. Blanking applies to typed
    // names, not to loaded ones.
    world.hall.save_file();
    EXPECT_EQ(read_bytes(world.program_file()), file);
}

}  // namespace
}  // namespace kolpin::test
