// The command line: --help and --version answer without a window, in the player's language;
// --no-music starts muted.
#include "app/command_line.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <iterator>
#include <string>
#include <string_view>

#include "app/controls.h"
#include "app/program_keys.h"
#include "app/window_size.h"
#include "kolpin_version.h"

namespace kolpin {

namespace {
// Turns the program's arguments into a CommandLine value that says what to do next and what to
// print; nothing is printed from here. For a lone --help each paragraph is translated whole, and
// only then are its %{name} marks replaced, because the English text with its marks is the key of
// the translation. The replacements come from the tables of actions and program keys and from the
// list of sizes, so the help follows the keys as set. Actions that no paragraph marks get lines of
// their own behind the paragraph of the keys.
constexpr const char* usage =
    QT_TRANSLATE_NOOP("CommandLine", "Usage: kolpin [--help | --version | --no-music]\n");

// The paragraph of the keys, among the help's paragraphs.
constexpr size_t keys_paragraph = 2;
// The help's paragraphs, each translated by itself; a blank line between them.
constexpr const char* help_paragraphs[] = {
    QT_TRANSLATE_NOOP("CommandLine", "Kolpin, a falling-block puzzle game.\n"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Options:\n"
        "  --help       show this help and exit\n"
        "  --version    show the version and exit\n"
        "  --no-music   start with the music off (the kept setting stays as it is)\n"),
    // %{name}: the keys as help_facts names them; the lines break where they do with the
    // default keys.
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Keys during a game: %{move_left} and %{move_right} move the piece, %{cycle} cycles "
        "its tiles,\n"
        "%{push_down} pushes it down, %{pause} pauses, %{resume} resumes, %{quit} quits (also "
        "on the start\n"
        "screen).\n"
        "Keys at any time: %{music} music on or off, %{start_game} start a game (from the\n"
        "start screen), %{show_hall_of_fame} the Hall of Fame, %{quit_program} quit, "
        "%{show_help} how to play, %{switch_fullscreen}\n"
        "fullscreen (%{leave_fullscreen} leaves it on the start screen). A right click on the\n"
        "window, %{open_menu} opens the menu: music, volume, pause when\n"
        "away, size (%{sizes} %, or fit to screen), fullscreen, controls (the\n"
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
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "A game pauses when another program takes the focus (%{resume} resumes); the\n"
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
        "a text file with a header line. %{show_statistics} or Statistics in the menu shows its\n"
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
        // A list of any other length is dropped as a whole, not only an empty one: with one name
        // too few, every name shown is a default. The result therefore has one name per KeyAction,
        // which help_facts relies on when it indexes it.
        names << (key_names.size() == defaults.size() ? QString::fromStdString(key_names[i])
                                                      : ControlTexts::key_name(defaults[i]));
    }
    return names;
}

// A program key with its modifiers, the key itself named by name.
QString with_modifiers(const ProgramKey& key, QString name) {
    // Shift is put on before Ctrl, so a key with both reads in the usual order: "N" becomes
    // "Shift+N", then "Ctrl+Shift+N".
    if ((key.modifiers & Qt::ShiftModifier) != 0) {
        name = QCoreApplication::translate("CommandLine", "Shift+%1").arg(name);
    }
    if ((key.modifiers & Qt::ControlModifier) != 0) {
        name = QCoreApplication::translate("CommandLine", "Ctrl+%1").arg(name);
    }
    return name;
}

// The name of an action's key among the facts: its settings entry without its group,
// "move_left".
QString fact_name(const KeyActionRow& row) {
    const QString entry = QString::fromLatin1(row.entry);
    // For "group/move_left" the slash is at 5 and the name starts at 6. An entry without a slash
    // gives -1, so the cut starts at 0 and the whole entry is the name.
    return entry.mid(entry.indexOf(QLatin1Char('/')) + 1);
}

}  // namespace

// Differs from program_key_label for two keys only, Escape and Menu, which need words that fit
// into a sentence; all others are passed on to it.
QString program_key_name(const ProgramKey& key) {
    if (key.key == Qt::Key_Escape) {
        return with_modifiers(key, QCoreApplication::translate("CommandLine", "Escape"));
    }
    if (key.key == Qt::Key_Menu) {
        return with_modifiers(key, QCoreApplication::translate("CommandLine", "the Menu key"));
    }
    return program_key_label(key);
}

QString program_key_label(const ProgramKey& key) {
    if (key.key == Qt::Key_Menu) {
        return with_modifiers(key, QCoreApplication::translate("CommandLine", "Menu"));
    }
    // Only the bare key goes into the sequence: with_modifiers adds Shift and Ctrl in the player's
    // language, and they would appear twice if they were in both.
    return with_modifiers(key, QKeySequence(key.key).toString(QKeySequence::PortableText));
}

QString either(const QStringList& items) {
    QString said;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Three items grow as "A", then "A, B", then "A, B or C": only the last one is joined by
        // the translated pattern. A single item stays as it is, and an empty list gives an empty
        // text.
        said = i == 0 ? items[i]
               : i + 1 < items.size()
                   ? said + QStringLiteral(", ") + items[i]
                   : QCoreApplication::translate("CommandLine", "%1 or %2").arg(said, items[i]);
    }
    return said;
}

QString size_list() {
    QStringList sizes;
    for (const int percent : size_steps) {
        sizes << QString::number(percent);
    }
    return either(sizes);
}

HelpFacts help_facts(const QStringList& action_keys, std::span<const ProgramKey> keys) {
    HelpFacts facts;
    for (const KeyActionRow& row : key_actions) {
        // Indexed by the action's value, not by the row's place in the table, so action_keys must
        // hold a name for each KeyAction; a shorter list would be read past its end.
        facts[fact_name(row)] = action_keys[int(row.action)];
    }
    for (const ProgramActionName& action : program_action_names) {
        QStringList named;
        for (const ProgramKey& key : keys) {
            if (key.action == action.action) {
                named << program_key_name(key);
            }
        }
        // Stored even when no key matched. The fact is then an empty text, and its mark disappears
        // from the help instead of staying there as %{name}.
        facts[QString::fromLatin1(action.name)] = either(named);
    }
    facts[QStringLiteral("sizes")] = size_list();
    return facts;
}

QString unnamed_action_lines(const QStringList& paragraphs, std::span<const KeyActionRow> actions,
                             const QStringList& action_keys) {
    // These must be the paragraphs before fill_facts has run, since filling removes the marks that
    // are searched for here. As they are already translated, a translation that leaves a mark out
    // gets the line too.
    const QString all = paragraphs.join(QLatin1Char('\n'));
    QString lines;
    for (const KeyActionRow& row : actions) {
        // The closing brace belongs to the mark: without it "%{quit" would also be found in
        // "%{quit_program}", and the action would wrongly count as named.
        const QString mark = QStringLiteral("%{") + fact_name(row) + QLatin1Char('}');
        if (!all.contains(mark) && row.help != nullptr) {
            lines += QCoreApplication::translate("CommandLine", "%1: %2\n")
                         .arg(action_keys.value(int(row.action)),
                              QCoreApplication::translate("HelpWindow", row.help));
        }
    }
    return lines;
}

// Copies the paragraph from left to right and never searches what it has put in, so a fact that
// itself contains "%{" stays as it is. In "Press %{x} now" the mark is at 6 and the brace at 9;
// the name is the one character at 8, and copying goes on from 10.
QString fill_facts(const QString& paragraph, const HelpFacts& facts) {
    QString filled;
    qsizetype at = 0;
    for (;;) {
        const qsizetype mark = paragraph.indexOf(QStringLiteral("%{"), at);
        const qsizetype end = mark < 0 ? -1 : paragraph.indexOf(QLatin1Char('}'), mark);
        // Reached when no mark is left, and also when a mark has no closing brace; either way the
        // rest is copied unchanged.
        if (end < 0) {
            return filled + paragraph.mid(at);
        }
        const auto fact = facts.find(paragraph.mid(mark + 2, end - mark - 2));
        filled += paragraph.mid(at, mark - at);
        filled += fact == facts.end() ? paragraph.mid(mark, end + 1 - mark) : *fact;
        at = end + 1;
    }
}

namespace {

// text(pattern) with its "%1" replaced by value.
std::string text(const char* pattern, std::string_view value) {
    // The view is passed with its length, because a string_view need not end in a zero character.
    return QCoreApplication::translate("CommandLine", pattern)
        .arg(QString::fromUtf8(value.data(), qsizetype(value.size())))
        .toStdString();
}
}  // namespace

// Looks at every argument after the program's name, so it also says yes to a --help that
// read_command_line refuses, as in "--help --version". A yes means only that the key names may be
// needed.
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
    // Also covers an empty argument list, where argv[1] must not be read as text. The default
    // value means: run the game, music as kept.
    if (argc <= 1) {
        return {};
    }
    CommandLine read;
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        read.outcome = CommandLineOutcome::exit_success;
        read.output = text(usage);
        const QStringList keys = key_names_or_defaults(key_names);
        const HelpFacts facts = help_facts(keys, program_keys);
        QStringList paragraphs;
        for (const char* paragraph : help_paragraphs) {
            paragraphs << QCoreApplication::translate("CommandLine", paragraph);
        }
        // Worked out before the loop below fills the marks, from the same keys that help_facts was
        // given.
        const QString unnamed = unnamed_action_lines(paragraphs, key_actions, keys);
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const QString filled = fill_facts(paragraphs[i], facts);
            // Each paragraph ends with its own line break, so the one put in front makes the blank
            // line between them. The unnamed actions follow their paragraph directly, without a
            // blank line.
            read.output +=
                '\n' + (size_t(i) == keys_paragraph ? filled + unnamed : filled).toStdString();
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
    // Stops at the first argument that is something else; if there is none, i reaches argc and the
    // game runs muted.
    while (i < argc && std::string_view(argv[i]) == "--no-music") {
        ++i;
    }
    if (i == argc) {
        read.no_music = true;
        return read;
    }
    // Name the first argument that is not a lone --help or --version, nor --no-music.
    const bool first_known = first == "--help" || first == "-h" || first == "--version";
    // argv[2] exists here: a known first argument standing alone has already returned above, so
    // argc is at least 3. In "--help foo" the refused one is "foo"; in "--no-music foo" the loop
    // stopped at 2, which is "foo" again.
    const std::string_view refused =
        first_known ? std::string_view(argv[2]) : std::string_view(argv[i]);
    read.outcome = CommandLineOutcome::exit_usage_error;
    // Possible only after a known first argument, since argv[i] is by then never --no-music. The
    // option is a real one, so the message names the first argument instead: "--version
    // --no-music" says that '--version' takes no other argument.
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
