// GameWindow: what the menu and the player's controls reach of the main window, so that they
// need not include it (the window owns them).
#pragma once

#include <cstdint>

class QWidget;

namespace kolpin {

class Game;
class HallOfFame;
class QtPlatform;
class RecordKeeper;

class GameWindow {
  public:
    // The window itself: the parent of the menu, its actions and its dialogs.
    virtual QWidget& widget() = 0;
    virtual Game& game() = 0;
    virtual QtPlatform& platform() = 0;
    virtual HallOfFame& hall() = 0;
    // The player's record of games.
    virtual RecordKeeper& record() = 0;
    // "Chain N" over the board for a chain of two waves or more; 0 hides it.
    virtual void show_chain(int16_t waves) = 0;
    virtual bool game_running() const = 0;
    virtual bool fullscreen() const = 0;
    virtual void set_fullscreen(bool on) = 0;
    // After a change of size or fullscreen in the settings.
    virtual void window_choices_changed() = 0;
    // The handlers of Start Game and Hi Score / Pause, as a click runs them.
    virtual void Start_Btn_Click() = 0;
    virtual void Command1_Click() = 0;

  protected:
    ~GameWindow() = default;
};

}  // namespace kolpin
