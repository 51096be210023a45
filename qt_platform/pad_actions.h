// The table of what a pad's buttons can hold: each pad action's settings entry, name and default
// button. Without Qt, so the gamepad builds and is tested without it.
#pragma once

#include <cstdint>

#include "core/game_text.h"

namespace kolpin {

// What a pad can hold. The left stick always moves and pushes like the d-pad; the buttons are
// the player's choice. Pause and resume share one button: it pauses a running game and
// resumes a paused one.
enum class PadAction : int16_t { move_left, move_right, cycle, push_down, pause_resume, quit };
inline constexpr int pad_action_count = 6;

// The buttons of the controller database's standard layout (SDL_GameControllerButton).
namespace pad_button {
inline constexpr int none = -1;
inline constexpr int a = 0;
inline constexpr int start = 6;
inline constexpr int dpad_down = 12;
inline constexpr int dpad_left = 13;
inline constexpr int dpad_right = 14;
}  // namespace pad_button

struct PadActionRow {
    PadAction action;
    const char* entry;  // in the settings file
    const char* name;   // on the Controls page, translated as ControlTexts
    int default_button;
};

// In PadAction's order.
inline constexpr PadActionRow pad_actions[] = {
    {PadAction::move_left, "gamepad/move_left", KOLPIN_TEXT("ControlTexts", "Move left"),
     pad_button::dpad_left},
    {PadAction::move_right, "gamepad/move_right", KOLPIN_TEXT("ControlTexts", "Move right"),
     pad_button::dpad_right},
    {PadAction::cycle, "gamepad/cycle", KOLPIN_TEXT("ControlTexts", "Cycle the tiles"),
     pad_button::a},
    {PadAction::push_down, "gamepad/push_down", KOLPIN_TEXT("ControlTexts", "Push down"),
     pad_button::dpad_down},
    {PadAction::pause_resume, "gamepad/pause_resume",
     KOLPIN_TEXT("ControlTexts", "Pause and resume"), pad_button::start},
    {PadAction::quit, "gamepad/quit", KOLPIN_TEXT("ControlTexts", "Quit"), pad_button::none},
};

}  // namespace kolpin
