// The command line: --help and --version answer without a window; --no-music starts muted.
#include "app/command_line.h"

#include <ostream>
#include <string_view>

#include "kolpin_version.h"

namespace kolpin {

namespace {
constexpr std::string_view usage = "Usage: kolpin [--help | --version | --no-music]\n";

constexpr std::string_view help_text =
    "Kolpin, a falling-block puzzle game.\n"
    "\n"
    "Options:\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --no-music   start with the music off (the kept setting stays as it is)\n"
    "\n"
    "Keys during a game: Left and Right move the piece, Up cycles its tiles,\n"
    "Down pushes it down, P pauses, Enter resumes, Q quits.\n"
    "Keys at any time: M music on or off, Ctrl+N or F2 start a game (from the\n"
    "start screen), Ctrl+Q quit, F1 how to play. A right click on the window\n"
    "opens the menu: music, volume, pause when away, how to play, about.\n"
    "\n"
    "Start at chooses the board and the pace a game begins with, not its stage:\n"
    "every game starts at stage 1, and every hundred removed tiles raise the\n"
    "stage. Level 1 starts on an empty board, level n with n rows of tiles, and\n"
    "from level 3 on the piece falls as fast as at stage n - 1 from level 1.\n"
    "\n"
    "A game pauses when another program takes the focus (Enter resumes); the\n"
    "menu turns that off. The settings are kept in $XDG_CONFIG_HOME/kolpin/kolpin.ini\n"
    "(by default ~/.config/kolpin/kolpin.ini).\n"
    "\n"
    "The Hall of Fame, HoF.dat, is kept in the program's folder when it can be\n"
    "written; an installed game, or a copy whose folder cannot be written, keeps\n"
    "it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).\n";
}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
    if (argc <= 1) {
        return {};
    }
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        out << usage << '\n' << help_text;
        return {CommandLineOutcome::exit_success};
    }
    if (argc == 2 && first == "--version") {
        out << "kolpin " << version << '\n';
        return {CommandLineOutcome::exit_success};
    }
    // A run of the game takes --no-music alone, given any number of times.
    int i = 1;
    while (i < argc && std::string_view(argv[i]) == "--no-music") {
        ++i;
    }
    if (i == argc) {
        return {CommandLineOutcome::run_game, true};
    }
    // Name the first argument that is not a lone --help or --version, nor --no-music.
    const bool first_known = first == "--help" || first == "-h" || first == "--version";
    const std::string_view refused =
        first_known ? std::string_view(argv[2]) : std::string_view(argv[i]);
    if (refused == "--no-music") {
        err << "kolpin: '" << first << "' takes no other argument\n" << usage;
    } else {
        err << "kolpin: unknown argument '" << refused << "'\n" << usage;
    }
    return {CommandLineOutcome::exit_usage_error};
}

}  // namespace kolpin
