// The kept game in the window: a game closed comes back in the next window as it stood, paused,
// Enter carries it on, Start Game drops it; the setting off, a lost game and a damaged file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/main_form.h"
#include "app/settings.h"
#include "kept_game/kept_game_file.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

namespace fs = std::filesystem;

// Drives a Main_Form through its event loop and checks what passes from one window to the next.
// play_and_close() plays and closes a first window and returns its game state; a later Main_Form
// on the same ProgramFolder is then compared with that copy. What links the two windows is the
// file at kept_file(), which is gone once a window has taken the game back. Steps are queued with
// after() first and run inside run_event_loop(), so results needed from a running game are copied
// out in the callbacks.
QString label_text(Main_Form& form, const char* name) {
    return form.findChild<QLabel*>(QLatin1String(name))->text();
}

fs::path kept_file(Main_Form& form) {
    return fs::path(form.platform().data_folder()) / kept_game_file_name;
}

// sendEvent() delivers straight to the form and returns once the event is handled, so the release
// follows only after the press has been dealt with. It takes no ownership, which is why both
// events can live on the stack.
void press(Main_Form& form, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&form, &down);
    QApplication::sendEvent(&form, &up);
}

// A game played for a moment with Down held from its start, then closed by the close box.
GameState play_and_close(const ProgramFolder& folder, int16_t level_index = 0,
                         bool pause_first = false) {
    Main_Form form(folder.path());
    form.show();
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(level_index);
    after(0, [&] { with_down_held(form, [&] { form.Start_Btn_Click(); }); });
    // Start_Btn_Click() returns only when its game is over, so the pause and the close have to
    // come from a second timer that fires while the game runs.
    after(400, [&] {
        if (pause_first) {
            form.game().pause_game();
        }
        form.close();
    });
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function that returns GameState.
    EXPECT_TRUE(run_event_loop(10000));
    return form.game().state;
}

class KeptGameWindow : public DefaultSettingsTest {};

TEST_F(KeptGameWindow, AClosedGameComesBackPausedAndEnterCarriesItOn) {
    ProgramFolder folder;
    const GameState closed = play_and_close(folder, 2);

    Main_Form form(folder.path());
    // Checked before show() and before the event loop runs: the game has to be back by the time
    // the constructor is done.
    ASSERT_TRUE(form.kept_game_waiting());
    EXPECT_FALSE(fs::exists(kept_file(form))) << "the file goes as the game comes back";
    EXPECT_EQ(std::memcmp(form.game().state.area, closed.area, sizeof closed.area), 0);
    EXPECT_EQ(form.game().state.block_y, closed.block_y);
    EXPECT_EQ(form.game().state.next_block[0], closed.next_block[0]);
    // play_and_close() did not pause this game, so the pause comes from bringing it back.
    EXPECT_EQ(label_text(form, "Score_lbl"), QStringLiteral("PAUSE"));
    EXPECT_EQ(label_text(form, "Stage_Lbl"), QStringLiteral("1"));
    EXPECT_EQ(label_text(form, "Remove_lbl"), QString::number(closed.removed));
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentIndex(), 2)
        << "the options as the game began";
    EXPECT_TRUE(label_text(form, "Start_Hint").startsWith(QStringLiteral("Enter: carry on")));
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Block_pic0"))->y(), closed.block_y);

    form.show();
    bool running = false;
    QString score;
    after(0, [&] { press(form, Qt::Key_Return); });
    after(300, [&] {
        // Read before close(), which ends the running game.
        running = form.game_running();
        score = label_text(form, "Score_lbl");
        form.close();
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_TRUE(running);
    // The label has gone from PAUSE back to a number.
    EXPECT_EQ(score, QStringLiteral("0"));
    EXPECT_FALSE(form.kept_game_waiting());
    EXPECT_TRUE(fs::exists(kept_file(form))) << "closed again, kept again";
}

TEST_F(KeptGameWindow, StartGameBeginsAFreshGameInsteadOfThePausedOne) {
    ProgramFolder folder;
    const GameState closed = play_and_close(folder, 0, true);
    // Without a pause in the kept game, the check below that the new game is not paused would
    // prove nothing.
    ASSERT_EQ(closed.pause_flag, flag_true);

    Main_Form form(folder.path());
    form.show();
    ASSERT_TRUE(form.kept_game_waiting());
    QString score, hint;
    // Starts as flag_true so that the test fails if the callback that reads the real value never
    // runs.
    int16_t pause = flag_true;
    after(0, [&] { form.Start_Btn_Click(); });
    after(300, [&] {
        score = label_text(form, "Score_lbl");
        pause = form.game().state.pause_flag;
        hint = label_text(form, "Start_Hint");
        form.close();
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_EQ(score, QStringLiteral("0"));
    EXPECT_EQ(pause, flag_false) << "the kept game's pause is not the new game's";
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Right-click")));
    EXPECT_FALSE(form.kept_game_waiting());
}

TEST_F(KeptGameWindow, AKeptGameLeftWaitingIsKeptAgainWhenTheWindowCloses) {
    ProgramFolder folder;
    const GameState closed = play_and_close(folder);
    {
        Main_Form form(folder.path());
        form.show();
        ASSERT_TRUE(form.kept_game_waiting());
        after(50, [&] { form.close(); });
        ASSERT_TRUE(run_event_loop(5000));
        // The constructor took the file away, so finding it here means that closing wrote it anew,
        // though the game was never carried on.
        EXPECT_TRUE(fs::exists(kept_file(form)));
    }
    // The third window is compared with the first one's state: being kept twice must change
    // nothing.
    Main_Form again(folder.path());
    ASSERT_TRUE(again.kept_game_waiting());
    EXPECT_EQ(std::memcmp(again.game().state.area, closed.area, sizeof closed.area), 0);
    EXPECT_EQ(again.game().state.block_y, closed.block_y);
}

// SIGTERM (a logout, a shutdown) takes the close box's path: the turn ends, the game is kept.
TEST_F(KeptGameWindow, SigtermDuringAGameKeepsIt) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    after(0, [&] { form.Start_Btn_Click(); });
    // By default SIGTERM ends the process, so the test gets past this point only if the program
    // handles the signal.
    after(300, [&] { ::raise(SIGTERM); });
    ASSERT_TRUE(run_event_loop(10000)) << "the signal ended the program";
    EXPECT_TRUE(form.isHidden());
    EXPECT_FALSE(form.game_running());
    EXPECT_TRUE(fs::exists(kept_file(form)));
}

TEST_F(KeptGameWindow, WithTheSettingOffAClosedGameIsGone) {
    {
        QSettings file = settings_file();
        file.setValue(QStringLiteral("game/keep_when_closed"), false);
        // The setting must be written out before the first Main_Form is built and reads it.
        file.sync();
    }
    ProgramFolder folder;
    play_and_close(folder);
    Main_Form form(folder.path());
    EXPECT_FALSE(form.settings().keep_game());
    // The missing file alone would not tell, as a window that takes a game back removes it too;
    // both checks together show that nothing was kept.
    EXPECT_FALSE(form.kept_game_waiting());
    EXPECT_FALSE(fs::exists(kept_file(form)));
    EXPECT_TRUE(label_text(form, "Start_Hint").startsWith(QStringLiteral("Right-click")));
}

TEST_F(KeptGameWindow, ALostGameIsNeverKept) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    ModalAnswerer answers;
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(5);
    after(0, [&] {
        with_down_held(form, [&] { form.Start_Btn_Click(); });
        // Reached only after the lost game has returned from Start_Btn_Click(), so the close meets
        // no running game.
        form.close();
    });
    ASSERT_TRUE(run_event_loop(60000));
    ASSERT_FALSE(answers.seen.empty());
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("Sorry! You have lost"));
    EXPECT_FALSE(fs::exists(kept_file(form)));
}

TEST_F(KeptGameWindow, ADamagedFileIsSetAsideWithOneMessage) {
    ProgramFolder folder;
    // The temporary form only tells the folder and is gone after this statement, before the
    // damaged file exists, so it cannot take that file up.
    const std::string data = Main_Form(folder.path()).platform().data_folder();
    fs::create_directories(data);
    // Nine bytes: the eight letters and one byte of value 1. The temporary stream closes at the
    // end of the statement, so the file is complete before the next form looks for it.
    std::ofstream(fs::path(data) / kept_game_file_name, std::ios::binary) << "KOLPKEPT\x01";
    Main_Form form(folder.path());
    form.show();
    // Made after the constructor and show(), so the message has to come up later, in the event
    // loop, to be answered.
    ModalAnswerer answers;
    after(300, [&] { form.close(); });
    ASSERT_TRUE(run_event_loop(10000));
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("the file is cut short")));
    EXPECT_TRUE(answers.seen[0].text.contains(QString::fromStdString(set_aside_file_name)));
    EXPECT_FALSE(form.kept_game_waiting());
    EXPECT_TRUE(fs::exists(fs::path(data) / set_aside_file_name));
    EXPECT_FALSE(fs::exists(fs::path(data) / kept_game_file_name));
}

}  // namespace
}  // namespace kolpin::test
