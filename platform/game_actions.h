// The game's actions that a key or a pad button can hold, and the key code the game polls for each.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace kolpin {

// In the order the game tests its keys.
enum class GameAction : int16_t { move_left, move_right, cycle, push_down, quit, pause, resume };
inline constexpr int game_action_count = 7;

// The key code the game's poll asks about for each action: whatever input holds an action
// holds this code in the record of held keys.
inline constexpr std::array<int16_t, game_action_count> action_key = {
    vk::Left, vk::Right, vk::Up, vk::Down, vk::Q, vk::P, vk::Return};

inline int16_t key_of(GameAction action) {
    return action_key[size_t(action)];
}

}  // namespace kolpin
