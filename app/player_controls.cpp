// PlayerControls: the player's keys and buttons applied, the keys around the game, the Controls
// page.
#include "app/player_controls.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "app/controls_page.h"
#include "app/game_window.h"
#include "app/program_keys.h"
#include "app/settings.h"
#include "game/game.h"
#include "qt_platform/qt_platform.h"

namespace kolpin {

namespace {
// Holds the player's key and pad choices in choices_ and passes them on to the platform, the
// gamepad and the music item. A change goes through set_choices(), which stores, applies and then
// writes it. Window actions open the Hall of Fame, the Controls page and the menu, while an event
// filter on the application handles the quit key when no game runs.
QAction* window_action(QWidget& form, const char* name, const QString& text) {
    auto* action = new QAction(text, &form);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(false);
    form.addAction(action);
    return action;
}
}  // namespace

PlayerControls::PlayerControls(GameWindow& form, Settings& settings, QAction& music,
                               std::function<void()> open_menu, std::function<void()> quit)
    : QObject(&form.widget()),
      form_(form),
      settings_(settings),
      music_(music),
      open_menu_(std::move(open_menu)),
      quit_(std::move(quit)),
      choices_(read_controls(settings)) {
    QWidget& window = form_.widget();
    hall_of_fame_ = window_action(window, "Hall_Of_Fame_Action", tr("Hall of Fame (Ctrl+H)"));
    hall_of_fame_->setShortcuts(program_shortcuts(ProgramAction::hall_of_fame));
    connect(hall_of_fame_, &QAction::triggered, this, [this] { show_hall_of_fame(); });

    controls_ = window_action(window, "Controls_Action", tr("&Controls\u2026"));
    connect(controls_, &QAction::triggered, this, [this] { show_page(); });

    QAction* menu_key = window_action(window, "Menu_Key_Action", tr("Menu"));
    menu_key->setShortcuts(program_shortcuts(ProgramAction::menu));
    connect(menu_key, &QAction::triggered, this, [this] { open_menu_from_keyboard(); });

    // The pause button of a pad pauses a running game and resumes a paused one.
    GameWindow* form_pointer = &form_;
    // The query captures the window, not this object, so it reads the pause flag afresh at each
    // call and needs only the window to be alive.
    form_.platform().gamepad().set_paused_query(
        [form_pointer] { return form_pointer->game().state.pause_flag == flag_true; });
    // Not set_choices(), which would write back the choices just read.
    apply();
    // On the application the filter sees key presses whichever control has the focus, so
    // eventFilter() has to check the window itself.
    QCoreApplication::instance()->installEventFilter(this);
}

void PlayerControls::set_choices(const ControlChoices& choices) {
    choices_ = choices;
    apply();
    write_controls(settings_, choices_);
}

void PlayerControls::apply() {
    QtPlatform& platform = form_.platform();
    // One index serves both GameAction and the keys array, so the two orders must agree;
    // reordering one alone would give actions each other's keys.
    for (int i = 0; i < game_action_count; ++i) {
        platform.set_game_key(GameAction(i), choices_.keys[size_t(i)]);
    }
    platform.gamepad().set_buttons(choices_.pad);
    // The music key is the program's own; the menu names it as set.
    const int key = choices_.keys[size_t(KeyAction::music)];
    // Replaces the shortcut the item had, so the former key no longer switches the music.
    music_.setShortcut(QKeySequence(key));
    music_.setText(key == Qt::Key_M ? QCoreApplication::translate("PlayerMenu", "Music (M)")
                                    : QCoreApplication::translate("PlayerMenu", "Music (%1)")
                                          .arg(ControlTexts::key_name(key)));
}

QStringList PlayerControls::key_names() const {
    QStringList names;
    for (const int key : choices_.keys) {
        names << ControlTexts::key_name(key);
    }
    return names;
}

void PlayerControls::show_page() {
    // The page lives on the stack and exec() returns only when it closes, so its callback cannot
    // outlast this call. Each change it reports goes through set_choices().
    ControlsPage page(
        choices_, [this](const ControlChoices& choices) { set_choices(choices); },
        form_.platform().gamepad(), &form_.widget());
    page.exec();
}

void PlayerControls::show_hall_of_fame() {
    form_.Command1_Click();
}

void PlayerControls::open_menu_from_keyboard() {
    open_menu_();
}

bool PlayerControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !form_.game_running()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not in the mask, so Shift with the quit key still counts as alone, while Ctrl,
        // Alt or Meta with it does not.
        const bool alone =
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Only in the main window itself, with none of our windows or menus over it: in a
        // dialog a Q is the dialog's (a letter of a name).
        if (!key->isAutoRepeat() && alone &&
            form_.platform().mapped_key(key->key()) == key_of(GameAction::quit) &&
            QApplication::activeWindow() == &form_.widget() && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &form_.widget()) {
            // Qt offers a key press to the window's QWindow before its widgets; the isWidgetType()
            // test lets that one pass, and returning true stops the press from reaching the widget
            // as well.
            quit_();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kolpin
