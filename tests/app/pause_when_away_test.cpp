// Pause when away: another program takes the focus and a running game pauses as P pauses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include "app/main_form.h"
#include "app/player_menu.h"
#include "hall_of_fame/hi_frm.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

// What Qt reports when no window of ours has the focus any more, and when one has it again.
void focus_to_another_program() {
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
}
void focus_back() {
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
}

int block_top(Main_Form& form) {
    return form.findChild<QWidget*>(QStringLiteral("Block_pic0"))->y();
}
QString score_box(Main_Form& form) {
    return form.findChild<QLabel*>(QStringLiteral("Score_lbl"))->text();
}

struct Seen {
    QString score;
    int16_t pause_flag = 0;
    int top = 0;
    float key_count = -1.0f;
};
Seen look(Main_Form& form) {
    return {score_box(form), form.game().state.pause_flag, block_top(form),
            form.game().state.key_count};
}

// On (the default): "PAUSE", the piece stands for longer than a fall step (100 turns, about
// 1.6 s at stage 1), and Enter resumes. Off: the game goes on while the player is away.
TEST(PauseWhenAwayTest, AwayPausesAsPDoesAndEnterResumes) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        clear_settings();
        ProgramFolder folder;
        Main_Form form(folder.path());
        if (!on) {
            form.menu().set_pause_when_away(false);
        }
        form.show();
        Seen away, still_away, resumed, later;
        after(0, [&] { form.Start_Btn_Click(); });
        after(200, [&] {
            focus_to_another_program();
            away = look(form);
        });
        after(2300, [&] {
            still_away = look(form);
            focus_back();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&form, &press);
        });
        // Then the piece falls again within a fall step (given ample time on a busy machine).
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            later = look(form);
            if (later.top != resumed.top || later.score.isEmpty()) {
                watch.stop();
                form.close();
            }
        });
        after(2600, [&] {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&form, &release);
            resumed = look(form);
            watch.start(50);
        });
        // A limit that dies with this scope, as the form does.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] { form.close(); });
        limit.start(12000);
        ASSERT_TRUE(run_event_loop(20000));
        if (on) {
            EXPECT_EQ(away.score, QStringLiteral("PAUSE"));
            EXPECT_EQ(away.pause_flag, flag_true);
            EXPECT_EQ(away.key_count, 0.0f);  // the key delay starts again, as after P
            EXPECT_EQ(still_away.top, away.top);
            EXPECT_EQ(still_away.score, QStringLiteral("PAUSE"));
            EXPECT_EQ(resumed.score, QStringLiteral("0"));
            EXPECT_EQ(resumed.pause_flag, flag_false);
            EXPECT_GT(later.top, resumed.top);
        } else {
            EXPECT_EQ(away.score, QStringLiteral("0"));
            EXPECT_EQ(still_away.pause_flag, flag_false);
            EXPECT_GT(still_away.top, away.top);
        }
    }
    clear_settings();
}

void hold_key(Main_Form& form, Qt::Key key, int from_ms, int for_ms) {
    after(from_ms, [&form, key] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
    });
    after(from_ms + for_ms, [&form, key] {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&form, &release);
    });
}

// The music in a pause: held (faded to silence) for a pause from the focus going away, and
// for P only when "Music during a pause (P)" is off; Enter brings it back to full.
struct MusicInPauseCase {
    const char* name;
    bool away;            // the pause comes from another program taking the focus, else from P
    bool music_in_pause;  // the menu setting
    bool held;
};

void PrintTo(const MusicInPauseCase& c, std::ostream* out) {
    *out << c.name;
}

class MusicInPause : public ::testing::TestWithParam<MusicInPauseCase> {};

TEST_P(MusicInPause, HeldOrPlayingAndBackAfterEnter) {
    const MusicInPauseCase& c = GetParam();
    clear_settings();
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.menu().set_music_in_pause(c.music_in_pause);
    form.show();
    QtPlatform& platform = form.platform();
    bool held_at_once = false, held_later = false, held_after_enter = true;
    double fade_later = -1.0, fade_after_enter = -1.0;
    int16_t paused = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    if (c.away) {
        after(300, [&] { focus_to_another_program(); });
    } else {
        hold_key(form, Qt::Key_P, 300, 150);
    }
    after(500, [&] { held_at_once = platform.music_held(); });
    // Well past the fade (a few hundred milliseconds), the player back but not yet on Enter.
    after(1400, [&] {
        focus_back();
        paused = form.game().state.pause_flag;
        held_later = platform.music_held();
        fade_later = platform.music_fade();
    });
    hold_key(form, Qt::Key_Return, 1600, 150);
    after(2600, [&] {
        held_after_enter = platform.music_held();
        fade_after_enter = platform.music_fade();
        form.close();
    });
    ASSERT_TRUE(run_event_loop(20000));
    EXPECT_EQ(paused, flag_true);
    EXPECT_EQ(held_at_once, c.held);
    EXPECT_EQ(held_later, c.held) << "the player is back, but the game waits for Enter";
    EXPECT_EQ(fade_later, c.held ? 0.0 : 1.0);
    EXPECT_FALSE(held_after_enter);
    EXPECT_EQ(fade_after_enter, 1.0);
    clear_settings();
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, MusicInPause,
    ::testing::Values(MusicInPauseCase{"AwayWithMusicInPause", true, true, true},
                      MusicInPauseCase{"AwayWithoutMusicInPause", true, false, true},
                      MusicInPauseCase{"PWithMusicInPause", false, true, false},
                      MusicInPauseCase{"PWithoutMusicInPause", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Away from a game held by a window of ours, or with no game at all: no pause is left behind.
TEST(PauseWhenAwayTest, NoPauseBehindOurOwnWindowsOrOutsideAGame) {
    clear_settings();
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    focus_to_another_program();
    focus_back();
    EXPECT_EQ(form.game().state.pause_flag, flag_false);
    EXPECT_EQ(score_box(form), QString());

    int16_t behind_hall = 0;
    int top_after_close = 0, top_later = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    after(200, [&] { form.Command1_Click(); });
    // Inside the Hall of Fame window's loop.
    after(400, [&] {
        focus_to_another_program();
        focus_back();
        behind_hall = form.game().state.pause_flag;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    after(600, [&] { top_after_close = block_top(form); });
    after(4000, [&] {
        top_later = block_top(form);
        form.close();
    });
    ASSERT_TRUE(run_event_loop(20000));
    EXPECT_EQ(behind_hall, flag_false);
    EXPECT_GT(top_later, top_after_close);
}

}  // namespace
}  // namespace kolpin::test
