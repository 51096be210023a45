// The command line: --help and --version answer without a window; --no-music starts muted.
#pragma once

#include <iosfwd>

namespace kolpin {

// What main() does after reading its arguments.
enum class CommandLineOutcome { run_game, exit_success, exit_usage_error };

// Exit status for an argument the program does not know.
constexpr int usage_error_status = 2;

struct CommandLine {
    CommandLineOutcome outcome = CommandLineOutcome::run_game;
    // This run starts with the music off; the kept setting is left as it is.
    bool no_music = false;
};

CommandLine read_command_line(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err);

}  // namespace kolpin
