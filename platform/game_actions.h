// The game's actions that a key or a pad button can hold, and the key code the game polls for each.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace kolpin {

// The one list of the game's actions, in the order the game tests its keys, each with the key
// code its poll asks about: whatever input holds an action holds this code in the record of
// held keys. GameAction, the Controls page's KeyAction and action_key are made from it; the
// texts, default keys and buttons of each action are in qt_platform/action_table.h.
#define KOLPIN_GAME_ACTIONS(X) \
    X(move_left, vk::Left)     \
    X(move_right, vk::Right)   \
    X(cycle, vk::Up)           \
    X(push_down, vk::Down)     \
    X(quit, vk::Q)             \
    X(pause, vk::P)            \
    X(resume, vk::Return)

#define KOLPIN_ACTION_NAME(name, code) name,
#define KOLPIN_ACTION_CODE(name, code) code,

enum class GameAction : int16_t { KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_NAME) };

inline constexpr std::array action_key =
    std::to_array<int16_t>({KOLPIN_GAME_ACTIONS(KOLPIN_ACTION_CODE)});
inline constexpr int game_action_count = int(action_key.size());

inline int16_t key_of(GameAction action) {
    return action_key[size_t(action)];
}

}  // namespace kolpin
