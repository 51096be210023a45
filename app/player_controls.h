// PlayerControls: the keys and pad buttons as the player set them, applied to the game's held-key
// record; the Hall of Fame and menu keys; Q on the start screen; the Controls page.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <functional>

#include "app/controls.h"

class QAction;

namespace kolpin {

class GameWindow;
class Settings;

class PlayerControls : public QObject {
    Q_DECLARE_TR_FUNCTIONS(PlayerControls)

  public:
    // Reads the kept choices and applies them; adds the window's Ctrl+H and Shift+F10.
    // music: the menu's music item, which the music key renames; open_menu opens the menu at
    // the window's middle; quit does what the menu's Quit does.
    PlayerControls(GameWindow& form, Settings& settings, QAction& music,
                   std::function<void()> open_menu, std::function<void()> quit);

    const ControlChoices& choices() const { return choices_; }
    // Applied at once and written to the settings file.
    void set_choices(const ControlChoices& choices);
    // The names of the keys as set, by KeyAction.
    QStringList key_names() const;

    // The Controls page, modal: during a game it holds the game as the Hall of Fame does.
    void show_page();
    // Exactly what "Hi Score / Pause" does.
    void show_hall_of_fame();
    // The menu, opened from the keyboard at the window's middle.
    void open_menu_from_keyboard();

    QAction* hall_of_fame_action() const { return hall_of_fame_; }
    QAction* controls_action() const { return controls_; }

  protected:
    // The quit key on the start screen ends the program, as it does during a game.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();

    GameWindow& form_;
    Settings& settings_;
    QAction& music_;
    std::function<void()> open_menu_;
    std::function<void()> quit_;
    ControlChoices choices_;
    QAction* hall_of_fame_ = nullptr;
    QAction* controls_ = nullptr;
};

}  // namespace kolpin
