// Main_Form: the game's main window: board, preview, counters, options, buttons and their handlers.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "game/game.h"
#include "hall_of_fame/hall_of_fame.h"
#include "kolpin_version.h"
#include "platform/qt_platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kolpin {

class PlayerMenu;
class Settings;

// The main window's caption.
inline const std::string main_form_caption =
    std::string("Kolpin Ver ") + version + "  by the Kolpin developers";

class Main_Form : public QWidget {
  public:
    // program_folder empty: the executable's folder (tests pass a folder of their own).
    // no_music: this run starts with the music off, leaving the kept setting alone.
    explicit Main_Form(std::string program_folder = {}, bool no_music = false);
    ~Main_Form() override;

    Game& game() { return game_; }
    QtPlatform& platform() { return platform_; }
    HallOfFame& hall() { return hall_; }
    PlayerMenu& menu() { return *menu_; }
    bool game_running() const { return running_; }

    // The handlers, as the controls call them.
    void Start_Btn_Click();
    void Command1_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_controls();
    void load_icon();

    QtPlatform platform_;
    HallOfFame hall_;
    Game game_;
    bool running_ = false;
    QLabel* stage_lbl_ = nullptr;
    std::unique_ptr<Settings> settings_;
    PlayerMenu* menu_ = nullptr;
};

}  // namespace kolpin
