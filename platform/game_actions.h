// The table of the game's actions: what a key or a pad button can hold, the key code the game
// polls for each, and what the player reads of it.
#pragma once

#include <array>
#include <cstdint>

namespace kolpin {

// One row an action, in the order the Controls page and the help list them:
//   X(action, key, code, entry, qt_key, name, help, man)
// action: its name in GameAction and KeyAction; key, code: its virtual-key code vk::key, as the
// game's poll asks for it (whatever input holds the action holds this code in the record of
// held keys); entry: its settings entry; qt_key: its default key, Qt::qt_key; name: its name on
// the Controls page; help: what the help page says it does (nullptr: it shares the line of the
// action above it); man: the man page's line for it, in roff (nullptr: it shares the line
// above). The texts are expanded only where Qt translates them; the rules see only the
// actions and their codes.
#define KOLPIN_GAME_ACTIONS(X)                                                                  \
    X(move_left, Left, 37, "controls/move_left", Key_Left,                                      \
      KOLPIN_TEXT("ControlTexts", "Move left"),                                                 \
      KOLPIN_TEXT("HelpWindow", "move the piece one column"), "move the piece one column.")     \
    X(move_right, Right, 39, "controls/move_right", Key_Right,                                  \
      KOLPIN_TEXT("ControlTexts", "Move right"), nullptr, nullptr)                              \
    X(cycle, Up, 38, "controls/cycle", Key_Up, KOLPIN_TEXT("ControlTexts", "Cycle the tiles"),  \
      KOLPIN_TEXT("HelpWindow", "cycle the three tiles of the piece"),                          \
      "cycle the three tiles of the piece.")                                                    \
    X(push_down, Down, 40, "controls/push_down", Key_Down,                                      \
      KOLPIN_TEXT("ControlTexts", "Push down"),                                                 \
      KOLPIN_TEXT("HelpWindow", "push the piece one row down"), "push the piece one row down.") \
    X(pause, P, 80, "controls/pause", Key_P, KOLPIN_TEXT("ControlTexts", "Pause"),              \
      KOLPIN_TEXT("HelpWindow", "pause"), "pause the game.")                                    \
    X(resume, Return, 13, "controls/resume", Key_Return, KOLPIN_TEXT("ControlTexts", "Resume"), \
      KOLPIN_TEXT("HelpWindow", "resume after a pause"), "resume a paused game.")               \
    X(quit, Q, 81, "controls/quit", Key_Q, KOLPIN_TEXT("ControlTexts", "Quit"),                 \
      KOLPIN_TEXT("HelpWindow", "quit the game and the program"),                               \
      "quit the game and the program; on the start screen, quit the program.")

#define KOLPIN_ACTION_NAME(action, key, code, entry, qt_key, name, help, man) action,

enum class GameAction : int16_t { KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_NAME) };

// Virtual-key codes of the keys the game polls.
namespace vk {
#define KOLPIN_ACTION_VK(action, key, code, entry, qt_key, name, help, man) \
    inline constexpr int16_t key = code;
KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_VK)
#undef KOLPIN_ACTION_VK
}  // namespace vk

#define KOLPIN_ACTION_CODE(action, key, code, entry, qt_key, name, help, man) vk::key,
inline constexpr std::array action_key =
    std::to_array<int16_t>({KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_CODE)});
#undef KOLPIN_ACTION_CODE
inline constexpr int game_action_count = int(action_key.size());

inline int16_t key_of(GameAction action) {
    return action_key[size_t(action)];
}

}  // namespace kolpin
