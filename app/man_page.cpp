// The man page from its template: the keys from the tables of the actions and of the program's
// own keys, the numbers from the rules.
#include "app/man_page.h"

#include <QKeySequence>
#include <QStringList>
#include <iterator>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/program_keys.h"
#include "audio/effect_table.h"
#include "core/game_state.h"

namespace kolpin {

namespace {

// A program key as the man page names it: "Ctrl+N", "Shift+F10", "Escape", "Menu".
QString key_text(const ProgramKey& key) {
    if (key.key == Qt::Key_Escape && key.modifiers == 0) {
        return QStringLiteral("Escape");
    }
    return QKeySequence(QKeyCombination(Qt::KeyboardModifiers(key.modifiers), Qt::Key(key.key)))
        .toString(QKeySequence::PortableText);
}

// One entry of the KEYS list: the keys in bold, then the roff text of the line.
QString entry(const QString& keys, const char* line) {
    return QStringLiteral(".TP\n.B %1\n%2\n").arg(keys, QString::fromUtf8(line));
}

// The game's actions at their default keys, in the table's order; an action without a line of
// its own adds its key to the line above.
ManKeyList game_key_lines(std::span<const KeyActionRow> actions) {
    ManKeyList lines;
    QString keys;
    const char* line = nullptr;
    for (const KeyActionRow& row : actions) {
        // English key names: no translator is loaded at build time.
        const QString name = ControlTexts::key_name(row.default_key);
        if (row.man == nullptr) {
            keys += QStringLiteral(", ") + name;
            continue;
        }
        if (line != nullptr) {
            lines.text += entry(keys, line);
            ++lines.game_lines;
        }
        keys = name;
        line = row.man;
    }
    if (line != nullptr) {
        lines.text += entry(keys, line);
        ++lines.game_lines;
    }
    return lines;
}

QString program_key_lines(std::span<const ProgramKey> keys,
                          std::span<const ProgramActionManLine> lines) {
    QString text;
    for (const ProgramActionManLine& line : lines) {
        QString shown = line.keys == nullptr ? QString() : QString::fromUtf8(line.keys);
        if (line.action) {
            for (const ProgramKey& key : keys) {
                if (key.action == *line.action) {
                    shown += (shown.isEmpty() ? QString() : QStringLiteral(", ")) + key_text(key);
                }
            }
        }
        text += entry(shown, line.man);
    }
    return text;
}

// What the sound effects mark, from their table: "a piece landing, ..., the game lost and a name
// entered into the Hall of Fame".
QString sound_effects() {
#define KOLPIN_EFFECT_MAN(name, sound, chain_wave, help, man) man,
    const char* const lines[] = {KOLPIN_SOUND_EFFECTS(KOLPIN_EFFECT_MAN)};
#undef KOLPIN_EFFECT_MAN
    QStringList told;
    for (const char* line : lines) {
        if (line != nullptr) {
            told << QString::fromUtf8(line);
        }
    }
    const QString last = told.isEmpty() ? QString() : told.takeLast();
    return told.isEmpty() ? last : told.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

ManKeyList man_key_list(std::span<const KeyActionRow> actions, std::span<const ProgramKey> keys,
                        std::span<const ProgramActionManLine> lines) {
    ManKeyList list = game_key_lines(actions);
    list.text += program_key_lines(keys, lines);
    return list;
}

QString number_in_words(int number) {
    static const char* const words[] = {
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    if (number >= 0 && number < int(std::size(words))) {
        return QString::fromLatin1(words[number]);
    }
    if (number == 100) {
        return QStringLiteral("hundred");
    }
    return QString::number(number);
}

QString man_page(const QString& page_template) {
    const ManKeyList keys = man_key_list(key_actions, program_keys, program_action_man);
    QString page = page_template;
    page.replace(QStringLiteral("{{keys}}\n"), keys.text);
    page.replace(QStringLiteral("{{game_key_lines}}"), number_in_words(keys.game_lines));
    page.replace(QStringLiteral("{{wave_factor}}"), number_in_words(int(wave_points(1))));
    page.replace(QStringLiteral("{{board_columns}}"), number_in_words(board_columns));
    page.replace(QStringLiteral("{{board_rows}}"), number_in_words(board_rows));
    page.replace(QStringLiteral("{{tiles_per_stage}}"), number_in_words(tiles_per_stage));
    page.replace(QStringLiteral("{{sound_effects}}"), sound_effects());
    page.replace(QStringLiteral("{{sizes}}"), size_list());
    return page;
}

}  // namespace kolpin
