// The command line: --help and --version answer without a window; anything else is refused.
#include "app/command_line.h"

#include <ostream>
#include <string_view>

namespace kolpin {

namespace {
constexpr std::string_view usage = "Usage: kolpin [--help | --version]\n";

constexpr std::string_view help_text =
    "Kolpin, a falling-block puzzle game.\n"
    "\n"
    "Options:\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Keys during a game: Left and Right move the piece, Up cycles its tiles,\n"
    "Down pushes it down, P pauses, Enter resumes, Q quits.\n"
    "\n"
    "The Hall of Fame, HoF.dat, is kept in the program's folder when it can be\n"
    "written, otherwise in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).\n";
}  // namespace

CommandLineOutcome read_command_line(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    if (argc <= 1) {
        return CommandLineOutcome::run_game;
    }
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        out << usage << '\n' << help_text;
        return CommandLineOutcome::exit_success;
    }
    if (argc == 2 && first == "--version") {
        out << "kolpin " << KOLPIN_VERSION << '\n';
        return CommandLineOutcome::exit_success;
    }
    // Name the first argument that is not a lone --help or --version.
    const bool first_known = first == "--help" || first == "-h" || first == "--version";
    const std::string_view refused = first_known ? std::string_view(argv[2]) : first;
    err << "kolpin: unknown argument '" << refused << "'\n" << usage;
    return CommandLineOutcome::exit_usage_error;
}

}  // namespace kolpin
