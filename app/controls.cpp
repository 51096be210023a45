// Controls: default keys and buttons, their names, refusals, and their entries in the settings.
#include "app/controls.h"

#include <QKeySequence>

#include "app/settings.h"
#include "platform/qt_platform.h"

namespace kolpin {

namespace {

// Settings entries, by KeyAction and by PadAction.
constexpr const char* key_entries[key_action_count] = {
    "controls/move_left", "controls/move_right", "controls/cycle",  "controls/push_down",
    "controls/quit",      "controls/pause",      "controls/resume", "controls/music"};
constexpr const char* pad_entries[pad_action_count] = {"gamepad/move_left",    "gamepad/move_right",
                                                       "gamepad/cycle",        "gamepad/push_down",
                                                       "gamepad/pause_resume", "gamepad/quit"};

bool is_modifier(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

int normal_key(int qt_key) {
    return qt_key == Qt::Key_Enter ? int(Qt::Key_Return) : qt_key;
}

}  // namespace

ControlChoices default_controls() {
    ControlChoices choices;
    const auto game = QtPlatform::default_game_keys();
    for (int i = 0; i < game_action_count; ++i) {
        choices.keys[size_t(i)] = game[size_t(i)];
    }
    choices.keys[size_t(KeyAction::music)] = Qt::Key_M;
    choices.pad = default_pad_buttons();
    return choices;
}

QString ControlTexts::key_name(int qt_key) {
    // The keys whose names are words, in the player's language; letters, digits and function
    // keys read the same everywhere.
    switch (normal_key(qt_key)) {
        case Qt::Key_Return:
            return tr("Enter");
        case Qt::Key_Left:
            return tr("Left");
        case Qt::Key_Right:
            return tr("Right");
        case Qt::Key_Up:
            return tr("Up");
        case Qt::Key_Down:
            return tr("Down");
        case Qt::Key_Space:
            return tr("Space");
        case Qt::Key_Tab:
            return tr("Tab");
        case Qt::Key_Backspace:
            return tr("Backspace");
        case Qt::Key_Delete:
            return tr("Delete");
        case Qt::Key_Insert:
            return tr("Insert");
        case Qt::Key_Home:
            return tr("Home");
        case Qt::Key_End:
            return tr("End");
        case Qt::Key_PageUp:
            return tr("Page Up");
        case Qt::Key_PageDown:
            return tr("Page Down");
        default:
            return QKeySequence(qt_key).toString(QKeySequence::NativeText);
    }
}

QString ControlTexts::action_name(KeyAction action) {
    switch (action) {
        case KeyAction::move_left:
            return tr("Move left");
        case KeyAction::move_right:
            return tr("Move right");
        case KeyAction::cycle:
            return tr("Cycle the tiles");
        case KeyAction::push_down:
            return tr("Push down");
        case KeyAction::quit:
            return tr("Quit");
        case KeyAction::pause:
            return tr("Pause");
        case KeyAction::resume:
            return tr("Resume");
        case KeyAction::music:
            return tr("Music on or off");
    }
    return {};
}

QString ControlTexts::action_name(PadAction action) {
    switch (action) {
        case PadAction::move_left:
            return tr("Move left");
        case PadAction::move_right:
            return tr("Move right");
        case PadAction::cycle:
            return tr("Cycle the tiles");
        case PadAction::push_down:
            return tr("Push down");
        case PadAction::pause_resume:
            return tr("Pause and resume");
        case PadAction::quit:
            return tr("Quit");
    }
    return {};
}

QString ControlTexts::button_name(int button) {
    switch (button) {
        case 0:
            return tr("A (south)");
        case 1:
            return tr("B (east)");
        case 2:
            return tr("X (west)");
        case 3:
            return tr("Y (north)");
        case 4:
            return tr("Back");
        case 5:
            return tr("Guide");
        case 6:
            return tr("Start");
        case 7:
            return tr("Left stick press");
        case 8:
            return tr("Right stick press");
        case 9:
            return tr("Left shoulder");
        case 10:
            return tr("Right shoulder");
        case 11:
            return tr("D-pad up");
        case 12:
            return tr("D-pad down");
        case 13:
            return tr("D-pad left");
        case 14:
            return tr("D-pad right");
        default:
            return tr("none");
    }
}

QString ControlTexts::key_refusal(const KeyChoices& keys, KeyAction action, int qt_key,
                                  Qt::KeyboardModifiers modifiers) {
    qt_key = normal_key(qt_key);
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held & Qt::ControlModifier) {
        switch (qt_key) {
            case Qt::Key_N:
                return tr("Ctrl+N starts a game: choose another key.");
            case Qt::Key_Q:
                return tr("Ctrl+Q quits the program: choose another key.");
            case Qt::Key_H:
                return tr("Ctrl+H opens the Hall of Fame: choose another key.");
            case Qt::Key_I:
                return tr("Ctrl+I opens the Statistics: choose another key.");
            default:
                break;
        }
    }
    if (is_modifier(qt_key)) {
        return tr("Shift, Ctrl and Alt are kept for the program's own keys: choose another key.");
    }
    if (held) {
        return tr("A key is held by itself: press it without Ctrl or Alt.");
    }
    switch (qt_key) {
        case Qt::Key_F1:
            return tr("F1 opens How to play: choose another key.");
        case Qt::Key_F2:
            return tr("F2 starts a game: choose another key.");
        case Qt::Key_F11:
            return tr("F11 switches fullscreen: choose another key.");
        case Qt::Key_Menu:
            return tr("The Menu key opens the menu: choose another key.");
        case Qt::Key_F10:
            if (modifiers & Qt::ShiftModifier) {
                return tr("Shift+F10 opens the menu: choose another key.");
            }
            break;
        case Qt::Key_Escape:
            return tr("Escape closes the windows: choose another key.");
        case 0:
        case Qt::Key_unknown:
            return tr("That key cannot be told apart: choose another key.");
        default:
            break;
    }
    for (const KeyAction other : key_actions_shown) {
        if (other != action && keys[size_t(other)] == qt_key) {
            return tr("%1 is already the key of \u201c%2\u201d.")
                .arg(key_name(qt_key), action_name(other));
        }
    }
    return {};
}

QString ControlTexts::button_refusal(const PadButtons& buttons, PadAction action, int button) {
    if (button == no_pad_button) {
        return {};
    }
    if (button < 0 || button >= Gamepad::button_count) {
        return tr("That button is not in the controller's standard layout.");
    }
    for (int other = 0; other < pad_action_count; ++other) {
        if (PadAction(other) != action && buttons[size_t(other)] == button) {
            return tr("%1 is already the button of \u201c%2\u201d.")
                .arg(button_name(button), action_name(PadAction(other)));
        }
    }
    return {};
}

ControlChoices read_controls(const Settings& settings) {
    const ControlChoices defaults = default_controls();
    ControlChoices read = defaults;
    for (int i = 0; i < key_action_count; ++i) {
        const QString entry = QString::fromLatin1(key_entries[i]);
        if (!settings.contains(entry)) {
            continue;
        }
        const QKeySequence sequence =
            QKeySequence::fromString(settings.value(entry).toString(), QKeySequence::PortableText);
        if (sequence.count() != 1) {
            return defaults;
        }
        const QKeyCombination combination = sequence[0];
        if (combination.keyboardModifiers() != Qt::NoModifier) {
            return defaults;
        }
        read.keys[size_t(i)] = normal_key(int(combination.key()));
    }
    for (const KeyAction action : key_actions_shown) {
        if (!ControlTexts::key_refusal(read.keys, action, read.keys[size_t(action)], Qt::NoModifier)
                 .isEmpty()) {
            return defaults;
        }
    }
    for (int i = 0; i < pad_action_count; ++i) {
        const QString entry = QString::fromLatin1(pad_entries[i]);
        if (!settings.contains(entry)) {
            continue;
        }
        const QByteArray name = settings.value(entry).toString().toLatin1();
        const int button = name.isEmpty() ? no_pad_button : Gamepad::button_of(name.constData());
        if (!name.isEmpty() && button == no_pad_button) {
            return defaults;
        }
        read.pad[size_t(i)] = button;
    }
    for (int i = 0; i < pad_action_count; ++i) {
        if (!ControlTexts::button_refusal(read.pad, PadAction(i), read.pad[size_t(i)]).isEmpty()) {
            return defaults;
        }
    }
    return read;
}

void write_controls(Settings& settings, const ControlChoices& choices) {
    const ControlChoices defaults = default_controls();
    for (int i = 0; i < key_action_count; ++i) {
        const QString entry = QString::fromLatin1(key_entries[i]);
        if (choices.keys[size_t(i)] == defaults.keys[size_t(i)]) {
            settings.remove(entry);
        } else {
            settings.set_value(
                entry, QKeySequence(choices.keys[size_t(i)]).toString(QKeySequence::PortableText));
        }
    }
    for (int i = 0; i < pad_action_count; ++i) {
        const QString entry = QString::fromLatin1(pad_entries[i]);
        if (choices.pad[size_t(i)] == defaults.pad[size_t(i)]) {
            settings.remove(entry);
        } else {
            settings.set_value(entry,
                               QString::fromLatin1(Gamepad::button_name(choices.pad[size_t(i)])));
        }
    }
}

}  // namespace kolpin
