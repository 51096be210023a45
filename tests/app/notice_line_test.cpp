// The notice line: what the game goes on without, shown on the start screen over the board,
// one line each, held back while a game runs and shown again after it.
#include <gtest/gtest.h>

#include <QLabel>
#include <thread>

#include "app/main_form.h"
#include "platform/notices.h"
#include "tests/support/window_rig.h"

namespace kolpin {
namespace {

using test::after;
using test::ProgramFolder;
using test::run_event_loop;

TEST(NoticeLine, ANoticeShowsOnTheStartScreenAndWaitsForTheGameToEnd) {
    // Said before the window is made (a settings file read at start), and while it is open.
    say_once(NoticeKind::music_library, "libkolpin-test-synth.so not found",
             "Music is off: libkolpin-test-synth.so not found");
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    auto* line = form.findChild<QLabel*>(QStringLiteral("Notice_Line"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(QStringLiteral("Music is off: libkolpin-test-synth.so")));
    EXPECT_FALSE(line->text().contains(QStringLiteral("test-effect.wav")));

    bool shown_in_game = true;
    bool said_in_game = false;
    after(0, [&] { form.Start_Btn_Click(); });
    after(200, [&] {
        // From another thread, as a library's output thread would say it.
        std::thread([] {
            say_once(NoticeKind::effect_refused, "test-effect.wav",
                     "test-effect.wav is longer than 2 seconds and is not played");
        }).join();
    });
    after(400, [&] {
        shown_in_game = !line->isHidden();
        said_in_game = line->text().contains(QStringLiteral("test-effect.wav"));
        form.close();
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_FALSE(shown_in_game);
    EXPECT_TRUE(said_in_game);
    // Shown again once the game has ended, one line each, the first still there.
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text().count(QStringLiteral("libkolpin-test-synth.so")), 1);
    EXPECT_EQ(line->text().count(QStringLiteral("test-effect.wav")), 1);
}

}  // namespace
}  // namespace kolpin
