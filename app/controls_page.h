// ControlsPage: the window where the player chooses the keys and pad buttons of the game's actions.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

#include "app/controls.h"

class QLabel;
class QPushButton;

namespace kolpin {

class Gamepad;

class ControlsPage : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(ControlsPage)

  public:
    // choices: the keys and buttons as set; apply: takes each change at once.
    ControlsPage(const ControlChoices& choices, std::function<void(const ControlChoices&)> apply,
                 Gamepad& gamepad, QWidget* parent = nullptr);
    ~ControlsPage() override;

    // Waits for the key (or the pad button) of an action, as a click on its button does.
    void choose_key(KeyAction action);
    void choose_button(PadAction action);
    void restore_defaults();
    // The line that says what the page waits for, or why a choice was refused.
    QString message() const;

  protected:
    // While a key is awaited every key press is the choice, whatever widget has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_choices();
    void stop_choosing(const QString& message);
    void take_key(int qt_key, Qt::KeyboardModifiers modifiers);
    void poll_pad();

    void set_choices(const ControlChoices& choices);

    ControlChoices choices_;
    std::function<void(const ControlChoices&)> apply_;
    Gamepad& gamepad_;
    std::array<QPushButton*, key_action_count> key_buttons_{};
    std::array<QPushButton*, pad_action_count> pad_buttons_{};
    QLabel* pads_found_ = nullptr;
    QLabel* message_ = nullptr;
    int key_awaited_ = -1;     // a KeyAction, or -1
    int button_awaited_ = -1;  // a PadAction, or -1
    // Reads the pads while a button is awaited, and only then.
    QTimer pad_timer_;
};

}  // namespace kolpin
