// Controls: default keys and buttons, their names, refusals, and their entries in the settings.
#include "app/controls.h"

#include <QKeySequence>

#include "app/program_keys.h"
#include "app/settings.h"

namespace kolpin {

namespace {

// Decides which key or pad button an action may have, names them for the player, and carries the
// whole set to and from the settings. key_refusal and button_refusal hold the rules for both a
// fresh press and a stored set, so a settings file edited by hand meets the same checks as the
// Controls page. Only differences from default_controls are stored; reading therefore starts with
// the defaults and lays the entries over them. The choices are arrays indexed by the action's
// value, and either Enter key is kept as Return throughout.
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

// Qt gives the keypad's Enter a code of its own. Without this step the two Enter keys would count
// as different, and one could be given to a second action unnoticed.
int normal_key(int qt_key) {
    return qt_key == Qt::Key_Enter ? int(Qt::Key_Return) : qt_key;
}

}  // namespace

ControlChoices default_controls() {
    ControlChoices choices;
    for (const KeyActionRow& row : key_actions) {
        choices.keys[size_t(row.action)] = row.default_key;
    }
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
            // NativeText is for reading on the screen only; the settings are written and read as
            // PortableText, which does not change with the language.
            return QKeySequence(qt_key).toString(QKeySequence::NativeText);
    }
}

QString ControlTexts::action_name(KeyAction action) {
    return QCoreApplication::translate("ControlTexts", key_action_row(action).name);
}

QString ControlTexts::action_name(PadAction action) {
    // Indexed directly, so row i of pad_actions must belong to PadAction(i); the loops in
    // read_controls and write_controls depend on the same order.
    return QCoreApplication::translate("ControlTexts", pad_actions[int(action)].name);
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

// The first rule that applies gives the message, so the order of the checks decides what the
// player reads. The key is compared with the set passed in, which lets read_controls test a set
// that is not in use yet.
QString ControlTexts::key_refusal(const KeyChoices& keys, KeyAction action, int qt_key,
                                  Qt::KeyboardModifiers modifiers) {
    qt_key = normal_key(qt_key);
    // Shift is left out: a letter pressed with Shift is still accepted as that letter, unless a
    // program key below claims it.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The program's keys with Ctrl come first: Ctrl+Q is refused as Ctrl+Q, not as a key held
    // with Ctrl.
    for (const ProgramKey& row : program_keys) {
        if ((row.modifiers & Qt::ControlModifier) && (held & Qt::ControlModifier) &&
            row.key == qt_key) {
            return tr(row.refusal);
        }
    }
    // Must come before the test of held: a press of Ctrl can arrive with the Ctrl modifier set,
    // and the player would then be told to press it without Ctrl.
    if (is_modifier(qt_key)) {
        return tr("Shift, Ctrl and Alt are kept for the program's own keys: choose another key.");
    }
    if (held) {
        return tr("A key is held by itself: press it without Ctrl or Alt.");
    }
    // The others, with Shift where the key is the program's only with Shift.
    for (const ProgramKey& row : program_keys) {
        // A program key without Shift in its row is refused whether Shift is down or not; one with
        // Shift in its row only while Shift is down. read_controls passes no modifier, so a stored
        // key of the second kind is kept.
        if (!(row.modifiers & Qt::ControlModifier) && row.key == qt_key &&
            (!(row.modifiers & Qt::ShiftModifier) || (modifiers & Qt::ShiftModifier))) {
            return tr(row.refusal);
        }
    }
    if (qt_key == 0 || qt_key == Qt::Key_unknown) {
        return tr("That key cannot be told apart: choose another key.");
    }
    for (const KeyAction other : key_actions_shown) {
        // The action's own key is passed over, so choosing the same key again is no clash.
        if (other != action && keys[size_t(other)] == qt_key) {
            return tr("%1 is already the key of \u201c%2\u201d.")
                .arg(key_name(qt_key), action_name(other));
        }
    }
    return {};
}

QString ControlTexts::button_refusal(const PadButtons& buttons, PadAction action, int button) {
    // Accepted before the other checks, so several actions can be without a button at once and do
    // not count as duplicates.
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

// Returns either the complete stored set or the complete defaults. One bad pad entry therefore
// also discards the stored keys, and the other way round.
ControlChoices read_controls(const Settings& settings) {
    const ControlChoices defaults = default_controls();
    ControlChoices read = defaults;
    for (int i = 0; i < key_action_count; ++i) {
        const QString entry = QString::fromLatin1(key_action_row(KeyAction(i)).entry);
        if (!settings.contains(entry)) {
            continue;
        }
        const QKeySequence sequence =
            QKeySequence::fromString(settings.value(entry).toString(), QKeySequence::PortableText);
        // An empty text gives 0 keys and "A, B" gives 2; an action has exactly one.
        if (sequence.count() != 1) {
            return defaults;
        }
        const QKeyCombination combination = sequence[0];
        if (combination.keyboardModifiers() != Qt::NoModifier) {
            return defaults;
        }
        read.keys[size_t(i)] = normal_key(int(combination.key()));
    }
    // Checked only once all entries are in. With left and right swapped, both actions hold the
    // same key after the first entry is read, and an earlier check would reject a good set.
    for (const KeyAction action : key_actions_shown) {
        if (!ControlTexts::key_refusal(read.keys, action, read.keys[size_t(action)], Qt::NoModifier)
                 .isEmpty()) {
            return defaults;
        }
    }
    for (int i = 0; i < pad_action_count; ++i) {
        const QString entry = QString::fromLatin1(pad_actions[i].entry);
        if (!settings.contains(entry)) {
            continue;
        }
        const QByteArray name = settings.value(entry).toString().toLatin1();
        const int button = name.isEmpty() ? no_pad_button : Gamepad::button_of(name.constData());
        // An empty entry means that the player chose no button, while an unknown name also comes
        // back as no_pad_button; the text tells the two apart.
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
        const QString entry = QString::fromLatin1(key_action_row(KeyAction(i)).entry);
        if (choices.keys[size_t(i)] == defaults.keys[size_t(i)]) {
            // Removing matters when a choice goes back to its default: the old entry would
            // otherwise be read again at the next start.
            settings.remove(entry);
        } else {
            settings.set_value(
                entry, QKeySequence(choices.keys[size_t(i)]).toString(QKeySequence::PortableText));
        }
    }
    for (int i = 0; i < pad_action_count; ++i) {
        const QString entry = QString::fromLatin1(pad_actions[i].entry);
        if (choices.pad[size_t(i)] == defaults.pad[size_t(i)]) {
            settings.remove(entry);
        } else {
            // Gamepad's own name is stored, which button_of turns back into a number.
            // ControlTexts::button_name would not do, as its text is translated.
            settings.set_value(entry,
                               QString::fromLatin1(Gamepad::button_name(choices.pad[size_t(i)])));
        }
    }
}

}  // namespace kolpin
