// Main_Form: the game's main window: board, preview, counters, options, buttons and their handlers.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>

#include "app/game_window.h"
#include "game/game.h"
#include "hall_of_fame/file_layer.h"
#include "hall_of_fame/hall_of_fame.h"
#include "kept_game/kept_game_file.h"
#include "kolpin_version.h"
#include "qt_platform/qt_platform.h"
#include "stats/record_keeper.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace kolpin {

class NoticeLine;
class PlayerMenu;
class Settings;

// The main window's caption.
inline const std::string main_form_caption =
    std::string("Kolpin Ver ") + game_version + "  by the Kolpin developers";

class Main_Form : public QWidget, public GameWindow {
    Q_DECLARE_TR_FUNCTIONS(Main_Form)

  public:
    // program_folder empty: the executable's folder (tests pass a folder of their own).
    // no_music: this run starts with the music off, leaving the kept setting alone.
    explicit Main_Form(std::string program_folder = {}, bool no_music = false);
    ~Main_Form() override;

    QWidget& widget() override { return *this; }
    Game& game() override { return game_; }
    QtPlatform& platform() override { return platform_; }
    HallOfFame& hall() override { return hall_; }
    // The player's record of games, written at each game's end.
    RecordKeeper& record() override { return record_; }
    // "Chain N" beside the board while a chain of two waves or more runs (and the setting
    // wants it); 0 hides it.
    void show_chain(int16_t waves) override;
    PlayerMenu& menu() { return *menu_; }
    Settings& settings() { return *settings_; }
    bool game_running() const override { return running_; }

    // Shows the window as the player left it: in a window or on the whole screen.
    void show_as_kept();
    // Fullscreen: the window's content centred on black, the cursor hidden during a game.
    void set_fullscreen(bool on) override;
    bool fullscreen() const override { return fullscreen_; }
    // After a change of size or fullscreen: the zoom this run wants, from the settings and
    // the screen. A zoom other than this run's ends the run at the start screen (at once,
    // or when a running game has ended) so that main() makes the window again at it.
    void window_choices_changed() override;
    bool restart_wanted() const { return restart_wanted_; }
    double next_zoom() const { return next_zoom_; }

    // The handlers, as the controls call them.
    void Start_Btn_Click() override;
    void Command1_Click() override;

    // A game kept from an earlier run waits on the start screen for Enter (the key that ends a
    // pause) to carry it on; Start Game drops it.
    bool kept_game_waiting() const { return kept_waiting_; }
    void resume_kept_game();
    // What a signal to end does: the window closes as by its close box (a running game is
    // kept), and any dialog of ours open over it closes too.
    void end_by_signal();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build_controls();
    void load_icon();
    void restart_if_wanted();
    void show_cursor_for_game();
    // Paints every control again once the events in hand are served.
    void repaint_controls_soon();
    // The game in the click or the kept game, inside the handler that starts it.
    void run_game(bool kept);
    // The kept game of an earlier run, if any, shown on the start screen as it stood.
    void bring_back_kept_game();
    void tell_set_aside(const TakenGame& taken);
    // Writes the game that has just ended unlost, or the one still waiting, to the file.
    void keep_game(const GameState& state);
    void set_kept_waiting(bool waiting);

    QtPlatform platform_;
    HallOfFame hall_;
    Game game_;
    PosixFileLayer record_files_;
    RecordKeeper record_;
    QLabel* chain_lbl_ = nullptr;
    bool running_ = false;
    QLabel* stage_lbl_ = nullptr;
    QPushButton* start_btn_ = nullptr;
    // The start screen's hint over the empty board, hidden while a game runs.
    QLabel* start_hint_ = nullptr;
    // Shown for a few seconds when a size is chosen during a game.
    QLabel* size_note_ = nullptr;
    QTimer* size_note_timer_ = nullptr;
    NoticeLine* notice_line_ = nullptr;
    // Holds every control at its place; the window itself is only larger in fullscreen.
    QWidget* content_ = nullptr;
    // The window's surface, whose exposures are watched, and its size with the decoration
    // at the latest of them.
    QPointer<QWindow> watched_window_;
    QSize exposed_surface_;
    bool fullscreen_ = false;
    // Where the window's client area was before fullscreen, to give it back there; none
    // when the window was never shown in a window.
    std::optional<QPoint> windowed_place_;
    bool restart_wanted_ = false;
    double next_zoom_ = 1.0;
    std::unique_ptr<Settings> settings_;
    PlayerMenu* menu_ = nullptr;
    PosixFileLayer files_;
    bool kept_waiting_ = false;
    // The start screen's options as the running or waiting game began with them.
    KeptOptions kept_options_;
};

}  // namespace kolpin
