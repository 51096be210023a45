// The table of what the player can hold with a key or a pad button: each action's settings
// entry, name, default key or button and line of help. The Controls page, the settings, the
// help page, the Qt platform's default keys and the gamepad's default buttons are made from it.
#pragma once

#include <QCoreApplication>
#include <Qt>
#include <array>
#include <cstdint>

#include "core/game_text.h"
#include "platform/game_actions.h"
#include "qt_platform/pad_actions.h"

namespace kolpin {

// The game's actions in GameAction's order, then the music switch, which is the program's own
// key but may be moved to free M.
enum class KeyAction : int16_t { KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_NAME) music };
inline constexpr int key_action_count = game_action_count + 1;

struct KeyActionRow {
    KeyAction action;
    const char* entry;  // in the settings file
    const char* name;   // on the Controls page, translated as ControlTexts
    int default_key;    // a Qt key code, Return for either Enter
    // What the help page says the key does, translated as HelpWindow; none: it shares the
    // line of the action above it.
    const char* help;
    // The man page's line for it, in roff, English only; none with no help line.
    const char* man;
};

// In the order the Controls page and the help list them: the game's actions, then the music.
#define KOLPIN_ACTION_ROW(action, key, code, entry, qt_key, name, help, man) \
    {KeyAction::action, entry, name, Qt::qt_key, help, man},
inline constexpr KeyActionRow key_actions[] = {
    KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_ROW){
        KeyAction::music, "controls/music", QT_TRANSLATE_NOOP("ControlTexts", "Music on or off"),
        Qt::Key_M,
        QT_TRANSLATE_NOOP("HelpWindow", "music on or off (the sound effects stay as they are)"),
        "switch the music on or off, on the start screen and during a game."},
};
#undef KOLPIN_ACTION_ROW

// Every action has exactly one row.
constexpr bool each_action_once() {
    bool key_seen[key_action_count] = {};
    for (const KeyActionRow& row : key_actions) {
        if (key_seen[int(row.action)]) {
            return false;
        }
        key_seen[int(row.action)] = true;
    }
    for (int i = 0; i < pad_action_count; ++i) {
        if (pad_actions[i].action != PadAction(i)) {
            return false;
        }
    }
    return std::size(key_actions) == size_t(key_action_count) &&
           std::size(pad_actions) == size_t(pad_action_count);
}
static_assert(each_action_once(), "one row an action, pads in PadAction's order");

// The row of a key action.
constexpr const KeyActionRow& key_action_row(KeyAction action) {
    for (const KeyActionRow& row : key_actions) {
        if (row.action == action) {
            return row;
        }
    }
    return key_actions[0];
}

}  // namespace kolpin
