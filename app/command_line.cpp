// The command line: --help and --version answer without a window; --no-music starts muted.
#include "app/command_line.h"

#include <iterator>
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
    "\n";

// The keys, with the game's keys and the music key as set: @0 to @7 by action.
constexpr std::string_view keys_text =
    "Keys during a game: @0 and @1 move the piece, @2 cycles its tiles,\n"
    "@3 pushes it down, @5 pauses, @6 resumes, @4 quits (also on the start\n"
    "screen).\n"
    "Keys at any time: @7 music on or off, Ctrl+N or F2 start a game (from the\n"
    "start screen), Ctrl+H the Hall of Fame, Ctrl+Q quit, F1 how to play.\n"
    "A right click on the window, Shift+F10 or the Menu key opens the menu:\n"
    "music, volume, pause when away, controls (choose the keys and the gamepad's\n"
    "buttons), the Hall of Fame, how to play, about.\n"
    "A gamepad works when plugged in: the d-pad or the left stick moves and\n"
    "pushes down, the south button (A) cycles, Start pauses and resumes.\n"
    "\n";

constexpr std::string_view more_help_text =
    "Start at chooses the board and the pace a game begins with, not its stage:\n"
    "every game starts at stage 1, and every hundred removed tiles raise the\n"
    "stage. Level 1 starts on an empty board, level n with n rows of tiles, and\n"
    "from level 3 on the piece falls as fast as at stage n - 1 from level 1.\n"
    "\n"
    "A game pauses when another program takes the focus (@6 resumes); the\n"
    "menu turns that off. The settings are kept in $XDG_CONFIG_HOME/kolpin/kolpin.ini\n"
    "(by default ~/.config/kolpin/kolpin.ini).\n"
    "\n"
    "The Hall of Fame, HoF.dat, is kept in the program's folder when it can be\n"
    "written; an installed game, or a copy whose folder cannot be written, keeps\n"
    "it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).\n";

const char* const default_key_names[] = {"Left", "Right", "Up", "Down", "Q", "P", "Enter", "M"};

// The text with @0 to @7 replaced by the keys' names.
std::string with_keys(std::string_view text_in, const std::vector<std::string>& key_names) {
    std::string text;
    for (size_t i = 0; i < text_in.size(); ++i) {
        const char c = text_in[i];
        if (c == '@' && i + 1 < text_in.size()) {
            const size_t action = size_t(text_in[++i] - '0');
            text += action < key_names.size() && key_names.size() == std::size(default_key_names)
                        ? key_names[action]
                        : std::string(default_key_names[action]);
        } else {
            text += c;
        }
    }
    return text;
}
}  // namespace

bool asks_for_help(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return true;
        }
    }
    return false;
}

CommandLine read_command_line(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err, const std::vector<std::string>& key_names) {
    if (argc <= 1) {
        return {};
    }
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        out << usage << '\n'
            << help_text << with_keys(keys_text, key_names) << with_keys(more_help_text, key_names);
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
