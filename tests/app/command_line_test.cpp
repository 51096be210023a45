// The command line: what each set of arguments does, and what it prints.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kolpin_version.h"
namespace kolpin::test {
namespace {

// Runs read_command_line over a table of argument lists and checks the outcome, the music switch
// and both output texts of each. Every row is a Case, and one loop turns it into an argv and
// compares the results. The rows also fix that --help and --version are refused when another
// argument comes with them, and that the error names the argument refused.
struct Case {
    std::vector<const char*> arguments;  // after the program's name
    CommandLineOutcome outcome;
    bool no_music;
    const char* printed;  // a piece of what goes to the output, or "" for nothing
    const char* error;    // a piece of what goes to the error output, or "" for nothing
};

TEST(CommandLineTest, EachArgumentSetRunsHelpsOrIsRefused) {
    // A row keeps a pointer into this string, so it must outlive the table and stay unchanged.
    const std::string version_line = std::string("kolpin ") + version;
    const Case cases[] = {
        {{}, CommandLineOutcome::run_game, false, "", ""},
        {{"--no-music"}, CommandLineOutcome::run_game, true, "", ""},
        {{"--no-music", "--no-music"}, CommandLineOutcome::run_game, true, "", ""},
        {{"--help"}, CommandLineOutcome::exit_success, false, "--no-music", ""},
        {{"-h"}, CommandLineOutcome::exit_success, false, "Ctrl+Q", ""},
        {{"--version"}, CommandLineOutcome::exit_success, false, version_line.c_str(), ""},
        {{"--nomusic"}, CommandLineOutcome::exit_usage_error, false, "", "'--nomusic'"},
        {{"--no-music", "--loud"}, CommandLineOutcome::exit_usage_error, false, "", "'--loud'"},
        {{"--help", "--no-music"}, CommandLineOutcome::exit_usage_error, false, "", "'--help'"},
        {{"--version", "x"}, CommandLineOutcome::exit_usage_error, false, "", "'x'"},
    };
    for (const Case& line : cases) {
        // The program's name takes the first place, as in a real argv. No null pointer ends the
        // list; the count passed along bounds it.
        std::vector<const char*> argv = {"kolpin"};
        argv.insert(argv.end(), line.arguments.begin(), line.arguments.end());
        std::string shown;
        for (const char* argument : line.arguments) {
            shown += std::string(" ") + argument;
        }
        // Adds the whole command line to a failure's message, since all rows share the same
        // checks.
        SCOPED_TRACE("kolpin" + shown);
        const CommandLine read = read_command_line(int(argv.size()), argv.data());
        const std::string& out = read.output;
        const std::string& err = read.error_output;
        EXPECT_EQ(read.outcome, line.outcome);
        EXPECT_EQ(read.no_music, line.no_music);
        // The text must be empty exactly when the row expects nothing. The search below cannot
        // show that, because an empty piece is found in any text.
        EXPECT_EQ(out.empty(), *line.printed == '\0') << out;
        EXPECT_NE(out.find(line.printed), std::string::npos) << out;
        EXPECT_EQ(err.empty(), *line.error == '\0') << err;
        EXPECT_NE(err.find(line.error), std::string::npos) << err;
        // A refusal also prints the usage line, besides the piece named in the row.
        if (line.outcome == CommandLineOutcome::exit_usage_error) {
            EXPECT_NE(err.find("Usage: kolpin"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kolpin::test
