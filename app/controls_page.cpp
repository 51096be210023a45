// ControlsPage: a row per action with its key or button; a click waits for the new one.
#include "app/controls_page.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt_platform/gamepad.h"

namespace kolpin {

namespace {
// Often enough that a press of a quarter second is seen.
constexpr int pad_poll_ms = 30;

// The text is escaped because the label is read as rich text: a "<" or "&" in a translation would
// otherwise be taken as markup.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}
}  // namespace

// The page is either at rest or waiting for one new key or button. choose_key and choose_button
// begin a wait, eventFilter and poll_pad feed it, and stop_choosing ends it. Each accepted choice
// is handed to apply_ at once, so closing the page has nothing left to save.
ControlsPage::ControlsPage(const ControlChoices& choices,
                           std::function<void(const ControlChoices&)> apply, Gamepad& gamepad,
                           QWidget* parent)
    : QDialog(parent), choices_(choices), apply_(std::move(apply)), gamepad_(gamepad) {
    setObjectName(QStringLiteral("Controls_Page"));
    setWindowTitle(tr("Controls"));
    setModal(true);

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(heading(tr("Keyboard"), this), row++, 0, 1, 2);
    for (const KeyAction action : key_actions_shown) {
        auto* name = new QLabel(ControlTexts::action_name(action), this);
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Key_%1").arg(int(action)));
        // A push button in a dialog is otherwise pressed by Enter as well. Enter is a key the
        // player may assign, so only Space or a click starts a choice.
        button->setAutoDefault(false);
        name->setBuddy(button);
        // The action is captured by value, as the loop's variable is gone by the time of the
        // click.
        connect(button, &QPushButton::clicked, this, [this, action] { choose_key(action); });
        key_buttons_[size_t(action)] = button;
        // Name and button share a row: row moves on only when the button is added.
        grid->addWidget(name, row, 0);
        grid->addWidget(button, row++, 1);
    }
    grid->addWidget(heading(tr("Gamepad"), this), row++, 0, 1, 2);
    pads_found_ = new QLabel(this);
    pads_found_->setObjectName(QStringLiteral("Pads_Found"));
    grid->addWidget(pads_found_, row++, 0, 1, 2);
    for (int i = 0; i < pad_action_count; ++i) {
        const auto action = PadAction(i);
        auto* name = new QLabel(ControlTexts::action_name(action), this);
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Pad_%1").arg(i));
        button->setAutoDefault(false);
        name->setBuddy(button);
        connect(button, &QPushButton::clicked, this, [this, action] { choose_button(action); });
        pad_buttons_[size_t(i)] = button;
        grid->addWidget(name, row, 0);
        grid->addWidget(button, row++, 1);
    }
    auto* stick = new QLabel(tr("The left stick moves and pushes down as the d-pad does."), this);
    stick->setWordWrap(true);
    grid->addWidget(stick, row++, 0, 1, 2);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("Controls_Message"));
    message_->setWordWrap(true);
    // Room for two lines is kept from the start, so a message that appears or goes does not push
    // the buttons below it around.
    message_->setMinimumHeight(message_->fontMetrics().lineSpacing() * 2);
    message_->setAccessibleName(tr("Message"));

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Close, this);
    QPushButton* restore = buttons->button(QDialogButtonBox::RestoreDefaults);
    restore->setObjectName(QStringLiteral("Restore_Defaults"));
    restore->setText(tr("Restore defaults"));
    restore->setAutoDefault(false);
    connect(restore, &QPushButton::clicked, this, [this] { restore_defaults(); });
    // Close has the reject role, so its click arrives as rejected rather than accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // Wide enough that the wrapped lines need no more than two rows.
    setMinimumWidth(380);
    layout->addLayout(grid);
    layout->addWidget(message_);
    layout->addWidget(buttons);

    // Only the interval is set here; the timer runs just while a pad button is awaited.
    pad_timer_.setInterval(pad_poll_ms);
    connect(&pad_timer_, &QTimer::timeout, this, [this] { poll_pad(); });
    show_choices();
    // The keyboard starts on the first key: Space chooses it, Tab goes on to the next.
    key_buttons_[size_t(key_actions_shown[0])]->setFocus();
    // Installed on the application, not on the page, since a key press goes to the widget with the
    // focus, and the filter has to see it before that button does.
    QCoreApplication::instance()->installEventFilter(this);
}

// Does not redraw the buttons. The callers here follow it with stop_choosing, which shows the new
// set.
void ControlsPage::set_choices(const ControlChoices& choices) {
    choices_ = choices;
    apply_(choices_);
}

ControlsPage::~ControlsPage() {
    // Taken off before the members are destroyed, because eventFilter reads them.
    QCoreApplication::instance()->removeEventFilter(this);
}

QString ControlsPage::message() const {
    return message_->text();
}

// Writes every button's text anew from choices_, which also wipes out a "Press a key" prompt;
// whoever needs the prompt sets it after this call.
void ControlsPage::show_choices() {
    const ControlChoices& choices = choices_;
    for (const KeyAction action : key_actions_shown) {
        QPushButton* button = key_buttons_[size_t(action)];
        button->setText(ControlTexts::key_name(choices.keys[size_t(action)]));
        // Read as the row it stands in: "Move left: Left".
        button->setAccessibleName(
            tr("%1: %2").arg(ControlTexts::action_name(action), button->text()));
        button->setAccessibleDescription(
            tr("Press to choose the key of %1").arg(ControlTexts::action_name(action)));
    }
    for (int i = 0; i < pad_action_count; ++i) {
        QPushButton* button = pad_buttons_[size_t(i)];
        button->setText(ControlTexts::button_name(choices.pad[size_t(i)]));
        button->setAccessibleName(
            tr("%1: %2").arg(ControlTexts::action_name(PadAction(i)), button->text()));
    }
    const int pads = gamepad_.available() ? gamepad_.pad_count() : 0;
    pads_found_->setText(gamepad_.available() ? (pads == 0 ? tr("No gamepad is attached now.")
                                                           : tr("Gamepads attached: %1").arg(pads))
                                              : tr("Gamepads cannot be read on this system."));
}

void ControlsPage::choose_key(KeyAction action) {
    // Ends a wait that is already running and restores its button's text. It has to come first,
    // because it sets both awaited numbers to -1; that also keeps the two waits from running
    // together.
    stop_choosing(QString());
    key_awaited_ = int(action);
    key_buttons_[size_t(action)]->setText(tr("Press a key\u2026"));
    message_->setText(tr("Press the key for \u201c%1\u201d (Escape keeps %2).")
                          .arg(ControlTexts::action_name(action),
                               ControlTexts::key_name(choices_.keys[size_t(action)])));
}

void ControlsPage::choose_button(PadAction action) {
    stop_choosing(QString());
    button_awaited_ = int(action);
    pad_buttons_[size_t(action)]->setText(tr("Press a button\u2026"));
    message_->setText(tr("Press the pad's button for \u201c%1\u201d (Escape keeps it, Delete "
                         "leaves the action without a button).")
                          .arg(ControlTexts::action_name(action)));
    // The presses made before this moment are not the choice.
    gamepad_.poll();
    // Started after the poll above, so the first tick comes one interval later and reports newer
    // presses.
    pad_timer_.start();
}

void ControlsPage::stop_choosing(const QString& message) {
    key_awaited_ = -1;
    button_awaited_ = -1;
    pad_timer_.stop();
    // Puts the button that showed a prompt back to its name. choices_ is not touched, so a wait
    // given up with Escape leaves the old choice in force.
    show_choices();
    message_->setText(message);
}

void ControlsPage::restore_defaults() {
    // Set before stop_choosing, whose redraw then shows the defaults; a wait that was running ends
    // with it.
    set_choices(default_controls());
    stop_choosing(tr("The keys and buttons are back to their defaults."));
}

void ControlsPage::take_key(int qt_key, Qt::KeyboardModifiers modifiers) {
    // Valid only while a key is awaited: -1 would index outside the array. eventFilter calls this
    // only in that state.
    const auto action = KeyAction(key_awaited_);
    // The change is made in a copy, so a refused key leaves both the page and the game with the
    // old set.
    ControlChoices choices = choices_;
    const QString refusal = ControlTexts::key_refusal(choices.keys, action, qt_key, modifiers);
    if (!refusal.isEmpty()) {
        // Still waiting: the player presses another key, or Escape.
        message_->setText(refusal);
        return;
    }
    // The same folding as in key_refusal, which changes only its own copy of the code. Stored as
    // Key_Enter, the key would no longer match Return in the check for duplicates.
    choices.keys[size_t(action)] = qt_key == Qt::Key_Enter ? int(Qt::Key_Return) : qt_key;
    set_choices(choices);
    stop_choosing(tr("\u201c%1\u201d: %2")
                      .arg(ControlTexts::action_name(action), ControlTexts::key_name(qt_key)));
}

void ControlsPage::poll_pad() {
    gamepad_.poll();
    // Repeated at each tick so that the line about attached pads follows plugging in and out. It
    // overwrites the prompt, which is why the prompt is set again below.
    show_choices();
    if (button_awaited_ < 0) {
        return;
    }
    const auto action = PadAction(button_awaited_);
    pad_buttons_[size_t(action)]->setText(tr("Press a button\u2026"));
    // Several buttons may have gone down since the last tick: refused ones only leave their
    // message, and the first that is allowed is taken.
    for (const int button : gamepad_.pressed_buttons()) {
        ControlChoices choices = choices_;
        const QString refusal = ControlTexts::button_refusal(choices.pad, action, button);
        if (!refusal.isEmpty()) {
            message_->setText(refusal);
            continue;
        }
        choices.pad[size_t(action)] = button;
        set_choices(choices);
        stop_choosing(
            tr("\u201c%1\u201d: %2")
                .arg(ControlTexts::action_name(action), ControlTexts::button_name(button)));
        // Leaves at once, or a second button from the same tick would replace the one just chosen.
        return;
    }
}

bool ControlsPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key_event =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    // Keys pass through untouched unless a choice is awaited and this window is the active one, so
    // the page's own Tab, Space and Escape work as usual at rest.
    if (!key_event || (key_awaited_ < 0 && button_awaited_ < 0) || !isActiveWindow()) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt asks this before it tries shortcuts. Accepting makes it send the key as a plain KeyPress
    // instead, which comes back through this filter and is handled below.
    if (type == QEvent::ShortcutOverride) {
        // No shortcut takes the key that is being chosen.
        event->accept();
        return true;
    }
    // Repeats of a held key are swallowed but not used, so one long press counts as a single
    // answer.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        // Tested before anything else, so Escape ends both kinds of wait and never reaches
        // key_refusal. The dialog stays open, as the event goes no further.
        if (key->key() == Qt::Key_Escape) {
            stop_choosing(QString());
        } else if (button_awaited_ >= 0) {
            // While a pad button is awaited, other keys do nothing and the wait goes on.
            if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
                const auto action = PadAction(button_awaited_);
                ControlChoices choices = choices_;
                // No refusal needs to be asked for here, since button_refusal accepts
                // no_pad_button for every action.
                choices.pad[size_t(action)] = no_pad_button;
                set_choices(choices);
                stop_choosing(
                    tr("\u201c%1\u201d: no button").arg(ControlTexts::action_name(action)));
            }
        } else {
            take_key(key->key(), key->modifiers());
        }
    }
    // Neither the page's buttons nor the game's record of held keys see the key.
    return true;
}

}  // namespace kolpin
