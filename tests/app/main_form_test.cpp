// Main_Form: the control table, a game started and closed, the game held behind the Hall of Fame.
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "hall_of_fame/hi_frm.h"
#include "kolpin_version.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

const QColor black(0, 0, 0), white(255, 255, 255), green(0, 255, 0), yellow(255, 255, 0),
    cyan(0, 255, 255);

// The caption a player reads on a control.
QString caption_of(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        return frame->title();
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        return list->currentText();
    }
    return QString();
}

struct ControlCase {
    const char* name;
    QRect place;          // in the parent's pixels (List1 and Combo1 inside their frames); for
                          // the preview's caption, where its text starts, and its height
    const char* caption;  // nullptr: the control has none
    QPalette::ColorRole role;
    QColor colour;  // invalid: the toolkit's own
};

TEST(MainFormTest, EveryControlAtItsPlaceWithItsCaptionAndColour) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    const ControlCase cases[] = {
        {"Area_Pic", {0, 0, 300, 450}, nullptr, QPalette::Window, black},
        {"Picture1", {312, 8, 97, 105}, "", QPalette::WindowText, {}},
        {"Label1_0", {312, 120, 97, 25}, "SCORE", QPalette::WindowText, green},
        {"Score_lbl", {312, 144, 97, 25}, "", QPalette::WindowText, green},
        {"Line1", {304, 168, 105, 1}, nullptr, QPalette::Window, green},
        {"Shape1", {308, 176, 37, 121}, nullptr, QPalette::Window, {}},
        {"Label2", {312, 184, 0, 17}, "Next", QPalette::WindowText, green},
        {"Next_Pic0", {312, 200, 30, 30}, nullptr, QPalette::Window, black},
        {"Next_Pic1", {312, 232, 30, 30}, nullptr, QPalette::Window, black},
        {"Next_Pic2", {312, 264, 30, 30}, nullptr, QPalette::Window, black},
        {"Label1_1", {352, 176, 57, 25}, "STAGE", QPalette::WindowText, yellow},
        {"Stage_Lbl", {352, 192, 57, 17}, "1", QPalette::WindowText, yellow},
        {"Line2", {352, 216, 57, 1}, nullptr, QPalette::Window, green},
        {"Label1_2", {352, 224, 57, 17}, "BLOCK", QPalette::WindowText, cyan},
        {"Remove_lbl", {352, 240, 57, 17}, "0", QPalette::WindowText, cyan},
        {"Line3", {352, 264, 57, 1}, nullptr, QPalette::Window, green},
        {"Check1", {352, 272, 57, 25}, "Rolling", QPalette::WindowText, white},
        {"Frame1", {312, 304, 97, 41}, "Choose Picture", QPalette::WindowText, white},
        {"List1", {8, 16, 81, 21}, "Fruit", QPalette::WindowText, {}},
        {"Frame2", {312, 352, 97, 41}, "Start at :", QPalette::WindowText, white},
        {"Combo1", {8, 16, 81, 21}, "Level 1", QPalette::WindowText, {}},
        {"Start_Btn", {312, 400, 97, 25}, "Start Game", QPalette::ButtonText, {}},
        {"Command1", {312, 424, 97, 25}, "Hi Score / Pause", QPalette::ButtonText, {}},
    };
    for (const ControlCase& control : cases) {
        SCOPED_TRACE(control.name);
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr);
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->indent() > 0) {
            // A box wider than its text, which starts at the indent.
            EXPECT_EQ(QRect(widget->x() + label->indent(), widget->y(), control.place.width(),
                            widget->height()),
                      control.place);
        } else {
            EXPECT_EQ(widget->geometry(), control.place);
        }
        if (control.caption) {
            EXPECT_EQ(caption_of(widget), QString::fromLatin1(control.caption));
        }
        if (control.colour.isValid()) {
            EXPECT_EQ(widget->palette().color(control.role), control.colour);
        }
        EXPECT_TRUE(widget->isEnabled());
    }
    // The preview's caption spans the room between the board and the stage's column.
    const QRect next = form.findChild<QWidget*>(QStringLiteral("Label2"))->geometry();
    EXPECT_GT(next.left(),
              form.findChild<QWidget*>(QStringLiteral("Area_Pic"))->geometry().right());
    EXPECT_GE(next.right(), 351);
}

TEST(MainFormTest, WindowPiecesFontsAndOptions) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kolpin Ver ") +
                                      QLatin1String(kolpin::game_version) +
                                      QStringLiteral("  by the Kolpin developers"));
    // Releases count up the third number; the caption keeps the game's own version.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kolpin Ver 2.20  by the Kolpin developers"));
    EXPECT_EQ(form.size(), QSize(414, 454));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), black);
    // The icon comes with the first turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.windowIcon().isNull());
    // Sizes for a title bar and a task switcher; the window keeps none larger.
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(128, 128)));
    EXPECT_FALSE(sizes.contains(QSize(256, 256)));

    // The logo comes from the program folder.
    auto* logo = form.findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());

    // The falling piece's three cells lie inside the board, out of sight above it.
    auto* area = form.findChild<QWidget*>(QStringLiteral("Area_Pic"));
    for (const char* name : {"Block_pic0", "Block_pic1", "Block_pic2"}) {
        SCOPED_TRACE(name);
        auto* block = form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(area->isAncestorOf(block));
        EXPECT_EQ(block->geometry(), QRect(56, -30, 30, 30));
    }

    for (const char* name :
         {"Label1_0", "Score_lbl", "Label1_1", "Stage_Lbl", "Label1_2", "Remove_lbl"}) {
        SCOPED_TRACE(name);
        const QFont font = form.findChild<QLabel*>(QString::fromLatin1(name))->font();
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.pixelSize(), 13);
    }
    // The game's keys never land on a button. The check box is reached by Tab, like the
    // lists, and is disabled with them during a game.
    for (const char* name : {"Start_Btn", "Command1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form.findChild<QWidget*>(QString::fromLatin1(name))->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Check1"))->focusPolicy(), Qt::TabFocus);

    auto* check = form.findChild<QCheckBox*>(QStringLiteral("Check1"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(form.platform().check_value(), 1);
    auto* list = form.findChild<QComboBox*>(QStringLiteral("List1"));
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QStringList pictures, levels;
    for (int i = 0; i < list->count(); ++i) {
        pictures << list->itemText(i);
    }
    for (int i = 0; i < combo->count(); ++i) {
        levels << combo->itemText(i);
    }
    EXPECT_EQ(pictures, QStringList({"Fruit", "Biscuit", "Flower", "Vegetable", "Jewelry"}));
    EXPECT_EQ(levels,
              QStringList({"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"}));
    EXPECT_FALSE(list->isEditable());
    EXPECT_FALSE(combo->isEditable());
}

struct Counters {
    QString score, stage, removed;
    bool start_enabled = true, list_enabled = true, combo_enabled = true, check_enabled = true;
};

Counters read_counters(Main_Form& form) {
    Counters seen;
    seen.score = form.findChild<QLabel*>(QStringLiteral("Score_lbl"))->text();
    seen.stage = form.findChild<QLabel*>(QStringLiteral("Stage_Lbl"))->text();
    seen.removed = form.findChild<QLabel*>(QStringLiteral("Remove_lbl"))->text();
    seen.start_enabled = form.findChild<QWidget*>(QStringLiteral("Start_Btn"))->isEnabled();
    seen.list_enabled = form.findChild<QWidget*>(QStringLiteral("List1"))->isEnabled();
    seen.combo_enabled = form.findChild<QWidget*>(QStringLiteral("Combo1"))->isEnabled();
    seen.check_enabled = form.findChild<QWidget*>(QStringLiteral("Check1"))->isEnabled();
    return seen;
}

// A close in the middle of a game: the window goes at once, the loop finishes its
// turn and its closing steps on the hidden window, then the program ends.
TEST(MainFormTest, GameShowsZeroOneZeroAndACloseEndsIt) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    Counters during;
    bool second_click_returned = false;
    after(0, [&] { form.Start_Btn_Click(); });
    after(300, [&] {
        during = read_counters(form);
        // A second click while the game runs starts nothing and returns at once.
        form.Start_Btn_Click();
        second_click_returned = true;
        form.close();
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_EQ(during.score, QStringLiteral("0"));
    EXPECT_EQ(during.stage, QStringLiteral("1"));
    EXPECT_EQ(during.removed, QStringLiteral("0"));
    EXPECT_FALSE(during.start_enabled);
    EXPECT_FALSE(during.list_enabled);
    EXPECT_FALSE(during.combo_enabled);
    EXPECT_FALSE(during.check_enabled);
    EXPECT_TRUE(second_click_returned);
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(form.platform().ending());
    EXPECT_EQ(form.game().state.quit_app, flag_true);
    const Counters after_close = read_counters(form);
    EXPECT_EQ(after_close.score, QString());
    EXPECT_EQ(after_close.stage, QString());
    EXPECT_EQ(after_close.removed, QString());
}

TEST(MainFormTest, CloseWhileIdleEndsTheProgramAtOnce) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    QApplication::setQuitOnLastWindowClosed(true);
    after(50, [&] { form.close(); });
    const bool ended = run_event_loop(5000);
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(form.game_running());
}

// A click on Start Game queued behind a close of the idle window (read in the same go, as a
// busy program reads them): the program is ending, and no game starts in the hidden window.
TEST(MainFormTest, AClickQueuedBehindACloseStartsNoGame) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    bool started = false;
    after(0, [&] {
        form.close();
        // A game that did start is looked at and closed soon, so the test ends either way.
        after(500, [&] {
            started = form.game_running();
            form.close();
        });
        form.Start_Btn_Click();
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_FALSE(started);
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(form.platform().ending());
}

int block_top(Main_Form& form) {
    return form.findChild<QWidget*>(QStringLiteral("Block_pic0"))->y();
}

// The Hall of Fame window holds the game: the piece stays where it was while the
// window is open (longer than a fall step) and falls again once it has closed.
TEST(MainFormTest, HallOfFameWindowHoldsTheFallingPiece) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    int top_when_opened = 0, top_before_close = 0, top_after = 0;
    bool hall_was_open = false;
    after(0, [&] { form.Start_Btn_Click(); });
    after(200, [&] { form.Command1_Click(); });
    // These run inside the Hall of Fame window's own loop.
    after(400, [&] {
        hall_was_open = dynamic_cast<Hi_Frm*>(QApplication::activeModalWidget()) != nullptr;
        top_when_opened = block_top(form);
    });
    // A fall step at stage 1 is 100 turns, about 1.6 seconds: the window stays open for
    // nearly two of them.
    QTimer watch;
    QElapsedTimer since_close;
    after(3400, [&] {
        top_before_close = block_top(form);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
        since_close.start();
        watch.start(50);
    });
    // Once the window has closed the piece falls again (given ample time on a busy machine).
    QObject::connect(&watch, &QTimer::timeout, [&] {
        top_after = block_top(form);
        if (top_after != top_before_close || since_close.elapsed() > 10000) {
            watch.stop();
            form.close();
        }
    });
    ASSERT_TRUE(run_event_loop(30000));
    EXPECT_TRUE(hall_was_open);
    EXPECT_EQ(top_before_close, top_when_opened);
    EXPECT_GT(top_after, top_before_close);
}

// A lost game: the message, the name prompt, the name in HoF.dat, the window back to Idle.
TEST(MainFormTest, LostGameAsksForANameAndGivesTheControlsBack) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    ModalAnswerer answers;
    answers.names = {QStringLiteral("Tester")};
    // Level 6 starts with six full rows, so a held Down ends the game in a few seconds.
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(5);
    after(0, [&] {
        with_down_held(form, [&] { form.Start_Btn_Click(); });
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(60000));
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].kind, QStringLiteral("message"));
    EXPECT_EQ(answers.seen[0].title, QStringLiteral("Kolpin"));
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("Sorry! You have lost"));
    EXPECT_EQ(answers.seen[1].kind, QStringLiteral("input"));
    EXPECT_EQ(answers.seen[1].title, QStringLiteral("Kolpin"));
    EXPECT_EQ(
        answers.seen[1].text,
        QStringLiteral("Congratulation! You entered the hall of Fame. Please enter your name."));

    QFile hof(folder.file(QStringLiteral("HoF.dat")));
    ASSERT_TRUE(hof.open(QIODevice::ReadOnly));
    EXPECT_TRUE(hof.readAll().contains("Tester              "));

    const Counters idle = read_counters(form);
    EXPECT_EQ(idle.score, QString());
    EXPECT_EQ(idle.stage, QString());
    EXPECT_EQ(idle.removed, QString());
    EXPECT_TRUE(idle.start_enabled);
    EXPECT_TRUE(idle.list_enabled);
    EXPECT_TRUE(idle.combo_enabled);
    EXPECT_TRUE(idle.check_enabled);
    EXPECT_FALSE(form.platform().ending());
    EXPECT_TRUE(form.isVisible());
}

// Without its pictures the game cannot start: the player is told which file, the
// options stay usable, and nothing is drawn.
TEST(MainFormTest, MissingPicturesNameTheFileAndLeaveTheControlsEnabled) {
    ProgramFolder folder(false);
    Main_Form form(folder.path());
    form.show();
    ModalAnswerer answers;
    after(0, [&] {
        form.Start_Btn_Click();
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(10000));
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, QStringLiteral("Kolpin"));
    EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("sprite01.gif")));
    const Counters idle = read_counters(form);
    EXPECT_TRUE(idle.start_enabled);
    EXPECT_TRUE(idle.list_enabled);
    EXPECT_TRUE(idle.combo_enabled);
    EXPECT_TRUE(idle.check_enabled);
    EXPECT_FALSE(form.game_running());
}

// The double-click on the stage counter asks before it erases the Hall of Fame: Yes
// (the default) writes ten "No Name" records, a box closed without an answer writes nothing.
TEST(MainFormTest, DoubleClickOnTheStageCounterOffersTheReset) {
    struct Case {
        const char* what;
        bool without_button;
        bool file_written;
    };
    for (const Case& click :
         {Case{"closed without an answer", true, false}, Case{"yes, the default", false, true}}) {
        SCOPED_TRACE(click.what);
        ProgramFolder folder;
        Main_Form form(folder.path());
        form.show();
        ModalAnswerer answers;
        answers.close_without_button = click.without_button;
        auto* stage = form.findChild<QLabel*>(QStringLiteral("Stage_Lbl"));
        after(0, [&] {
            const QPointF inside(10, 5);
            QMouseEvent press(QEvent::MouseButtonPress, inside, stage->mapToGlobal(inside),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent double_click(QEvent::MouseButtonDblClick, inside,
                                     stage->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                                     Qt::NoModifier);
            QApplication::sendEvent(stage, &press);
            QApplication::sendEvent(stage, &double_click);
            QCoreApplication::exit(0);
        });
        ASSERT_TRUE(run_event_loop(5000));
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Reset High Score"));
        EXPECT_EQ(answers.seen[0].text,
                  QStringLiteral("Do you wish to erase the High Score record?"));
        QFile hof(folder.file(QStringLiteral("HoF.dat")));
        const bool written = hof.open(QIODevice::ReadOnly) && hof.size() == 240;
        EXPECT_EQ(written, click.file_written);
        if (written) {
            EXPECT_EQ(hof.readAll().count("No Name             "), 10);
        }
    }
}

}  // namespace
}  // namespace kolpin::test
