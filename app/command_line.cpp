// The command line: --help and --version answer without a window, in the player's language;
// --no-music starts muted.
#include "app/command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>
#include <string>
#include <string_view>

#include "app/controls.h"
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
        "Keys during a game: %1 and %2 move the piece, %3 cycles its tiles,\n"
        "%4 pushes it down, %5 pauses, %6 resumes, %7 quits (also on the start\n"
        "screen).\n"
        "Keys at any time: %8 music on or off, Ctrl+N or F2 start a game (from the\n"
        "start screen), Ctrl+H the Hall of Fame, Ctrl+Q quit, F1 how to play, F11\n"
        "fullscreen (Escape leaves it on the start screen). A right click on the\n"
        "window, Shift+F10 or the Menu key opens the menu: music, volume, pause when\n"
        "away, size (100, 150 or 200 %, or fit to screen), fullscreen, controls (the\n"
        "keys and the gamepad's buttons), the Hall of Fame, how to play, about.\n"
        "A gamepad works when plugged in: the d-pad or the left stick moves and\n"
        "pushes down, the south button (A) cycles, Start pauses and resumes.\n"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "The game speaks English, German, French, Spanish and Italian, as the\n"
                      "desktop's language gives it (LANGUAGE, LC_MESSAGES, LANG).\n"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Start at chooses the board and the pace a game begins with, not its stage:\n"
                      "every game starts at stage 1, and every hundred removed tiles raise the\n"
                      "stage. Level 1 starts on an empty board, level n with n rows of tiles, and\n"
                      "from level 3 on the piece falls as fast as at stage n - 1 from level 1.\n"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "A game pauses when another program takes the focus (%1 resumes); the\n"
                      "menu turns that off. The settings are kept in "
                      "$XDG_CONFIG_HOME/kolpin/kolpin.ini\n"
                      "(by default ~/.config/kolpin/kolpin.ini).\n"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "The Hall of Fame, HoF.dat, is kept in the program's folder when it can be\n"
        "written; an installed game, or a copy whose folder cannot be written, keeps\n"
        "it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).\n"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Every game that ends adds a line to the record of your games,\n"
        "$XDG_DATA_HOME/kolpin/games.csv (by default ~/.local/share/kolpin/games.csv),\n"
        "a text file with a header line. Ctrl+I or Statistics in the menu shows its\n"
        "totals, the bests at each start level and a chart of the last 100 scores.\n"),
};

// A text of the command line in the player's language, when an application has its
// translations; the English text itself otherwise.
std::string text(const char* english) {
    return QCoreApplication::translate("CommandLine", english).toStdString();
}

// The keys as set, by KeyAction; the defaults when none are given.
QStringList key_names_or_defaults(const std::vector<std::string>& key_names) {
    QStringList names;
    const KeyChoices defaults = default_controls().keys;
    for (size_t i = 0; i < defaults.size(); ++i) {
        names << (key_names.size() == defaults.size() ? QString::fromStdString(key_names[i])
                                                      : ControlTexts::key_name(defaults[i]));
    }
    return names;
}

// A paragraph of the help with the keys' names in it: the keys paragraph names them all, in
// the order the player reads them; the pause paragraph names the resume key.
std::string with_keys(const char* paragraph, const QStringList& keys) {
    const QString translated = QCoreApplication::translate("CommandLine", paragraph);
    if (translated.contains(QLatin1String("%8"))) {
        const auto key = [&keys](KeyAction action) { return keys[int(action)]; };
        return translated
            .arg(key(KeyAction::move_left), key(KeyAction::move_right), key(KeyAction::cycle),
                 key(KeyAction::push_down), key(KeyAction::pause), key(KeyAction::resume),
                 key(KeyAction::quit), key(KeyAction::music))
            .toStdString();
    }
    if (translated.contains(QLatin1String("%1"))) {
        return translated.arg(keys[int(KeyAction::resume)]).toStdString();
    }
    return translated.toStdString();
}

// text(pattern) with its "%1" replaced by value.
std::string text(const char* pattern, std::string_view value) {
    return QCoreApplication::translate("CommandLine", pattern)
        .arg(QString::fromUtf8(value.data(), qsizetype(value.size())))
        .toStdString();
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

CommandLine read_command_line(int argc, const char* const* argv,
                              const std::vector<std::string>& key_names) {
    if (argc <= 1) {
        return {};
    }
    CommandLine read;
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        read.outcome = CommandLineOutcome::exit_success;
        read.output = text(usage);
        const QStringList keys = key_names_or_defaults(key_names);
        for (const char* paragraph : help_paragraphs) {
            read.output += '\n' + with_keys(paragraph, keys);
        }
        return read;
    }
    if (argc == 2 && first == "--version") {
        read.outcome = CommandLineOutcome::exit_success;
        read.output = std::string("kolpin ") + version + '\n';
        return read;
    }
    // A run of the game takes --no-music alone, given any number of times.
    int i = 1;
    while (i < argc && std::string_view(argv[i]) == "--no-music") {
        ++i;
    }
    if (i == argc) {
        read.no_music = true;
        return read;
    }
    // Name the first argument that is not a lone --help or --version, nor --no-music.
    const bool first_known = first == "--help" || first == "-h" || first == "--version";
    const std::string_view refused =
        first_known ? std::string_view(argv[2]) : std::string_view(argv[i]);
    read.outcome = CommandLineOutcome::exit_usage_error;
    if (refused == "--no-music") {
        read.error_output =
            text(QT_TRANSLATE_NOOP("CommandLine", "kolpin: '%1' takes no other argument\n"), first);
    } else {
        read.error_output =
            text(QT_TRANSLATE_NOOP("CommandLine", "kolpin: unknown argument '%1'\n"), refused);
    }
    read.error_output += text(usage);
    return read;
}

}  // namespace kolpin
