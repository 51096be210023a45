// The additions around the game: the context menu and its effects, settings kept between runs,
// the keyboard start and quit, M, F1 holding a game.
#include "app/player_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include "app/help_window.h"
#include "app/main_form.h"
#include "app/settings.h"
#include "core/track_credits.h"
#include "kolpin_version.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

class PlayerMenuTest : public DefaultSettingsTest {
  protected:
    // The settings file as a new run would read it, once the changes made have been written.
    static QVariant stored(const char* key) {
        EXPECT_TRUE(Settings::settle_all());
        return settings_file().value(QString::fromLatin1(key));
    }
};

QAction* action(Main_Form& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// A window shown and active, so its keys reach it.
void show_active(Main_Form& form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Holds a game key across several turns, as a player does.
void hold(Main_Form& form, Qt::Key key, int milliseconds, std::function<void()> then) {
    auto press = std::make_shared<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&form, press.get());
    after(milliseconds, [&form, key, then] {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&form, &release);
        then();
    });
}

int block_top(Main_Form& form) {
    return form.findChild<QWidget*>(QStringLiteral("Block_pic0"))->y();
}

QString score_box(Main_Form& form) {
    return form.findChild<QLabel*>(QStringLiteral("Score_lbl"))->text();
}

// What the menu showed: its items in order, with their checked state, and the volume steps.
struct MenuSeen {
    QStringList items;
    QStringList checked;
    QStringList volume_steps;
    QString volume_checked;
    QStringList size_steps;
    QString size_checked;
};

MenuSeen read_menu(QMenu* menu) {
    MenuSeen seen;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) {
            continue;
        }
        seen.items << item->text();
        if (item->isChecked()) {
            seen.checked << item->text();
        }
        if (QMenu* sub = item->menu()) {
            const bool size = sub->objectName() == QStringLiteral("Size_Menu");
            for (QAction* step : sub->actions()) {
                (size ? seen.size_steps : seen.volume_steps) << step->text();
                if (step->isChecked()) {
                    (size ? seen.size_checked : seen.volume_checked) = step->text();
                }
            }
        }
    }
    return seen;
}

// A right click on any part of the window opens the one menu, with every addition in it.
TEST_F(PlayerMenuTest, RightClickAnywhereOpensTheMenuOfEveryAddition) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    for (const char* name :
         {"Area_Board", "Stage_Lbl", "Picture1", "List1", "Check1", "Start_Btn", "Frame2"}) {
        SCOPED_TRACE(name);
        auto* target = form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr);
        MenuSeen seen;
        QString opened;
        after(0, [&] {
            const QPoint inside(3, 3);
            QContextMenuEvent click(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
            QApplication::sendEvent(target, &click);
            QCoreApplication::exit(0);
        });
        // Runs inside the menu's own loop.
        after(100, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = menu->objectName();
                seen = read_menu(menu);
                menu->close();
            }
        });
        ASSERT_TRUE(run_event_loop(5000));
        EXPECT_EQ(opened, QStringLiteral("Player_Menu"));
        EXPECT_EQ(
            seen.items,
            QStringList({"Music (M)", "Volume", "Music during a pause (P)", "Sound effects",
                         "Pause when away", "Keep a game when Kolpin closes", "Show chains", "Size",
                         "Fullscreen (F11)", "&Controls\u2026", "Hall of Fame (Ctrl+H)",
                         "Statistics (Ctrl+I)", "How to play (F1)", "About Kolpin"}));
        EXPECT_EQ(seen.checked, QStringList({"Music (M)", "Music during a pause (P)",
                                             "Sound effects", "Pause when away",
                                             "Keep a game when Kolpin closes", "Show chains"}));
        EXPECT_EQ(seen.volume_steps, QStringList({"25 %", "50 %", "75 %", "100 %"}));
        EXPECT_EQ(seen.volume_checked, QStringLiteral("100 %"));
        EXPECT_EQ(seen.size_steps, QStringList({"100 %", "150 %", "200 %", "Fit to screen"}));
        EXPECT_EQ(seen.size_checked, QStringLiteral("100 %"));
    }
    // Nothing was added that takes space.
    EXPECT_EQ(form.size(), QSize(414, 454));
}

// The menu's items act on the music and are written to the settings at once; a second window
// (the next run) starts from them; --no-music mutes a run and keeps the setting.
TEST_F(PlayerMenuTest, MenuChoicesTakeEffectAndAreKeptForTheNextRun) {
    ProgramFolder folder;
    {
        Main_Form form(folder.path());
        form.show();
        EXPECT_FALSE(form.platform().music_muted());
        EXPECT_EQ(form.platform().music_volume(), 100);
        after(0, [&] {
            form.menu().open_at(form.mapToGlobal(QPoint(150, 200)));
            QCoreApplication::exit(0);
        });
        // A click on each item, as the player makes it, each in a menu opened afresh.
        after(100, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // The pointer travels onto the item before the click, as a player's does: Qt 6.8's
            // menu (unlike 6.4's) takes no click where the pointer has not moved since it opened.
            const QPoint item = menu->actionGeometry(action(form, "Music_Action")).center();
            for (int step = 8; step >= 0; --step) {
                QTest::mouseMove(menu, item + QPoint(3 * step, 0));
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, item);
        });
        ASSERT_TRUE(run_event_loop(5000));
        EXPECT_TRUE(form.platform().music_muted());
        EXPECT_EQ(stored("music/on"), QVariant(false));

        action(form, "Volume_50")->trigger();
        EXPECT_EQ(form.platform().music_volume(), 50);
        EXPECT_EQ(stored("music/volume").toInt(), 50);
        action(form, "Pause_When_Away_Action")->trigger();
        EXPECT_EQ(stored("game/pause_when_away"), QVariant(false));
        EXPECT_TRUE(form.platform().music_in_pause());
        action(form, "Music_In_Pause_Action")->trigger();
        EXPECT_FALSE(form.platform().music_in_pause());
        EXPECT_EQ(stored("music/in_pause"), QVariant(false));
        EXPECT_TRUE(form.platform().effects_on());
        action(form, "Effects_Action")->trigger();
        EXPECT_FALSE(form.platform().effects_on());
        EXPECT_EQ(stored("sound/effects"), QVariant(false));
        EXPECT_TRUE(form.platform().music_muted()) << "the effects switch leaves the music";
    }
    const QString file =
        QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/kolpin/kolpin.ini");
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();

    {
        Main_Form next(folder.path());
        EXPECT_TRUE(next.platform().music_muted());
        EXPECT_EQ(next.platform().music_volume(), 50);
        EXPECT_FALSE(action(next, "Music_Action")->isChecked());
        EXPECT_TRUE(action(next, "Volume_50")->isChecked());
        EXPECT_FALSE(action(next, "Volume_100")->isChecked());
        EXPECT_FALSE(action(next, "Pause_When_Away_Action")->isChecked());
        EXPECT_FALSE(action(next, "Music_In_Pause_Action")->isChecked());
        EXPECT_FALSE(next.platform().music_in_pause());
        EXPECT_FALSE(action(next, "Effects_Action")->isChecked());
        EXPECT_FALSE(next.platform().effects_on());
        action(next, "Music_Action")->trigger();
        EXPECT_FALSE(next.platform().music_muted());
        EXPECT_EQ(stored("music/on"), QVariant(true));
    }
    {
        Main_Form muted_run(folder.path(), true);
        EXPECT_TRUE(muted_run.platform().music_muted());
        EXPECT_FALSE(action(muted_run, "Music_Action")->isChecked());
    }
    EXPECT_EQ(stored("music/on"), QVariant(true));
}

// Ctrl+N and F2 start a game exactly as the click does, from the options as chosen; during a
// game they start nothing, and a list that had the focus cannot be changed by the game's keys.
TEST_F(PlayerMenuTest, CtrlNAndF2StartAGameFromTheChosenOptions) {
    struct Case {
        const char* what;
        QKeyCombination key;
    };
    for (const Case& start : {Case{"Ctrl+N", Qt::CTRL | Qt::Key_N}, Case{"F2", {Qt::Key_F2}}}) {
        SCOPED_TRACE(start.what);
        ProgramFolder folder;
        Main_Form form(folder.path());
        show_active(form);
        auto* list = form.findChild<QComboBox*>(QStringLiteral("List1"));
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* check = form.findChild<QCheckBox*>(QStringLiteral("Check1"));
        list->setCurrentIndex(3);
        combo->setCurrentIndex(2);
        check->setChecked(false);
        list->setFocus();
        GameState during;
        bool running = false, list_enabled = true;
        int16_t area_before[10][15], area_after[10][15];
        after(0, [&] {
            QTest::keyClick(&form, start.key.key(), start.key.keyboardModifiers());
            QCoreApplication::exit(0);
        });
        after(300, [&] {
            running = form.game_running();
            during = form.game().state;
            list_enabled = list->isEnabled();
            std::memcpy(area_before, form.game().state.area, sizeof area_before);
            // A second start inside the game, and the arrows at the list that had the focus.
            QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
            QTest::keyClick(&form, Qt::Key_F2);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Up);
            QTest::keyClick(check, Qt::Key_Space);
            std::memcpy(area_after, form.game().state.area, sizeof area_after);
            form.close();
        });
        ASSERT_TRUE(run_event_loop(10000));
        EXPECT_TRUE(running);
        EXPECT_EQ(during.pic_no, 4);
        EXPECT_EQ(during.start_level, 2);
        EXPECT_EQ(during.rolling, flag_false);
        EXPECT_FLOAT_EQ(during.fall_delay, 90.0f);
        EXPECT_FALSE(list_enabled);
        // The start rows of level 3 are random: a second game would have drawn them afresh.
        EXPECT_EQ(std::memcmp(area_before, area_after, sizeof area_before), 0);
        EXPECT_EQ(list->currentIndex(), 3);
        EXPECT_EQ(combo->currentIndex(), 2);
        EXPECT_FALSE(check->isChecked());
    }
}

// Tab moves between Rolling and the two lists alone; the buttons never take the focus.
TEST_F(PlayerMenuTest, TabMovesBetweenRollingAndTheTwoLists) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    show_active(form);
    form.findChild<QWidget*>(QStringLiteral("Check1"))->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"Check1", "List1", "Combo1", "Check1"}));
}

// Ctrl+Q ends the program: at once on the start screen, and during a game (running or paused)
// as Q does: both flags set, the loop's closing steps run, then the program ends.
TEST_F(PlayerMenuTest, CtrlQEndsTheProgramAtAnyMoment) {
    {
        ProgramFolder folder;
        Main_Form form(folder.path());
        show_active(form);
        after(50, [&] { QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier); });
        ASSERT_TRUE(run_event_loop(5000));
        EXPECT_TRUE(form.isHidden());
        EXPECT_FALSE(form.game_running());
    }
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        ProgramFolder folder;
        Main_Form form(folder.path());
        show_active(form);
        int16_t pause_flag = 0;
        after(0, [&] { form.Start_Btn_Click(); });
        auto quit = [&] {
            pause_flag = form.game().state.pause_flag;
            QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
        };
        after(200, [&] { paused ? hold(form, Qt::Key_P, 300, quit) : quit(); });
        ASSERT_TRUE(run_event_loop(10000));
        EXPECT_EQ(pause_flag, paused ? flag_true : flag_false);
        EXPECT_TRUE(form.platform().ending());
        EXPECT_EQ(form.game().state.stop_game, flag_true);
        EXPECT_EQ(form.game().state.quit_app, flag_true);
        // The closing steps ran: the counters are empty.
        EXPECT_EQ(score_box(form), QString());
    }
}

// M switches the music at the start screen and during a game, also paused, and leaves the
// game as it was.
TEST_F(PlayerMenuTest, MSwitchesTheMusicAtTheStartScreenAndDuringAGame) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    show_active(form);
    QTest::keyClick(&form, Qt::Key_M);
    EXPECT_TRUE(form.platform().music_muted());
    EXPECT_EQ(stored("music/on"), QVariant(false));
    bool muted_running = true, muted_paused = false;
    int16_t pause_flag = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    after(200, [&] {
        QTest::keyClick(&form, Qt::Key_M);
        muted_running = form.platform().music_muted();
        hold(form, Qt::Key_P, 300, [&] {
            QTest::keyClick(&form, Qt::Key_M);
            muted_paused = form.platform().music_muted();
            pause_flag = form.game().state.pause_flag;
            form.close();
        });
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_FALSE(muted_running);
    EXPECT_TRUE(muted_paused);
    EXPECT_EQ(pause_flag, flag_true);
    EXPECT_EQ(stored("music/on"), QVariant(false));
}

// F1 opens "How to play", modal: the piece stands while it is open, falls once it has closed,
// and the game is not paused by it.
TEST_F(PlayerMenuTest, HelpWindowHoldsTheGameAndNamesTheKeysAndFiles) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    show_active(form);
    QString title, text;
    int top_when_opened = 0, top_before_close = 0, top_after = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    after(200, [&] { QTest::keyClick(&form, Qt::Key_F1); });
    after(400, [&] {
        if (auto* help = dynamic_cast<HelpWindow*>(QApplication::activeModalWidget())) {
            title = help->windowTitle();
            text = help->findChild<QTextBrowser*>()->toPlainText();
        }
        top_when_opened = block_top(form);
    });
    // Nearly two fall steps of stage 1 (100 turns, about 1.6 s each).
    after(3400, [&] {
        top_before_close = block_top(form);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    after(6500, [&] {
        top_after = block_top(form);
        form.close();
    });
    ASSERT_TRUE(run_event_loop(20000));
    EXPECT_EQ(title, QStringLiteral("How to play"));
    for (const char* words : {"ten times the square", "stage-clear piece", "Ctrl+N", "Ctrl+Q", "F1",
                              "M", "Pause when away", "Music during a pause (P)", "Sound effects",
                              "wave of a chain", "every game starts at stage 1", "kolpin.ini"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(words))) << words;
    }
    EXPECT_TRUE(text.contains(QString::fromStdString(folder.path()) + QStringLiteral("/HoF.dat")));
    EXPECT_EQ(top_before_close, top_when_opened);
    EXPECT_GT(top_after, top_before_close);
    EXPECT_EQ(form.game().state.pause_flag, flag_false);
}

TEST_F(PlayerMenuTest, AboutNamesVersionLicenceAndCredits) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    ModalAnswerer answers;
    after(0, [&] {
        action(form, "About_Action")->trigger();
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(5000));
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, QStringLiteral("About Kolpin"));
    const QString& text = answers.seen[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Kolpin ") + QLatin1String(kolpin::version)));
    EXPECT_TRUE(text.contains(QStringLiteral("MIT licence")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pictures")));
    for (const char* credit : track_credits) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(credit).toHtmlEscaped())) << credit;
    }
}

}  // namespace
}  // namespace kolpin::test
