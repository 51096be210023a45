// HoF.dat byte by byte: names in Windows-1252, little-endian scores, blanks, bytes past the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {
namespace {

// Padded to the 20 characters every entry's name has in memory: 7 letters and blank, then 13
// blanks.
const std::wstring no_name = L"No Name             ";

TEST(HofFile, ReadsWindows1252NamesAndScoresAndWritesThemBackByteForByte) {
    HofWorld world;
    // The scores are not in order, -2.5 standing above 10, so the equal file at the end also shows
    // that loading and saving leave the order alone.
    std::string file = record("Ren\xE9", bits::one_thousand) +        // é
                       record("\x80uro", bits::fifty) +               // €
                       record("\x81\x8D\x8F\x90\x9D", bits::forty) +  // undefined in CP1252
                       record("\xC0\xFF\x9F\x8A", bits::minus_two_and_a_half) +  // À ÿ Ÿ Š
                       record("ABCDEFGHIJKLMNOPQRST", bits::ten);
    for (int i = 5; i < 10; ++i) {
        file += no_name_record();
    }
    ASSERT_EQ(file.size(), 240u);
    write_bytes(world.program_file(), file);

    world.hall.Open_File();
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"René"));
    EXPECT_EQ(world.hall.hof[0].score, 1000.0f);
    EXPECT_EQ(world.hall.hof[1].name, fixed_length(L"€uro"));
    EXPECT_EQ(world.hall.hof[1].score, 50.0f);
    // The five bytes that Windows-1252 leaves undefined load as the code points of the same
    // number, which lets them be written back unchanged.
    EXPECT_EQ(world.hall.hof[2].name, fixed_length(L"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(world.hall.hof[3].name, fixed_length(L"Àÿ\u0178\u0160"));
    EXPECT_EQ(world.hall.hof[3].score, -2.5f);
    // Exactly 20 characters: no blanks are added and nothing is cut.
    EXPECT_EQ(world.hall.hof[4].name, L"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(world.hall.hof[9].name, no_name);

    world.hall.save_file();
    EXPECT_EQ(read_bytes(world.program_file()), file);
    EXPECT_TRUE(world.platform.messages.empty());
}

// A typed name (UTF-8 from the dialog) as it lands in the table and in the file.
struct TypedName {
    const char* label;
    const char* typed;
    // Can differ from the file: a character outside Windows-1252 stays here and becomes a question
    // mark there.
    const wchar_t* in_memory;  // all 20 characters
    const char* file_name;     // all 20 bytes
};

void PrintTo(const TypedName& c, std::ostream* out) {
    *out << c.label;
}

class HofTypedName : public ::testing::TestWithParam<TypedName> {};

// Enters one name into a fresh table and compares both the entry in memory and all 240 bytes of
// the file.
TEST_P(HofTypedName, IsStoredWithFixedLengthAndInWindows1252) {
    const TypedName& c = GetParam();
    HofWorld world;
    world.hall.Open_File();  // no file: ten "No Name" entries with score 0
    world.platform.input_answers.push_back(c.typed);
    world.hall.enter_hof(50.0f);

    // 50 is above every 0, so the new entry is exchanged to the top.
    EXPECT_EQ(world.hall.hof[0].name, std::wstring(c.in_memory));
    std::string expected(c.file_name, 20);
    // The length is needed because the first byte is zero; a plain literal would give an empty
    // string. 50.0f is 0x42480000, so its bytes run 00 00 48 42.
    expected += std::string("\x00\x00\x48\x42", 4);  // 50.0f, little-endian
    for (int i = 1; i < 10; ++i) {
        expected += no_name_record();
    }
    EXPECT_EQ(read_bytes(world.program_file()), expected);
}

// Names are cut by characters, not bytes: twenty two-byte letters are 40 bytes of UTF-8 and all
// stay, while the x after them goes. A broken byte counts as one character, U+FFFD, and is written
// as a question mark.
INSTANTIATE_TEST_SUITE_P(
    Names, HofTypedName,
    ::testing::Values(
        TypedName{"ThreeLetters", "Bob", L"Bob                 ", "Bob                 "},
        TypedName{"TwentyFiveLetters", "ABCDEFGHIJKLMNOPQRSTUVWXY", L"ABCDEFGHIJKLMNOPQRST",
                  "ABCDEFGHIJKLMNOPQRST"},
        // Ł is not in Windows-1252: a question mark in the file; the table keeps it.
        TypedName{"OutsideWindows1252", "\xC5\x81ukasz", L"Łukasz              ",
                  "?ukasz              "},
        TypedName{"InsideWindows1252", "Zo\xC3\xAB \xE2\x82\xAC", L"Zoë €               ",
                  "Zo\xEB \x80               "},
        // Twenty-one characters: the cut falls after the twentieth, a two-byte UTF-8 one.
        TypedName{
            "CutAfterTwoByteCharacter",
            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x",
            L"éééééééééééééééééééé",
            "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9"},
        // Broken UTF-8 from the dialog cannot name a Windows-1252 character either.
        TypedName{"BrokenUtf8",
                  "A\xFF"
                  "B",
                  L"A\uFFFDB                 ", "A?B                 "}),
    [](const ::testing::TestParamInfo<TypedName>& info) { return info.param.label; });

TEST(HofFile, ReadsOnlyTheFirst240BytesAndKeepsTheRestOnSave) {
    HofWorld world;
    std::string file;
    for (int i = 0; i < 10; ++i) {
        file += record("Old", bits::ten);
    }
    std::string tail;
    // Bytes 0xA0 to 0xD1, then again from 0xA0 for the last ten: neither blanks nor zeros, so
    // padding could not pass for the tail.
    for (int i = 0; i < 60; ++i) {
        tail.push_back(char(0xA0 + i % 50));
    }
    file += tail;
    ASSERT_EQ(file.size(), 300u);
    write_bytes(world.program_file(), file);

    world.hall.Open_File();
    world.platform.input_answers.push_back("New");
    world.hall.enter_hof(20.0f);

    const std::string saved = read_bytes(world.program_file());
    ASSERT_EQ(saved.size(), 300u);
    EXPECT_EQ(saved.substr(0, 24), record("New", bits::twenty));
    // The new record takes the top and one old record drops out, so nine remain and the table
    // still ends at byte 240.
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(saved.substr(24 * i, 24), record("Old", bits::ten)) << "record " << i + 1;
    }
    // The tail stays at the same offset because the table is saved back to the file it was read
    // from.
    EXPECT_EQ(saved.substr(240), tail);
}

// The file holds 52 bytes: two records of 24 and four bytes more. The broken third record is
// dropped whole, so "Thre" must not appear as a name.
TEST(HofFile, MissingOrShortRecordsReadAsAfterAReset) {
    HofWorld world;
    // Two whole records and four bytes of a third.
    write_bytes(world.program_file(),
                record("One", bits::fifty) + record("Two", bits::forty) + "Thre");
    world.hall.Open_File();
    EXPECT_EQ(world.hall.hof[0].name, fixed_length(L"One"));
    EXPECT_EQ(world.hall.hof[1].score, 40.0f);
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(world.hall.hof[i].name, no_name) << "entry " << i;
        EXPECT_EQ(world.hall.hof[i].score, 0.0f) << "entry " << i;
    }
}

TEST(HofFile, AnEmptyFileGivesTenNoNameEntriesAndStaysEmptyUntilASave) {
    HofWorld world;
    write_bytes(world.program_file(), "");
    world.hall.Open_File();
    for (const hof_record& entry : world.hall.hof) {
        EXPECT_EQ(entry.name, no_name);
        EXPECT_EQ(entry.score, 0.0f);
    }
    // Opening reads only; the ten entries exist in memory while the file still has no bytes.
    EXPECT_EQ(std::filesystem::file_size(world.program_file()), 0u);

    // The answer is queued first because the double click asks before it resets. After Yes the
    // table is saved, even though its entries already had these values.
    world.platform.message_answers.push_back(MessageAnswer::Yes);
    world.hall.Stage_Lbl_DblClick();
    EXPECT_EQ(read_bytes(world.program_file()), reset_file());
}

TEST(HofFile, OpenFileDoesNotCreateAMissingFile) {
    HofWorld world;
    world.hall.Open_File();
    EXPECT_FALSE(std::filesystem::exists(world.program_file()));
    // Checks the parent of the data folder, so that not even an empty folder is made by opening.
    EXPECT_FALSE(std::filesystem::exists(world.home.path() + "/data"));
    EXPECT_EQ(world.hall.hof[9].name, no_name);
    EXPECT_TRUE(world.platform.messages.empty());
}

}  // namespace
}  // namespace kolpin::test
