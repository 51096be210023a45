// The command line: --help and --version answer without a window, in the player's language;
// --no-music starts muted.
#include "app/command_line.h"

#include <QCoreApplication>
#include <ostream>
#include <string>
#include <string_view>

#include "kolpin_version.h"

namespace kolpin {

namespace {
constexpr const char* usage =
    QT_TRANSLATE_NOOP("CommandLine", "Usage: kolpin [--help | --version | --no-music]\n");

// The help's paragraphs, each translated by itself; a blank line between them.
constexpr const char* help_paragraphs[] = {
    QT_TRANSLATE_NOOP("CommandLine", "Kolpin, a falling-block puzzle game.\n"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Options:\n"
        "  --help       show this help and exit\n"
        "  --version    show the version and exit\n"
        "  --no-music   start with the music off (the kept setting stays as it is)\n"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Keys during a game: Left and Right move the piece, Up cycles its tiles,\n"
        "Down pushes it down, P pauses, Enter resumes, Q quits.\n"
        "Keys at any time: M music on or off, Ctrl+N or F2 start a game (from the\n"
        "start screen), Ctrl+Q quit, F1 how to play, F11 fullscreen (Escape leaves\n"
        "it on the start screen). A right click on the window opens the menu: music,\n"
        "volume, pause when away, size (100, 150 or 200 %, or fit to screen),\n"
        "fullscreen, how to play, about.\n"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "The game speaks English, German, French, Spanish and Italian, as the\n"
                      "desktop's language gives it (LANGUAGE, LC_MESSAGES, LANG).\n"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Start at chooses the board and the pace a game begins with, not its stage:\n"
                      "every game starts at stage 1, and every hundred removed tiles raise the\n"
                      "stage. Level 1 starts on an empty board, level n with n rows of tiles, and\n"
                      "from level 3 on the piece falls as fast as at stage n - 1 from level 1.\n"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "A game pauses when another program takes the focus (Enter resumes); the\n"
                      "menu turns that off. The settings are kept in "
                      "$XDG_CONFIG_HOME/kolpin/kolpin.ini\n"
                      "(by default ~/.config/kolpin/kolpin.ini).\n"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "The Hall of Fame, HoF.dat, is kept in the program's folder when it can be\n"
        "written; an installed game, or a copy whose folder cannot be written, keeps\n"
        "it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).\n"),
};

// A text of the command line in the player's language, when an application has its
// translations; the English text itself otherwise.
std::string text(const char* english) {
    return QCoreApplication::translate("CommandLine", english).toStdString();
}

// text(pattern) with its "%1" replaced by value.
std::string text(const char* pattern, std::string_view value) {
    return QCoreApplication::translate("CommandLine", pattern)
        .arg(QString::fromUtf8(value.data(), qsizetype(value.size())))
        .toStdString();
}
}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
    if (argc <= 1) {
        return {};
    }
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        out << text(usage);
        for (const char* paragraph : help_paragraphs) {
            out << '\n' << text(paragraph);
        }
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
        err << text(QT_TRANSLATE_NOOP("CommandLine", "kolpin: '%1' takes no other argument\n"),
                    first)
            << text(usage);
    } else {
        err << text(QT_TRANSLATE_NOOP("CommandLine", "kolpin: unknown argument '%1'\n"), refused)
            << text(usage);
    }
    return {CommandLineOutcome::exit_usage_error};
}

}  // namespace kolpin
