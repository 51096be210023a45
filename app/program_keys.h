// The table of the program's own keys: which of its actions each one runs, why the Controls
// page refuses it for the game, and the help page's and the man page's lines for it. The
// menu's shortcuts, the refusal list, the help page, --help and the man page are made from it.
#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <Qt>
#include <iterator>
#include <optional>

namespace kolpin {

enum class ProgramAction : int16_t {
    start,
    hall_of_fame,
    statistics,
    quit,
    help,
    fullscreen,
    menu,
    leave_fullscreen
};

struct ProgramKey {
    ProgramAction action;
    int key;        // a Qt key code
    int modifiers;  // Qt::KeyboardModifier bits
    // Why the key cannot hold an action of the game, translated as ControlTexts.
    const char* refusal;
    // False for the Menu key, which comes as a context-menu event rather than a shortcut.
    bool shortcut = true;
};

inline constexpr ProgramKey program_keys[] = {
    {ProgramAction::start, Qt::Key_N, Qt::ControlModifier,
     QT_TRANSLATE_NOOP("ControlTexts", "Ctrl+N starts a game: choose another key.")},
    {ProgramAction::start, Qt::Key_F2, 0,
     QT_TRANSLATE_NOOP("ControlTexts", "F2 starts a game: choose another key.")},
    {ProgramAction::hall_of_fame, Qt::Key_H, Qt::ControlModifier,
     QT_TRANSLATE_NOOP("ControlTexts", "Ctrl+H opens the Hall of Fame: choose another key.")},
    {ProgramAction::statistics, Qt::Key_I, Qt::ControlModifier,
     QT_TRANSLATE_NOOP("ControlTexts", "Ctrl+I opens the Statistics: choose another key.")},
    {ProgramAction::quit, Qt::Key_Q, Qt::ControlModifier,
     QT_TRANSLATE_NOOP("ControlTexts", "Ctrl+Q quits the program: choose another key.")},
    {ProgramAction::help, Qt::Key_F1, 0,
     QT_TRANSLATE_NOOP("ControlTexts", "F1 opens How to play: choose another key.")},
    {ProgramAction::fullscreen, Qt::Key_F11, 0,
     QT_TRANSLATE_NOOP("ControlTexts", "F11 switches fullscreen: choose another key.")},
    {ProgramAction::menu, Qt::Key_F10, Qt::ShiftModifier,
     QT_TRANSLATE_NOOP("ControlTexts", "Shift+F10 opens the menu: choose another key.")},
    {ProgramAction::menu, Qt::Key_Menu, 0,
     QT_TRANSLATE_NOOP("ControlTexts", "The Menu key opens the menu: choose another key."), false},
    {ProgramAction::leave_fullscreen, Qt::Key_Escape, 0,
     QT_TRANSLATE_NOOP("ControlTexts", "Escape closes the windows: choose another key.")},
};

struct ProgramActionName {
    ProgramAction action;
    const char* name;  // the mark --help's paragraphs name its keys by: %{start_game}
};

inline constexpr ProgramActionName program_action_names[] = {
    {ProgramAction::start, "start_game"},
    {ProgramAction::hall_of_fame, "show_hall_of_fame"},
    {ProgramAction::statistics, "show_statistics"},
    {ProgramAction::quit, "quit_program"},
    {ProgramAction::help, "show_help"},
    {ProgramAction::fullscreen, "switch_fullscreen"},
    {ProgramAction::menu, "open_menu"},
    {ProgramAction::leave_fullscreen, "leave_fullscreen"},
};
static_assert(std::size(program_action_names) == size_t(ProgramAction::leave_fullscreen) + 1,
              "a name for each program action");

struct ProgramActionHelp {
    ProgramAction action;  // its keys, from program_keys, are the line's keys
    const char* help;      // translated as HelpWindow
};

// The help page's lines, in its order; leaving fullscreen is told with fullscreen.
inline constexpr ProgramActionHelp program_action_help[] = {
    {ProgramAction::start, QT_TRANSLATE_NOOP("HelpWindow", "start a game, as Start Game does")},
    {ProgramAction::hall_of_fame,
     QT_TRANSLATE_NOOP("HelpWindow", "the Hall of Fame, as Hi Score / Pause does")},
    {ProgramAction::statistics, QT_TRANSLATE_NOOP("HelpWindow", "the Statistics window")},
    {ProgramAction::quit, QT_TRANSLATE_NOOP("HelpWindow", "quit, also during a game")},
    {ProgramAction::help, QT_TRANSLATE_NOOP("HelpWindow", "this page")},
    {ProgramAction::fullscreen, QT_TRANSLATE_NOOP("HelpWindow", "fullscreen on or off")},
    {ProgramAction::menu, QT_TRANSLATE_NOOP("HelpWindow", "the menu")},
};

struct ProgramActionManLine {
    // none: a key that is not the program's own (Tab), named by keys.
    std::optional<ProgramAction> action;
    const char* keys;  // none: the action's keys, in the table's order
    const char* man;   // in roff, English only
};

// The man page's lines, in its order, after the game's keys.
inline constexpr ProgramActionManLine program_action_man[] = {
    {ProgramAction::start, nullptr,
     "start a game from the start screen, as\n.B \"Start Game\"\ndoes; during a game they do "
     "nothing."},
    {ProgramAction::hall_of_fame, nullptr,
     "show the Hall of Fame, as\n.B \"Hi Score / Pause\"\ndoes; it holds a running game while "
     "it is open."},
    {ProgramAction::statistics, nullptr,
     "show the Statistics window: the totals of your record of games, your bests at\neach start "
     "level and a chart of your last 100 scores; it holds a running game\nwhile it is open, and "
     "Escape closes it."},
    {ProgramAction::quit, nullptr,
     "quit the program at any time; during a game it acts as\n.BR Q ."},
    {ProgramAction::help, nullptr,
     "show\n.BR \"How to play\" :\nthe rules, the scoring, the keys and where the files are. It "
     "holds a running\ngame while it is open."},
    {std::nullopt, "Tab", "move between\n.B Rolling\nand the two lists on the start screen."},
    {ProgramAction::fullscreen, nullptr, "fullscreen on or off, also during a game."},
    {ProgramAction::leave_fullscreen, nullptr,
     "leave fullscreen on the start screen; during a game the key is the game's, and\nonly\n.B "
     "F11\nleaves fullscreen."},
    {ProgramAction::menu, nullptr, "open the game's menu."},
};

// The shortcuts of an action, in the table's order.
inline QList<QKeySequence> program_shortcuts(ProgramAction action) {
    QList<QKeySequence> keys;
    for (const ProgramKey& row : program_keys) {
        if (row.action == action && row.shortcut) {
            keys << QKeySequence(
                QKeyCombination(Qt::KeyboardModifiers(row.modifiers), Qt::Key(row.key)));
        }
    }
    return keys;
}

}  // namespace kolpin
