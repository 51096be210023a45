// The player's keys: refusals, the settings file, a game played with other keys, the Controls
// page; the Hall of Fame at Ctrl+H, Shift+F10, Q on the start screen, the hint, accessibility.
#include "app/controls.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "app/command_line.h"
#include "app/controls_page.h"
#include "app/help_window.h"
#include "app/main_form.h"
#include "app/player_controls.h"
#include "app/player_menu.h"
#include "app/settings.h"
#include "hall_of_fame/hi_frm.h"
#include "tests/support/window_rig.h"

namespace kolpin {
namespace {

using test::after;
using test::clear_settings;
using test::ModalAnswerer;
using test::ProgramFolder;
using test::run_event_loop;

class ControlsTest : public test::DefaultSettingsTest {
  protected:
    // The settings file as a new run would read it, once the changes made have been written:
    // the writer's thread may still hold the last ones.
    static QSettings file() {
        EXPECT_TRUE(Settings::settle_all());
        return test::settings_file();
    }
};

// The keys of a left-handed player: WASD and its neighbours.
ControlChoices left_handed() {
    ControlChoices choices = default_controls();
    choices.keys[size_t(KeyAction::move_left)] = Qt::Key_A;
    choices.keys[size_t(KeyAction::move_right)] = Qt::Key_D;
    choices.keys[size_t(KeyAction::cycle)] = Qt::Key_W;
    choices.keys[size_t(KeyAction::push_down)] = Qt::Key_S;
    choices.keys[size_t(KeyAction::pause)] = Qt::Key_K;
    choices.keys[size_t(KeyAction::resume)] = Qt::Key_L;
    choices.keys[size_t(KeyAction::quit)] = Qt::Key_X;
    return choices;
}

void send_key(QObject* target, QEvent::Type type, int key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(target, &event);
}

TEST_F(ControlsTest, KeysInUseAndTheProgramsOwnKeysAreRefusedWithAWord) {
    KeyChoices moved_music = default_controls().keys;
    moved_music[size_t(KeyAction::music)] = Qt::Key_K;
    struct Case {
        KeyChoices keys;
        KeyAction action;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* word;  // a piece of the refusal; "" when the key is taken
    };
    const KeyChoices defaults = default_controls().keys;
    const Case cases[] = {
        {defaults, KeyAction::move_left, Qt::Key_A, Qt::NoModifier, ""},
        {defaults, KeyAction::move_left, Qt::Key_A, Qt::ShiftModifier, ""},
        {defaults, KeyAction::move_left, Qt::Key_Left, Qt::NoModifier, ""},
        {defaults, KeyAction::move_left, Qt::Key_Right, Qt::NoModifier, "Move right"},
        {defaults, KeyAction::cycle, Qt::Key_Enter, Qt::KeypadModifier, "Resume"},
        {defaults, KeyAction::push_down, Qt::Key_Q, Qt::NoModifier, "Quit"},
        {defaults, KeyAction::move_left, Qt::Key_M, Qt::NoModifier, "Music on or off"},
        {moved_music, KeyAction::move_left, Qt::Key_M, Qt::NoModifier, ""},
        {moved_music, KeyAction::move_left, Qt::Key_K, Qt::NoModifier, "Music on or off"},
        {defaults, KeyAction::move_left, Qt::Key_F1, Qt::NoModifier, "F1"},
        {defaults, KeyAction::move_left, Qt::Key_F2, Qt::NoModifier, "F2"},
        {defaults, KeyAction::move_left, Qt::Key_F11, Qt::NoModifier, "F11"},
        {defaults, KeyAction::move_left, Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
        {defaults, KeyAction::move_left, Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"},
        {defaults, KeyAction::move_left, Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
        {defaults, KeyAction::move_left, Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
        {defaults, KeyAction::move_left, Qt::Key_F10, Qt::NoModifier, ""},
        {defaults, KeyAction::move_left, Qt::Key_Menu, Qt::NoModifier, "Menu"},
        {defaults, KeyAction::move_left, Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {defaults, KeyAction::move_left, Qt::Key_A, Qt::AltModifier, "without Ctrl or Alt"},
        {defaults, KeyAction::move_left, Qt::Key_Control, Qt::ControlModifier, "Shift, Ctrl"},
        {defaults, KeyAction::move_left, Qt::Key_Shift, Qt::ShiftModifier, "Shift, Ctrl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " for " +
                     ControlTexts::action_name(c.action).toStdString());
        const QString refusal = ControlTexts::key_refusal(c.keys, c.action, c.key, c.modifiers);
        if (*c.word == '\0') {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        } else {
            EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.word))) << refusal.toStdString();
        }
    }

    const PadButtons pad = default_pad_buttons();
    EXPECT_TRUE(ControlTexts::button_refusal(pad, PadAction::quit, 4).isEmpty());
    EXPECT_TRUE(ControlTexts::button_refusal(pad, PadAction::quit, 6).contains("Pause and resume"));
    EXPECT_TRUE(ControlTexts::button_refusal(pad, PadAction::cycle, 0).isEmpty());
    EXPECT_TRUE(ControlTexts::button_refusal(pad, PadAction::quit, no_pad_button).isEmpty());
}

// The choices go to the settings file at once and come back in the next run; a damaged set of
// keys comes back as the defaults, whole.
TEST_F(ControlsTest, ChoicesAreKeptAndADamagedSetReadsAsTheDefaults) {
    {
        Settings settings;
        EXPECT_EQ(read_controls(settings), default_controls());
        ControlChoices choices = left_handed();
        choices.pad[size_t(PadAction::quit)] = 4;  // Back
        choices.pad[size_t(PadAction::cycle)] = no_pad_button;
        write_controls(settings, choices);
    }
    {
        QSettings stored = file();
        EXPECT_EQ(stored.value("controls/move_left").toString(), QStringLiteral("A"));
        EXPECT_EQ(stored.value("gamepad/quit").toString(), QStringLiteral("back"));
        EXPECT_FALSE(stored.contains("controls/music"));
        Settings settings;
        ControlChoices expected = left_handed();
        expected.pad[size_t(PadAction::quit)] = 4;
        expected.pad[size_t(PadAction::cycle)] = no_pad_button;
        EXPECT_EQ(read_controls(settings), expected);
        write_controls(settings, default_controls());
    }
    EXPECT_TRUE(file().allKeys().isEmpty()) << file().allKeys().join(' ').toStdString();

    struct Damage {
        const char* key;
        const char* value;
    };
    const Damage damages[] = {
        {"controls/move_left", "Right"},      // the key of another action
        {"controls/move_left", "F1"},         // the program's own
        {"controls/move_left", "Ctrl+A"},     // not a key alone
        {"controls/move_left", "NoSuchKey"},  // not a key
        {"controls/cycle", "A, B"},           // two keys
        {"gamepad/cycle", "start"},           // the button of another action
        {"gamepad/cycle", "trigger"},         // not a button of the layout
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(std::string(damage.key) + "=" + damage.value);
        clear_settings();
        {
            QSettings stored = file();
            stored.setValue("controls/push_down", "S");
            stored.setValue(damage.key, damage.value);
        }
        Settings settings;
        EXPECT_EQ(read_controls(settings), default_controls());
    }
}

// A whole game with other keys: the arrows then hold nothing, the new keys hold exactly what
// the arrows held, and a held S brings the game to its end.
TEST_F(ControlsTest, GameWithOtherKeysWhileTheArrowsDoNothing) {
    ProgramFolder folder;
    {
        Main_Form first_run(folder.path());
        first_run.menu().controls().set_choices(left_handed());
    }
    Main_Form form(folder.path());
    form.show();
    QtPlatform& platform = form.platform();
    ModalAnswerer answers;
    answers.names = {QStringLiteral("Lefty")};
    // Level 6: six full rows, so a held push ends the game in seconds.
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(5);

    struct Held {
        int qt_key;
        int16_t code;  // the game code it holds, 0 for none
    };
    const Held keys[] = {{Qt::Key_Left, 0},       {Qt::Key_Right, 0},    {Qt::Key_Up, 0},
                         {Qt::Key_Down, 0},       {Qt::Key_P, 0},        {Qt::Key_Return, 0},
                         {Qt::Key_Q, 0},          {Qt::Key_A, vk::Left}, {Qt::Key_D, vk::Right},
                         {Qt::Key_W, vk::Up},     {Qt::Key_S, vk::Down}, {Qt::Key_K, vk::P},
                         {Qt::Key_L, vk::Return}, {Qt::Key_X, vk::Q}};
    const int16_t codes[] = {vk::Left, vk::Right, vk::Up, vk::Down, vk::P, vk::Return, vk::Q};
    for (const Held& key : keys) {
        SCOPED_TRACE(QKeySequence(key.qt_key).toString().toStdString());
        send_key(&form, QEvent::KeyPress, key.qt_key);
        for (const int16_t code : codes) {
            EXPECT_EQ((platform.key_state(code) & key_down_mask) != 0, code == key.code) << code;
        }
        send_key(&form, QEvent::KeyRelease, key.qt_key);
    }

    int x_at_start = 0, x_after_arrow = 0, x_after_a = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    after(150, [&] {
        x_at_start = form.game().state.block_x;
        send_key(&form, QEvent::KeyPress, Qt::Key_Left);
    });
    after(600, [&] {
        send_key(&form, QEvent::KeyRelease, Qt::Key_Left);
        x_after_arrow = form.game().state.block_x;
        send_key(&form, QEvent::KeyPress, Qt::Key_A);
    });
    after(800, [&] {
        send_key(&form, QEvent::KeyRelease, Qt::Key_A);
        x_after_a = form.game().state.block_x;
        send_key(&form, QEvent::KeyPress, Qt::Key_S);
    });
    // The game ends inside Start_Btn_Click; the loop above it then runs on.
    QTimer over;
    QObject::connect(&over, &QTimer::timeout, [&] {
        if (!form.game_running()) {
            send_key(&form, QEvent::KeyRelease, Qt::Key_S);
            QCoreApplication::exit(0);
        }
    });
    after(900, [&] { over.start(50); });
    ASSERT_TRUE(run_event_loop(60000));
    EXPECT_EQ(x_after_arrow, x_at_start);
    EXPECT_LT(x_after_a, x_after_arrow);
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("Sorry! You have lost"));
    EXPECT_EQ(answers.seen[1].kind, QStringLiteral("input"));
}

// The page: a click waits for a key, a key in use is refused and the wait goes on, the key
// taken is kept at once; Restore defaults brings the arrows back and empties the file.
TEST_F(ControlsTest, ControlsPageTakesRefusesAndRestoresKeys) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    PlayerControls& controls = form.menu().controls();
    QString refused, taken, restored, music_text;
    ControlChoices after_take, after_restore;
    bool page_seen = false;
    after(0, [&] {
        form.findChild<QAction*>(QStringLiteral("Controls_Action"))->trigger();
        QCoreApplication::exit(0);
    });
    after(100, [&] {
        auto* page = dynamic_cast<ControlsPage*>(QApplication::activeModalWidget());
        page_seen = page != nullptr;
        if (!page) {
            return;
        }
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        auto* left =
            page->findChild<QPushButton*>(QStringLiteral("Key_%1").arg(int(KeyAction::move_left)));
        left->click();
        send_key(left, QEvent::KeyPress, Qt::Key_Right);
        refused = page->message();
        send_key(left, QEvent::KeyPress, Qt::Key_J);
        send_key(left, QEvent::KeyRelease, Qt::Key_J);
        taken = page->message();
        auto* music =
            page->findChild<QPushButton*>(QStringLiteral("Key_%1").arg(int(KeyAction::music)));
        music->click();
        send_key(music, QEvent::KeyPress, Qt::Key_U);
        music_text = form.findChild<QAction*>(QStringLiteral("Music_Action"))->text();
        after_take = controls.choices();
        page->findChild<QPushButton*>(QStringLiteral("Restore_Defaults"))->click();
        restored = page->message();
        after_restore = controls.choices();
        page->reject();
    });
    ASSERT_TRUE(run_event_loop(10000));
    ASSERT_TRUE(page_seen);
    EXPECT_TRUE(refused.contains(QStringLiteral("Move right"))) << refused.toStdString();
    EXPECT_TRUE(taken.contains(QStringLiteral("J"))) << taken.toStdString();
    EXPECT_EQ(after_take.keys[size_t(KeyAction::move_left)], int(Qt::Key_J));
    EXPECT_EQ(after_take.keys[size_t(KeyAction::music)], int(Qt::Key_U));
    EXPECT_EQ(music_text, QStringLiteral("Music (U)"));
    EXPECT_EQ(after_restore, default_controls());
    EXPECT_FALSE(restored.isEmpty());
    EXPECT_TRUE(file().allKeys().isEmpty()) << file().allKeys().join(' ').toStdString();
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("Music_Action"))->text(),
              QStringLiteral("Music (M)"));
    // The arrows hold the piece keys again.
    send_key(&form, QEvent::KeyPress, Qt::Key_Left);
    EXPECT_TRUE(form.platform().key_state(vk::Left) & key_down_mask);
    send_key(&form, QEvent::KeyRelease, Qt::Key_Left);
}

// The help page and --help name the keys as set.
TEST_F(ControlsTest, HelpAndCommandLineNameTheKeysAsSet) {
    QStringList names;
    std::vector<std::string> line_names;
    for (const int key : left_handed().keys) {
        names << ControlTexts::key_name(key);
        line_names.push_back(ControlTexts::key_name(key).toStdString());
    }
    const QString page = HelpWindow::page(QString(), QStringLiteral("kolpin.ini"), names);
    for (const char* row :
         {"<b>A</b>, <b>D</b></td><td>move", "<b>W</b></td><td>cycle", "<b>S</b></td><td>push",
          "<b>K</b></td><td>pause", "<b>L</b></td><td>resume", "<b>X</b></td><td>quit",
          "<b>M</b></td><td>music"}) {
        EXPECT_TRUE(page.contains(QString::fromLatin1(row))) << row;
    }
    const QString default_page = HelpWindow::page(QString(), QStringLiteral("kolpin.ini"));
    EXPECT_TRUE(default_page.contains("<b>Left</b>, <b>Right</b></td><td>move"));
    EXPECT_TRUE(default_page.contains("<b>Enter</b></td><td>resume"));

    const char* argv[] = {"kolpin", "--help"};
    const std::string out = read_command_line(2, argv, line_names).output;
    EXPECT_NE(out.find("A and D move the piece, W cycles"), std::string::npos) << out;
    EXPECT_NE(out.find("S pushes it down, K pauses, L resumes, X quits"), std::string::npos);
    EXPECT_NE(out.find("(L resumes)"), std::string::npos);
    const std::string default_out = read_command_line(2, argv).output;
    EXPECT_NE(default_out.find("Left and Right move the piece, Up cycles"), std::string::npos);
    EXPECT_NE(default_out.find("Down pushes it down, P pauses, Enter resumes, Q quits"),
              std::string::npos);
}

// Ctrl+H and the menu item open the Hall of Fame as Hi Score / Pause does, on the start screen
// and during a game (the piece held); Escape and Return close it.
TEST_F(ControlsTest, CtrlHOpensTheHallOfFameWhichEscapeAndReturnClose) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Opening {
        bool in_game;
        bool by_menu_item;
        int closing_key;
    };
    const Opening openings[] = {{false, false, Qt::Key_Escape},
                                {false, true, Qt::Key_Return},
                                {true, false, Qt::Key_Escape},
                                {true, true, Qt::Key_Enter}};
    for (const Opening& opening : openings) {
        SCOPED_TRACE(std::string(opening.in_game ? "in a game" : "on the start screen") +
                     (opening.by_menu_item ? ", menu item" : ", Ctrl+H"));
        // As after any modal window: the main window gets the keyboard back.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        bool hall_open = false, closed = false;
        int top_opened = 0, top_before_close = 0;
        after(0, [&] {
            if (opening.in_game) {
                form.Start_Btn_Click();
            }
        });
        after(opening.in_game ? 200 : 0, [&] {
            if (opening.by_menu_item) {
                form.findChild<QAction*>(QStringLiteral("Hall_Of_Fame_Action"))->trigger();
            } else {
                QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
            }
            if (!opening.in_game) {
                QCoreApplication::exit(0);
            }
        });
        after(opening.in_game ? 400 : 100, [&] {
            auto* hall = dynamic_cast<Hi_Frm*>(QApplication::activeModalWidget());
            hall_open = hall != nullptr;
            top_opened = form.findChild<QWidget*>(QStringLiteral("Block_pic0"))->y();
        });
        // Nearly two fall steps of stage 1 in a game.
        after(opening.in_game ? 3400 : 200, [&] {
            top_before_close = form.findChild<QWidget*>(QStringLiteral("Block_pic0"))->y();
            if (auto* hall = dynamic_cast<Hi_Frm*>(QApplication::activeModalWidget())) {
                QTest::keyClick(hall, Qt::Key(opening.closing_key));
                closed = !hall->isVisible();
            }
            if (opening.in_game) {
                form.game().state.stop_game = flag_true;
                // The game ends at the next turn after the window closed.
                after(300, [] { QCoreApplication::exit(0); });
            }
        });
        ASSERT_TRUE(run_event_loop(20000));
        EXPECT_FALSE(form.game_running());
        EXPECT_TRUE(hall_open);
        EXPECT_TRUE(closed);
        if (opening.in_game) {
            EXPECT_EQ(top_before_close, top_opened);
        }
    }
}

// On the start screen Q (the quit key as set) ends the program, as Ctrl+Q does; a moved quit
// key frees Q.
TEST_F(ControlsTest, QuitKeyEndsTheProgramOnTheStartScreen) {
    ProgramFolder folder;
    struct Case {
        bool moved;
        int key;
        bool ends;
    };
    const Case cases[] = {
        {false, Qt::Key_Q, true}, {true, Qt::Key_Q, false}, {true, Qt::Key_X, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + (c.moved ? " moved" : ""));
        Main_Form form(folder.path());
        form.menu().controls().set_choices(c.moved ? left_handed() : default_controls());
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        after(0, [&] { QTest::keyClick(&form, Qt::Key(c.key)); });
        EXPECT_EQ(run_event_loop(500), c.ends);
        EXPECT_EQ(form.isVisible(), !c.ends);
    }
}

// Shift+F10 opens the menu as the Menu key and a right click do.
TEST_F(ControlsTest, ShiftF10OpensTheMenu) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QString opened;
    after(0, [&] {
        QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::exit(0);
    });
    after(100, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = menu->objectName();
            menu->close();
        }
    });
    ASSERT_TRUE(run_event_loop(5000));
    EXPECT_EQ(opened, QStringLiteral("Player_Menu"));
}

// The hint on the empty board: there before the first game and between games, gone during one.
TEST_F(ControlsTest, StartHintShowsOnlyOnTheStartScreen) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    auto* hint = form.findChild<QLabel*>(QStringLiteral("Start_Hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Right-click: menu  \u00b7  F1: how to play  \u00b7  "
                                           "Ctrl+N: start"));
    EXPECT_TRUE(hint->isVisible());
    bool visible_in_game = true;
    after(0, [&] { form.Start_Btn_Click(); });
    after(300, [&] {
        visible_in_game = hint->isVisible();
        form.game().state.stop_game = flag_true;
    });
    after(600, [&] { QCoreApplication::exit(0); });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_FALSE(visible_in_game);
    EXPECT_FALSE(form.game_running());
    EXPECT_TRUE(hint->isVisible());
    // Inside the board, clear of the other controls.
    EXPECT_TRUE(QRect(0, 0, 300, 450).contains(hint->geometry()));
}

QString accessible_name(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The main window is a frame; the counters read with their captions; each Hall of Fame row
// reads as one line; the buttons name their keys.
TEST_F(ControlsTest, AccessibilityNamesAndRoles) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);

    // Before the first game the score box is empty: the name is the caption alone.
    EXPECT_EQ(accessible_name(form.findChild<QLabel*>("Score_lbl")), QStringLiteral("Score"));
    form.platform().set_label_text(Label::Score_lbl, "90");
    form.platform().set_label_text(Label::Stage_Lbl, "2");
    form.platform().set_label_text(Label::Remove_lbl, "17");
    EXPECT_EQ(accessible_name(form.findChild<QLabel*>("Score_lbl")), QStringLiteral("Score 90"));
    EXPECT_EQ(accessible_name(form.findChild<QLabel*>("Stage_Lbl")), QStringLiteral("Stage 2"));
    EXPECT_EQ(accessible_name(form.findChild<QLabel*>("Remove_lbl")), QStringLiteral("Block 17"));
    form.platform().set_label_text(Label::Score_lbl, "PAUSE");
    EXPECT_EQ(accessible_name(form.findChild<QLabel*>("Score_lbl")), QStringLiteral("Score PAUSE"));

    for (const auto& [name, key] :
         {std::pair{"Start_Btn", "Ctrl+N"}, std::pair{"Command1", "Ctrl+H"}}) {
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(form.findChild<QPushButton*>(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text(QAccessible::Description).contains(QString::fromLatin1(key)))
            << name;
    }

    form.hall().hof[0] = {fixed_length(L"Tester"), 90.0f};
    form.hall().hof[9] = {fixed_length(L""), 0.0f};
    Hi_Frm hall(form.hall());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&hall);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->childCount(), 11);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("1. Tester, 90"));
    EXPECT_EQ(table->child(9)->text(QAccessible::Name), QStringLiteral("10., 0"));
    EXPECT_EQ(table->indexOfChild(table->child(3)), 3);
    EXPECT_TRUE(table->child(10)->text(QAccessible::Name).startsWith("SPECIAL CREDIT"));
}

}  // namespace
}  // namespace kolpin
