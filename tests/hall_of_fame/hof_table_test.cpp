// The table: the exchange sort, the entry of a lost game, the reset.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/hall_of_fame/hof_fixture.h"

namespace kolpin::test {
namespace {

// Drives a HallOfFame through a fake platform and compares the outcome with exact expected tables,
// and in several tests with the exact bytes of the saved file. A test scripts its answers in the
// platform first, because enter_hof and Stage_Lbl_DblClick use them during the call. The starting
// table comes either from fill, which sets memory only, or from bytes written to the program file
// and then loaded with Open_File. Each scenario has its own HofWorld, so no table or queued answer
// carries over.
const char* const name_prompt =
    "Congratulation! You entered the hall of Fame. Please enter your name.";

// The table as "name score" lines, names without their trailing blanks.
std::vector<std::string> table(const HallOfFame& hall) {
    std::vector<std::string> lines;
    for (const hof_record& entry : hall.hof) {
        std::string name;
        for (const wchar_t c : entry.name) {
            name.push_back(char(c));  // the tests' names are ASCII
        }
        // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole name is erased and the line starts with the separating space.
        name.erase(name.find_last_not_of(' ') + 1);
        // The cast drops the fraction, so 9.99 would show as 9; scores that differ only after the
        // point look the same here.
        lines.push_back(name + " " + std::to_string(int(entry.score)));
    }
    return lines;
}

// Fills from entry 0 in the order given and leaves later entries as they were. The caller must not
// pass more entries than the table holds, and should pass them in descending order, since nothing
// here sorts.
void fill(HallOfFame& hall, const std::vector<std::pair<std::wstring, float>>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        hall.hof[i] = {fixed_length(entries[i].first), entries[i].second};
    }
}

TEST(HofSort, ANewEntryAmongEqualScoresReordersTheOlderOnesExactlyAsTheExchangesDo) {
    HofWorld world;
    fill(world.hall, {{L"A", 50},
                      {L"B", 40},
                      {L"C", 30},
                      {L"X", 20},
                      {L"Y", 20},
                      {L"F", 10},
                      {L"G", 0},
                      {L"H", 0},
                      {L"I", 0},
                      {L"J", 0}});
    world.platform.input_answers.push_back("new");
    // 35 takes entry 9 and changes places with C at entry 2, then C with X at entry 3. Y at entry
    // 4 equals X and stays; X then goes to entry 5 and F to entry 6, which leaves G last.
    world.hall.enter_hof(35.0f);
    // J is overwritten. The exchanges pass C, X, F and G through entry 9 one by one, so X
    // ends below Y, its equal, and G below H and I.
    EXPECT_EQ(table(world.hall), (std::vector<std::string>{"A 50", "B 40", "new 35", "C 30", "Y 20",
                                                           "X 20", "F 10", "H 0", "I 0", "G 0"}));
}

TEST(HofSort, ANewEntryComesToRestBelowOlderEntriesOfItsScore) {
    HofWorld world;
    fill(world.hall, {{L"A", 50},
                      {L"B", 40},
                      {L"C", 30},
                      {L"D", 30},
                      {L"E", 20},
                      {L"F", 10},
                      {L"G", 0},
                      {L"H", 0},
                      {L"I", 0},
                      {L"J", 0}});
    world.platform.input_answers.push_back("new");
    // C and D equal 30, so neither is exchanged; the first lower score is E at entry 4, where the
    // new entry stops.
    world.hall.enter_hof(30.0f);
    EXPECT_EQ(table(world.hall), (std::vector<std::string>{"A 50", "B 40", "C 30", "D 30", "new 30",
                                                           "E 20", "F 10", "H 0", "I 0", "G 0"}));
}

TEST(HofEntry, AScoreBelowTheTenthChangesNothingAndAsksNothing) {
    HofWorld world;
    std::string file;
    for (int i = 0; i < 10; ++i) {
        file += record(std::string(1, char('A' + i)), bits::ten);
    }
    write_bytes(world.program_file(), file);
    // Loading from the file makes table and file agree at the start, so a change to either one
    // shows below.
    world.hall.Open_File();
    const auto before = table(world.hall);

    world.hall.enter_hof(9.99f);
    EXPECT_TRUE(world.platform.input_prompts.empty());
    EXPECT_EQ(table(world.hall), before);
    EXPECT_EQ(read_bytes(world.program_file()), file);
}

TEST(HofEntry, AScoreEqualToTheTenthQualifiesAndStaysTenth) {
    HofWorld world;
    fill(world.hall, {{L"A", 50},
                      {L"B", 40},
                      {L"C", 30},
                      {L"D", 30},
                      {L"E", 20},
                      {L"F", 20},
                      {L"G", 10},
                      {L"H", 10},
                      {L"I", 10},
                      {L"J", 10}});
    world.platform.input_answers.push_back("Equal");
    world.hall.enter_hof(10.0f);
    ASSERT_EQ(world.platform.input_prompts, std::vector<std::string>{name_prompt});
    EXPECT_EQ(table(world.hall),
              (std::vector<std::string>{"A 50", "B 40", "C 30", "D 30", "E 20", "F 20", "G 10",
                                        "H 10", "I 10", "Equal 10"}));
    // Records are 24 bytes long, so offset 216 is 9 * 24, the start of the tenth.
    EXPECT_EQ(read_bytes(world.program_file()).substr(216), record("Equal", bits::ten));
}

TEST(HofEntry, AfterAResetAZeroStaysTenthAndAHigherScoreGoesFirst) {
    const std::vector<std::string> no_names(9, "No Name 0");
    {
        HofWorld world;
        world.hall.Stage_Lbl_DblClick();  // the fake answers Yes
        world.platform.input_answers.push_back("Zero");
        world.hall.enter_hof(0.0f);
        auto expected = no_names;
        // Zero is not higher than any of the nine entries above it, so no exchange moves it from
        // entry 9.
        expected.push_back("Zero 0");
        EXPECT_EQ(table(world.hall), expected);
    }
    {
        HofWorld world;
        world.hall.Stage_Lbl_DblClick();
        world.platform.input_answers.push_back("High");
        world.hall.enter_hof(20.0f);
        auto expected = no_names;
        // 20 beats entry 0 at once, and the No Name entry it displaces goes to the end, among
        // equals.
        expected.insert(expected.begin(), "High 20");
        EXPECT_EQ(table(world.hall), expected);
        EXPECT_EQ(read_bytes(world.program_file()).substr(0, 48),
                  record("High", bits::twenty) + no_name_record());
    }
}

TEST(HofEntry, CancelStoresTwentyBlanks) {
    HofWorld world;
    world.hall.Open_File();
    world.hall.enter_hof(35.0f);  // no answer scripted: the fake's input box is cancelled
    // Compared directly because table() would strip the blanks; the stored name keeps its full
    // length of 20.
    EXPECT_EQ(world.hall.hof[0].name, std::wstring(20, L' '));
    EXPECT_EQ(world.hall.hof[0].score, 35.0f);
    EXPECT_EQ(read_bytes(world.program_file()).substr(0, 24), record("", bits::thirty_five));
}

TEST(HofReset, NoChangesNeitherTableNorFile) {
    HofWorld world;
    std::string file = record("Keep", bits::fifty);
    for (int i = 1; i < 10; ++i) {
        file += record("Me", bits::ten);
    }
    write_bytes(world.program_file(), file);
    world.hall.Open_File();
    const auto before = table(world.hall);

    world.platform.message_answers.push_back(MessageAnswer::No);
    world.hall.Stage_Lbl_DblClick();
    // Must stop the test on failure, since the checks below index messages[0].
    ASSERT_EQ(world.platform.messages.size(), 1u);
    EXPECT_EQ(world.platform.messages[0].text, "Do you wish to erase the High Score record?");
    EXPECT_EQ(world.platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(world.platform.messages[0].title, "Reset High Score");
    EXPECT_EQ(table(world.hall), before);
    EXPECT_EQ(read_bytes(world.program_file()), file);
}

TEST(HofReset, YesWritesTenNoNameRecordsWithoutSorting) {
    HofWorld world;
    std::string file;
    for (int i = 0; i < 10; ++i) {
        file += record("Player", bits::fifty);
    }
    write_bytes(world.program_file(), file);
    world.hall.Open_File();

    world.platform.message_answers.push_back(MessageAnswer::Yes);
    world.hall.Stage_Lbl_DblClick();
    EXPECT_EQ(table(world.hall), std::vector<std::string>(10, "No Name 0"));
    EXPECT_EQ(read_bytes(world.program_file()), reset_file());
    // A reset puts its own names in and never opens the name prompt.
    EXPECT_TRUE(world.platform.input_prompts.empty());
}

}  // namespace
}  // namespace kolpin::test
