// PlayerMenu: its actions and keys, the context menu, and the pause when another program
// takes the focus.
#include "app/player_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "app/game_window.h"
#include "app/help_window.h"
#include "app/player_controls.h"
#include "app/program_keys.h"
#include "app/settings.h"
#include "app/window_size.h"
#include "game/game.h"
#include "hall_of_fame/hall_of_fame.h"
#include "qt_platform/qt_platform.h"
#include "stats/record_keeper.h"
#include "stats/stats_window.h"

namespace kolpin {

PlayerMenu::PlayerMenu(GameWindow& form, const QWidget& start_button, Settings& settings,
                       bool no_music)
    : QObject(&form.widget()), form_(form), start_button_(start_button), settings_(settings) {
    QtPlatform& platform = form_.platform();
    // Said once, as any message of the game: during a game it holds the game until answered.
    settings_.on_cannot_save([this](const QString& text) {
        form_.platform().message_box(text.toStdString(), MessageButtons::Ok, "");
    });
    platform.set_music_volume(settings_.volume());
    platform.set_music_muted(no_music || !settings_.music_on());

    // The keys act while the main window has the keyboard; in a dialog of ours they are
    // the dialog's (an M typed into the name prompt is a letter of the name).
    QAction* start = add_action("Start_Action", tr("Start game"));
    start->setShortcuts(program_shortcuts(ProgramAction::start));
    connect(start, &QAction::triggered, this, [this] { start_game(); });
    QAction* quit_action = add_action("Quit_Action", tr("Quit"));
    quit_action->setShortcuts(program_shortcuts(ProgramAction::quit));
    connect(quit_action, &QAction::triggered, this, [this] { quit(); });

    music_ = add_action("Music_Action", tr("Music (M)"));
    music_->setCheckable(true);
    music_->setChecked(!platform.music_muted());
    music_->setShortcut(QKeySequence(Qt::Key_M));
    connect(music_, &QAction::triggered, this, [this](bool on) { set_music(on); });

    volume_ = new QActionGroup(this);
    volume_->setExclusive(true);
    for (const int percent : volume_steps) {
        QAction* step = volume_->addAction(tr("%1 %").arg(percent));
        step->setObjectName(QStringLiteral("Volume_%1").arg(percent));
        step->setCheckable(true);
        step->setChecked(percent == settings_.volume());
        connect(step, &QAction::triggered, this, [this, percent] { set_volume(percent); });
    }

    pause_when_away_ = add_action("Pause_When_Away_Action", tr("Pause when away"));
    pause_when_away_->setCheckable(true);
    pause_when_away_->setChecked(settings_.pause_when_away());
    connect(pause_when_away_, &QAction::triggered, this,
            [this](bool on) { set_pause_when_away(on); });

    keep_game_ = add_action("Keep_Game_Action", tr("Keep a game when Kolpin closes"));
    keep_game_->setCheckable(true);
    keep_game_->setChecked(settings_.keep_game());
    connect(keep_game_, &QAction::triggered, this, [this](bool on) { set_keep_game(on); });

    music_in_pause_ = add_action("Music_In_Pause_Action", tr("Music during a pause (P)"));
    music_in_pause_->setCheckable(true);
    music_in_pause_->setChecked(settings_.music_in_pause());
    platform.set_music_in_pause(settings_.music_in_pause());
    connect(music_in_pause_, &QAction::triggered, this,
            [this](bool on) { set_music_in_pause(on); });

    effects_ = add_action("Effects_Action", tr("Sound effects"));
    effects_->setCheckable(true);
    effects_->setChecked(settings_.effects_on());
    platform.set_effects_on(settings_.effects_on());
    connect(effects_, &QAction::triggered, this, [this](bool on) { set_effects(on); });

    show_chains_ = add_action("Show_Chains_Action", tr("Show chains"));
    show_chains_->setCheckable(true);
    show_chains_->setChecked(settings_.show_chains());
    connect(show_chains_, &QAction::triggered, this, [this](bool on) { set_show_chains(on); });

    // The player's record of games, at any time; during a game it holds the game as the Hall
    // of Fame does.
    statistics_ = add_action("Statistics_Action", tr("Statistics (Ctrl+I)"));
    statistics_->setShortcuts(program_shortcuts(ProgramAction::statistics));
    connect(statistics_, &QAction::triggered, this, [this] { show_statistics(); });

    size_ = new QActionGroup(this);
    size_->setExclusive(true);
    for (const int choice : {size_steps[0], size_steps[1], size_steps[2], fit_to_screen}) {
        QAction* step = size_->addAction(choice == fit_to_screen ? tr("Fit to screen")
                                                                 : tr("%1 %").arg(choice));
        step->setObjectName(choice == fit_to_screen ? QStringLiteral("Size_Fit")
                                                    : QStringLiteral("Size_%1").arg(choice));
        step->setCheckable(true);
        step->setChecked(choice == settings_.size_choice());
        connect(step, &QAction::triggered, this, [this, choice] { set_size(choice); });
    }
    fullscreen_ = add_action("Fullscreen_Action", tr("Fullscreen (F11)"));
    fullscreen_->setCheckable(true);
    fullscreen_->setChecked(settings_.fullscreen());
    fullscreen_->setShortcuts(program_shortcuts(ProgramAction::fullscreen));
    connect(fullscreen_, &QAction::triggered, this, [this](bool on) { set_fullscreen(on); });
    // Escape leaves fullscreen at the start screen; during a game the keys are the game's.
    QAction* leave = add_action("Leave_Fullscreen_Action", QString());
    leave->setShortcuts(program_shortcuts(ProgramAction::leave_fullscreen));
    connect(leave, &QAction::triggered, this, [this] {
        if (form_.fullscreen() && !form_.game_running()) {
            set_fullscreen(false);
        }
    });

    help_ = add_action("Help_Action", tr("How to play (F1)"));
    help_->setShortcuts(program_shortcuts(ProgramAction::help));
    connect(help_, &QAction::triggered, this, [this] { show_help(); });
    about_ = add_action("About_Action", tr("About Kolpin"));
    connect(about_, &QAction::triggered, this, [this] { show_about(); });

    // The player's keys: they rename the music item, and add the Hall of Fame and Controls.
    controls_ = new PlayerControls(
        form_, settings_, *music_,
        [this] { open_at(form_.widget().mapToGlobal(QPoint(150, 150))); }, [this] { quit(); });
    // Goes with the menu, before the window: its key filter asks the window about the game.
    controls_->setParent(this);
    build_menu();

    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { application_state_changed(state); });
    }
}

QAction* PlayerMenu::add_action(const char* name, const QString& text) {
    auto* action = new QAction(text, &form_.widget());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcutContext(Qt::WindowShortcut);
    // The menu names the key in the item's own text.
    action->setShortcutVisibleInContextMenu(false);
    form_.widget().addAction(action);
    return action;
}

void PlayerMenu::build_menu() {
    menu_ = new QMenu(&form_.widget());
    menu_->setObjectName(QStringLiteral("Player_Menu"));
    menu_->addAction(music_);
    QMenu* volume = menu_->addMenu(tr("Volume"));
    volume->setObjectName(QStringLiteral("Volume_Menu"));
    volume->addActions(volume_->actions());
    menu_->addAction(music_in_pause_);
    menu_->addAction(effects_);
    menu_->addAction(pause_when_away_);
    menu_->addAction(keep_game_);
    menu_->addAction(show_chains_);
    QMenu* size = menu_->addMenu(tr("Size"));
    size->setObjectName(QStringLiteral("Size_Menu"));
    size->addActions(size_->actions());
    menu_->addAction(fullscreen_);
    menu_->addAction(controls_->controls_action());
    menu_->addSeparator();
    menu_->addAction(controls_->hall_of_fame_action());
    menu_->addAction(statistics_);
    menu_->addAction(help_);
    menu_->addAction(about_);
}

void PlayerMenu::open_at(const QPoint& global_position) {
    // Its own event loop: during a game the turn waits here, as behind the Hall of Fame.
    menu_->exec(global_position);
}

void PlayerMenu::start_game() {
    // Exactly the click on Start Game, which is disabled while a game runs.
    if (form_.game_running() || !start_button_.isEnabled()) {
        return;
    }
    form_.Start_Btn_Click();
}

void PlayerMenu::quit() {
    if (!form_.game_running()) {
        form_.widget().close();
        QCoreApplication::quit();
        return;
    }
    // What Q does: the track stops, and the loop ends the program after its turn.
    form_.game().Form_Unload();
}

void PlayerMenu::set_music(bool on) {
    music_->setChecked(on);
    form_.platform().set_music_muted(!on);
    settings_.set_music_on(on);
}

void PlayerMenu::set_volume(int percent) {
    for (QAction* step : volume_->actions()) {
        step->setChecked(step->objectName() == QStringLiteral("Volume_%1").arg(percent));
    }
    form_.platform().set_music_volume(percent);
    settings_.set_volume(percent);
}

void PlayerMenu::set_pause_when_away(bool on) {
    pause_when_away_->setChecked(on);
    settings_.set_pause_when_away(on);
}

void PlayerMenu::set_keep_game(bool on) {
    keep_game_->setChecked(on);
    settings_.set_keep_game(on);
}

void PlayerMenu::set_music_in_pause(bool on) {
    music_in_pause_->setChecked(on);
    form_.platform().set_music_in_pause(on);
    settings_.set_music_in_pause(on);
}

void PlayerMenu::set_effects(bool on) {
    effects_->setChecked(on);
    form_.platform().set_effects_on(on);
    settings_.set_effects_on(on);
}

void PlayerMenu::set_size(int choice) {
    for (QAction* step : size_->actions()) {
        const QString name = choice == fit_to_screen ? QStringLiteral("Size_Fit")
                                                     : QStringLiteral("Size_%1").arg(choice);
        step->setChecked(step->objectName() == name);
    }
    settings_.set_size_choice(choice);
    form_.window_choices_changed();
}

void PlayerMenu::set_fullscreen(bool on) {
    fullscreen_->setChecked(on);
    settings_.set_fullscreen(on);
    form_.set_fullscreen(on);
    form_.window_choices_changed();
}

void PlayerMenu::show_help() {
    const std::string& folder = form_.hall().save_folder();
    const QString hall_file =
        folder.empty() ? QString() : QString::fromStdString(folder) + QStringLiteral("/HoF.dat");
    HelpWindow help(hall_file, settings_.file_name(), &form_.widget(), controls_->key_names(),
                    QString::fromStdString(form_.record().file_path()));
    help.exec();
}

void PlayerMenu::set_show_chains(bool on) {
    show_chains_->setChecked(on);
    settings_.set_show_chains(on);
    form_.show_chain(0);
}

void PlayerMenu::show_statistics() {
    const RecordSummary summary = RecordSummary::of(form_.record().read());
    const HallOfFame& hall = form_.hall();
    StatsWindow window(summary, int64_t(hall.hof[hof_entries - 1].score),
                       QString::fromStdString(form_.record().file_path()), &form_.widget());
    window.exec();
}

void PlayerMenu::show_about() {
    QMessageBox box(QMessageBox::NoIcon, tr("About Kolpin"), about_text(), QMessageBox::Ok,
                    &form_.widget());
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void PlayerMenu::application_state_changed(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive || !settings_.pause_when_away()) {
        return;
    }
    // A window of ours (Hall of Fame, a message, the name prompt, this menu) holds the game
    // by itself; a game that is ending needs no pause.
    Game& game = form_.game();
    if (!form_.game_running() || game.state.stop_game == flag_true ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        return;
    }
    // The player has gone to another program: the music goes quiet with the game, also
    // when P had already paused it with the music playing.
    form_.platform().hold_music_while_away();
    game.pause_game();
}

}  // namespace kolpin
