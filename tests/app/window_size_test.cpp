// The zoom steps, the fit to a screen, and a new size or fullscreen: at once at the start
// screen, after the game when one runs, never at the cost of the game.
#include "app/window_size.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>

#include "app/main_form.h"
#include "app/player_menu.h"
#include "app/settings.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

struct FitCase {
    QSize room;      // logical pixels of the run
    double current;  // the run's zoom
    double fits;
};

TEST(WindowSizeTest, LargestWholeOrHalfStepThatFits) {
    const FitCase cases[] = {
        {{1280, 1024}, 1.0, 2.0},  // 1024 / 454 = 2.26
        {{1366, 768}, 1.0, 1.5},   // 768 / 454 = 1.69
        {{3840, 2160}, 1.0, 4.5},  // 2160 / 454 = 4.76
        {{2560, 1440}, 1.0, 3.0},  // 1440 / 454 = 3.17
        {{1200, 1000}, 1.0, 2.0},  // the narrower way decides: 1200 / 414 = 2.9, 1000 / 454 = 2.2
        {{908, 3000}, 1.0, 2.0},   // 908 / 414 = 2.19: across decides
        {{640, 512}, 2.0, 2.0},    // the same screen seen by a run at 200 %
        {{853, 682}, 1.5, 2.0},    // and by one at 150 %
        {{800, 600}, 1.0, 1.0},    // 600 / 454 = 1.32: no half step fits
        {{300, 300}, 1.0, 1.0},    // smaller than the window: still 100 %
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.room.width() << "x" << c.room.height() << " at " << c.current);
        EXPECT_EQ(largest_fitting_zoom(window_size_at_one, c.room, c.current), c.fits);
    }
}

class WindowChoicesTest : public DefaultSettingsTest {
  protected:
    static void store(const char* key, const QVariant& value) {
        QSettings settings = settings_file();
        settings.setValue(QString::fromLatin1(key), value);
        settings.sync();
    }
    static QAction* action(Main_Form& form, const char* name) {
        return form.findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(WindowChoicesTest, StoredValuesReadBackAndStrangeOnesReadAsTheDefault) {
    const struct {
        QVariant size, fullscreen, fit;
        int size_read;
        bool fullscreen_read;
        double fit_read;
    } cases[] = {
        {150, true, 2.5, 150, true, 2.5},
        {0, false, 1.0, fit_to_screen, false, 1.0},
        {175, false, 2.25, 100, false, 1.0},  // not a step, not a half step
        {QStringLiteral("big"), false, 0.5, 100, false, 1.0},
        {-100, false, 40.0, 100, false, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.toString().toStdString());
        store("window/size", c.size);
        store("window/fullscreen", c.fullscreen);
        store("window/fit_zoom", c.fit);
        const Settings settings;
        EXPECT_EQ(settings.size_choice(), c.size_read);
        EXPECT_EQ(settings.fullscreen(), c.fullscreen_read);
        EXPECT_EQ(settings.fit_zoom(), c.fit_read);
    }
}

TEST_F(WindowChoicesTest, ANewSizeAtTheStartScreenRemakesTheWindowAtOnce) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    after(0, [&] { action(form, "Size_150")->trigger(); });
    // The run ends by itself for main() to make the window again at 150 %.
    ASSERT_TRUE(run_event_loop(5000));
    EXPECT_TRUE(form.restart_wanted());
    EXPECT_EQ(form.next_zoom(), 1.5);
    EXPECT_EQ(form.settings().size_choice(), 150);
    EXPECT_TRUE(action(form, "Size_150")->isChecked());
    EXPECT_FALSE(action(form, "Size_100")->isChecked());
    EXPECT_FALSE(form.platform().ending());
}

// Chosen during a game, the size waits, and a line on the board says so: the game plays on
// to its end, its score is entered, and only at the start screen is the window made again.
TEST_F(WindowChoicesTest, ASizeChosenDuringAGameWaitsForItsEnd) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    ModalAnswerer answers;
    answers.names = {QStringLiteral("Tester")};
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(5);
    bool running_after_choice = false;
    bool wanted_during_game = false;
    bool note_before = true, note_after_choice = false;
    QString note_text;
    auto* note = form.findChild<QLabel*>(QStringLiteral("Size_Note"));
    ASSERT_NE(note, nullptr);
    after(200, [&] {
        note_before = note->isVisible();
        action(form, "Size_200")->trigger();
        running_after_choice = form.game_running();
        wanted_during_game = form.restart_wanted();
        note_after_choice = note->isVisible();
        note_text = note->text();
    });
    bool exited_in_game = true;
    after(0, [&] {
        with_down_held(form, [&] { form.Start_Btn_Click(); });
        exited_in_game = false;
    });
    ASSERT_TRUE(run_event_loop(60000));
    EXPECT_FALSE(exited_in_game);  // the loop ended after the game, not inside it
    EXPECT_TRUE(running_after_choice);
    EXPECT_TRUE(wanted_during_game);
    // Said at once on the board, and gone at the start screen.
    EXPECT_FALSE(note_before);
    EXPECT_TRUE(note_after_choice);
    EXPECT_EQ(note_text, QStringLiteral("The new size is taken when this game ends."));
    EXPECT_FALSE(note->isVisible());
    ASSERT_EQ(answers.seen.size(), 2u);  // the lost game and the name prompt
    QFile hof(folder.file(QStringLiteral("HoF.dat")));
    ASSERT_TRUE(hof.open(QIODevice::ReadOnly));
    EXPECT_TRUE(hof.readAll().contains("Tester              "));
    EXPECT_TRUE(form.restart_wanted());
    EXPECT_EQ(form.next_zoom(), 2.0);
}

// Fullscreen during a game: the cursor goes; Escape is the game's and leaves nothing; the
// fullscreen item (F11) leaves it, and the cursor is back at the start screen.
TEST_F(WindowChoicesTest, FullscreenDuringAGameHidesTheCursorAndKeepsEscapeForTheGame) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    struct Seen {
        bool fullscreen = false;
        Qt::CursorShape cursor = Qt::ArrowCursor;
    } on, after_escape, after_f11;
    after(200, [&] {
        action(form, "Fullscreen_Action")->trigger();
        on = {form.fullscreen(), form.cursor().shape()};
        action(form, "Leave_Fullscreen_Action")->trigger();
        after_escape = {form.fullscreen(), form.cursor().shape()};
        action(form, "Fullscreen_Action")->trigger();
        after_f11 = {form.fullscreen(), form.cursor().shape()};
        action(form, "Fullscreen_Action")->trigger();
        form.menu().quit();
    });
    after(0, [&] { form.Start_Btn_Click(); });
    ASSERT_TRUE(run_event_loop(20000));
    EXPECT_TRUE(on.fullscreen);
    EXPECT_EQ(on.cursor, Qt::BlankCursor);
    EXPECT_TRUE(after_escape.fullscreen);
    EXPECT_EQ(after_escape.cursor, Qt::BlankCursor);
    EXPECT_FALSE(after_f11.fullscreen);
    EXPECT_EQ(after_f11.cursor, Qt::ArrowCursor);
    EXPECT_TRUE(form.settings().fullscreen());
}

TEST_F(WindowChoicesTest, EscapeLeavesFullscreenAtTheStartScreen) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    action(form, "Fullscreen_Action")->trigger();
    ASSERT_TRUE(form.fullscreen());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);  // no game: the cursor stays
    EXPECT_TRUE(form.settings().fullscreen());
    action(form, "Leave_Fullscreen_Action")->trigger();
    EXPECT_FALSE(form.fullscreen());
    EXPECT_FALSE(form.settings().fullscreen());
    EXPECT_EQ(form.size(), window_size_at_one);
}

}  // namespace
}  // namespace kolpin::test
