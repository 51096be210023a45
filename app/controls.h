// Controls: the keys and pad buttons of the player's choice, their names, the keys refused, and
// how they are kept in the settings file.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "platform/game_actions.h"
#include "qt_platform/gamepad.h"

namespace kolpin {

class Settings;

// The game's seven actions in the order the game tests them, then the music switch, which is
// the program's own key but may be moved to free M.
enum class KeyAction : int16_t {
    move_left,
    move_right,
    cycle,
    push_down,
    quit,
    pause,
    resume,
    music
};
inline constexpr int key_action_count = 8;
using KeyChoices = std::array<int, key_action_count>;  // Qt key codes, Return for either Enter

struct ControlChoices {
    KeyChoices keys{};
    PadButtons pad{};
    bool operator==(const ControlChoices&) const = default;
};

// The arrows, Q, P, Enter and M; the d-pad, the south button and Start.
ControlChoices default_controls();

// The order the Controls page and the help list them in.
inline constexpr KeyAction key_actions_shown[] = {
    KeyAction::move_left, KeyAction::move_right, KeyAction::cycle, KeyAction::push_down,
    KeyAction::pause,     KeyAction::resume,     KeyAction::quit,  KeyAction::music};

class ControlTexts {
    Q_DECLARE_TR_FUNCTIONS(ControlTexts)

  public:
    // A key as the player reads it: "Left", "Enter", "A", "Space", "F5".
    static QString key_name(int qt_key);
    static QString action_name(KeyAction action);
    static QString action_name(PadAction action);
    static QString button_name(int button);
    // Why a key pressed with these modifiers cannot hold the action; empty when it can.
    static QString key_refusal(const KeyChoices& keys, KeyAction action, int qt_key,
                               Qt::KeyboardModifiers modifiers);
    // Why a pad button cannot hold the action; empty when it can.
    static QString button_refusal(const PadButtons& buttons, PadAction action, int button);
};

// Read once at start: a set that is damaged (an unknown name, a key twice, a refused key) is
// replaced by the defaults as a whole, so no action is ever left without its key.
ControlChoices read_controls(const Settings& settings);
// Written at once; the defaults are written as no entry at all.
void write_controls(Settings& settings, const ControlChoices& choices);

}  // namespace kolpin
