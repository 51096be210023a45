// The command line: --help and --version answer without a window; --no-music starts muted.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <span>
#include <string>
#include <vector>

#include "app/program_keys.h"
#include "qt_platform/action_table.h"

namespace kolpin {

// What main() does after reading its arguments.
enum class CommandLineOutcome { run_game, exit_success, exit_usage_error };

// Exit status for an argument the program does not know.
constexpr int usage_error_status = 2;

struct CommandLine {
    CommandLineOutcome outcome = CommandLineOutcome::run_game;
    // This run starts with the music off; the kept setting is left as it is.
    bool no_music = false;
    // What the program prints on standard output (the help, the version) and on standard error
    // (what was wrong with the arguments) before it ends.
    std::string output;
    std::string error_output;
};

// key_names: the keys as the player set them, by action (move left, move right, cycle, push
// down, quit, pause, resume, music), for --help; empty: the default keys.
CommandLine read_command_line(int argc, const char* const* argv,
                              const std::vector<std::string>& key_names = {});

// One of the program's own keys as the texts name it, in the player's language: in a sentence,
// "Ctrl+N", "Escape", "the Menu key"; as a label (the help page's table of keys), the Menu key
// as "Menu".
QString program_key_name(const ProgramKey& key);
QString program_key_label(const ProgramKey& key);

// The items as a sentence names the one or the other, in the player's language: "A", "A or
// B", "A, B or C".
QString either(const QStringList& items);
// The window's sizes, in percent, as the texts name them: "100, 150 or 200".
QString size_list();

// What --help's paragraphs name, by the name of their %{name} marks: each action's key as set,
// by its settings entry ("move_left"; action_keys by KeyAction), each of the program's actions
// with its keys from keys ("start_game": "Ctrl+N or F2"), and the sizes ("100, 150 or 200").
using HelpFacts = QMap<QString, QString>;
HelpFacts help_facts(const QStringList& action_keys, std::span<const ProgramKey> keys);
// A line for each action with a line of help that none of the paragraphs names by its mark (an
// action new to the table): its key and that line, "Space: drop the piece".
QString unnamed_action_lines(const QStringList& paragraphs, std::span<const KeyActionRow> actions,
                             const QStringList& action_keys);
// The paragraph with each %{name} replaced by its fact; a mark without one is left as it is.
QString fill_facts(const QString& paragraph, const HelpFacts& facts);

// Whether the arguments ask for the help, which then names the keys as set.
bool asks_for_help(int argc, const char* const* argv);

}  // namespace kolpin
