// The man page, made at build time from its template and the tables the program runs on.
#pragma once

#include <QString>
#include <span>

#include "app/program_keys.h"
#include "qt_platform/action_table.h"

namespace kolpin {

struct ManKeyList {
    QString text;        // roff: a .TP entry a line
    int game_lines = 0;  // how many of them, from the top, are the game's actions' lines
};

// The KEYS list from these tables: the actions' lines (an action without one adds its default
// key to the line above), then the program's lines, each with its keys from keys.
ManKeyList man_key_list(std::span<const KeyActionRow> actions, std::span<const ProgramKey> keys,
                        std::span<const ProgramActionManLine> lines);

// The template with its marks filled in: {{keys}} (a line of its own) becomes the KEYS list, the
// game's actions and the program's own keys with their lines; {{game_key_lines}} the number of
// the game's lines in it, in words; {{wave_factor}}, {{board_columns}}, {{board_rows}} and
// {{tiles_per_stage}} the rules' numbers, in words; {{sound_effects}} what the sound effects
// mark, from their table; {{sizes}} the window's sizes ("100, 150 or 200"). A mark it does not know
// is left as it is.
QString man_page(const QString& page_template);

// A number as the man page writes it: "ten", "hundred"; one it has no word for, in digits.
QString number_in_words(int number);

}  // namespace kolpin
