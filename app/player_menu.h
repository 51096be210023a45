// PlayerMenu: the additions around the game: music switch and volume, pause when away,
// the keyboard start and quit, help and about, all in one context menu.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPoint>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace kolpin {

class GameWindow;
class PlayerControls;
class Settings;

class PlayerMenu : public QObject {
    Q_DECLARE_TR_FUNCTIONS(PlayerMenu)

  public:
    // no_music: this run starts muted whatever the settings say, and keeps them.
    // start_button: the window's Start Game, whose state the start key follows.
    PlayerMenu(GameWindow& form, const QWidget& start_button, Settings& settings, bool no_music);

    // Opens the menu at a point of the screen; during a game the game is held while it is open.
    void open_at(const QPoint& global_position);

    // What the keys and the menu items do.
    void start_game();
    void quit();
    void set_music(bool on);
    void set_volume(int percent);
    void set_pause_when_away(bool on);
    void set_keep_game(bool on);
    void set_music_in_pause(bool on);
    void set_effects(bool on);
    // One of size_steps or fit_to_screen.
    void set_size(int choice);
    void set_fullscreen(bool on);
    void show_help();
    void show_about();
    void set_show_chains(bool on);
    // The Statistics window, made now and gone when it closes; during a game it holds the game.
    void show_statistics();
    // The keys and pad buttons as the player set them.
    PlayerControls& controls() { return *controls_; }

  private:
    QAction* add_action(const char* name, const QString& text);
    void build_menu();
    void application_state_changed(Qt::ApplicationState state);

    GameWindow& form_;
    const QWidget& start_button_;
    Settings& settings_;
    QMenu* menu_ = nullptr;
    QAction* music_ = nullptr;
    QActionGroup* volume_ = nullptr;
    QAction* pause_when_away_ = nullptr;
    QAction* keep_game_ = nullptr;
    PlayerControls* controls_ = nullptr;
    QAction* music_in_pause_ = nullptr;
    QAction* effects_ = nullptr;
    QActionGroup* size_ = nullptr;
    QAction* fullscreen_ = nullptr;
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* show_chains_ = nullptr;
    QAction* statistics_ = nullptr;
};

}  // namespace kolpin
