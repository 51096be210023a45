// Controls: the keys and pad buttons of the player's choice, their names, the keys refused, and
// how they are kept in the settings file.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "platform/game_actions.h"
#include "qt_platform/action_table.h"
#include "qt_platform/gamepad.h"

namespace kolpin {

class Settings;

using KeyChoices = std::array<int, key_action_count>;  // Qt key codes, Return for either Enter

struct ControlChoices {
    KeyChoices keys{};
    PadButtons pad{};
    bool operator==(const ControlChoices&) const = default;
};

// The arrows, Q, P, Enter and M; the d-pad, the south button and Start.
ControlChoices default_controls();

// The order the Controls page and the help list them in: the action table's.
inline constexpr auto key_actions_shown = [] {
    std::array<KeyAction, key_action_count> shown{};
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i] = key_actions[i].action;
    }
    return shown;
}();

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
