// QtPlatform: stepped clock, held-key record, cell copy, picture loads and dialog answers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "app/main_form.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

// Every reading is floor(n x 15.625) for some step n, and the clock moves by whole steps.
TEST(QtPlatformTest, TickCountMovesInStepsOfFifteenPointSixTwoFive) {
    QtPlatform platform(".");
    std::vector<uint32_t> readings;
    for (int i = 0; i < 12; ++i) {
        const uint32_t before = platform.tick_count();
        uint32_t now = before;
        while (now == before) {
            platform.pump_events();
            now = platform.tick_count();
        }
        readings.push_back(now);
    }
    for (const uint32_t reading : readings) {
        const uint64_t step = (uint64_t(reading) * 1000 + 15624) / 15625;
        EXPECT_EQ(step * 15625 / 1000, reading) << reading << " is not on a step";
    }
    for (size_t i = 1; i < readings.size(); ++i) {
        const uint32_t moved = readings[i] - readings[i - 1];
        EXPECT_TRUE(moved == 15 || moved == 16 || moved == 31 || moved == 32) << moved;
    }
}

TEST(QtPlatformTest, KeyRecordFollowsPressesAndReleasesNotRepeats) {
    QtPlatform platform(".");
    QWidget target;
    auto send = [&](QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&target, &event);
    };
    struct Case {
        int qt_key;
        int16_t virtual_key;
    };
    const Case keys[] = {{Qt::Key_Left, vk::Left},     {Qt::Key_Right, vk::Right},
                         {Qt::Key_Up, vk::Up},         {Qt::Key_Down, vk::Down},
                         {Qt::Key_P, vk::P},           {Qt::Key_Q, vk::Q},
                         {Qt::Key_Return, vk::Return}, {Qt::Key_Enter, vk::Return}};
    for (const Case& key : keys) {
        SCOPED_TRACE(key.virtual_key);
        EXPECT_EQ(platform.key_state(key.virtual_key), 0);
        send(QEvent::KeyPress, key.qt_key);
        EXPECT_TRUE(platform.key_state(key.virtual_key) & key_down_mask);
        // The auto-repeat's release and press pairs leave the key held.
        send(QEvent::KeyRelease, key.qt_key, true);
        EXPECT_TRUE(platform.key_state(key.virtual_key) & key_down_mask);
        send(QEvent::KeyPress, key.qt_key, true);
        send(QEvent::KeyRelease, key.qt_key);
        EXPECT_EQ(platform.key_state(key.virtual_key), 0);
    }
    // Another program takes the keyboard: every key reads as up.
    send(QEvent::KeyPress, Qt::Key_Down);
    send(QEvent::KeyPress, Qt::Key_Left);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(platform.key_state(vk::Down), 0);
    EXPECT_EQ(platform.key_state(vk::Left), 0);
}

QImage cell_of(const QImage& image, int x, int y) {
    return image.copy(x, y, 30, 30);
}

TEST(QtPlatformTest, CellCopyIsOpaqueAndClearMakesBlack) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    QtPlatform& platform = form.platform();
    const std::string strip = folder.path() + "/Images/sprite03.gif";
    ASSERT_TRUE(platform.load_picture(strip));
    const QImage sprite = platform.sprite();
    ASSERT_GE(sprite.width(), 210);
    ASSERT_GE(sprite.height(), 30);

    PictureSurface* board = surface_named(form, "Area_Board");
    PictureSurface* next = surface_named(form, "Next_Pic1");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(next, nullptr);
    // Something white first, so an unopaque copy would show through.
    board->image().fill(Qt::white);
    for (int16_t kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        platform.copy_cell(Picture::Area_Pic, int16_t(30 * kind), 60, int16_t(30 * kind));
        EXPECT_EQ(cell_of(board->image(), 30 * kind, 60), cell_of(sprite, 30 * kind, 0));
    }
    platform.copy_cell(Next_Pic(1), 0, 0, 150);
    EXPECT_EQ(next->image(), cell_of(sprite, 150, 0));

    platform.clear_surface(Picture::Area_Pic);
    QImage black(300, 450, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(board->image(), black);
}

TEST(QtPlatformTest, FailedPictureLoadKeepsTheStripItHeld) {
    ProgramFolder folder;
    QtPlatform platform(folder.path());
    ASSERT_TRUE(platform.load_picture(folder.path() + "/Images/sprite01.gif"));
    const QImage held = platform.sprite();
    EXPECT_FALSE(platform.load_picture(folder.path() + "/Images/sprite09.gif"));
    EXPECT_FALSE(platform.load_picture(folder.path() + "/logo-missing.png"));
    EXPECT_EQ(platform.sprite(), held);
}

// The program folder is held open from the start, for the Hall of Fame to reach through it.
TEST(QtPlatformTest, HoldsTheProgramFolderOpen) {
    ProgramFolder folder;
    QtPlatform platform(folder.path());
    struct stat held = {};
    struct stat named = {};
    ASSERT_EQ(::fstat(platform.program_folder_descriptor(), &held), 0);
    ASSERT_EQ(::stat(folder.path().c_str(), &named), 0);
    EXPECT_EQ(held.st_dev, named.st_dev);
    EXPECT_EQ(held.st_ino, named.st_ino);
}

TEST(QtPlatformTest, BlockPicsMoveInBoardPixelsAndClipAtTheBoard) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.platform().move_block_pic(2, 90, -30);
    auto* block = form.findChild<QWidget*>(QStringLiteral("Block_pic2"));
    EXPECT_EQ(block->pos(), QPoint(90, -30));
    // Wholly above the board: nothing of it is visible.
    EXPECT_TRUE(block->visibleRegion().isEmpty());
    form.platform().move_block_pic(2, 90, 0);
    form.show();
    EXPECT_FALSE(block->visibleRegion().isEmpty());
}

struct DialogCase {
    const char* what;
    MessageButtons buttons;
    const char* title;
    bool without_button;
    MessageAnswer expected;
    const char* expected_title;
};

// The answers of the message box, including one closed by done() that names no button.
TEST(QtPlatformTest, MessageBoxAnswersAndTitles) {
    const DialogCase cases[] = {
        {"ok", MessageButtons::Ok, "", false, MessageAnswer::Ok, "Kolpin"},
        {"yes by default", MessageButtons::YesNo, "Reset High Score", false, MessageAnswer::Yes,
         "Reset High Score"},
        {"done() on yes/no", MessageButtons::YesNo, "", true, MessageAnswer::No, "Kolpin"},
        {"done() on ok", MessageButtons::Ok, "", true, MessageAnswer::Ok, "Kolpin"},
    };
    QtPlatform platform(".");
    for (const DialogCase& dialog : cases) {
        SCOPED_TRACE(dialog.what);
        ModalAnswerer answers;
        answers.close_without_button = dialog.without_button;
        MessageAnswer answer = MessageAnswer::Ok;
        after(0, [&] {
            answer = platform.message_box("Question?", dialog.buttons, dialog.title);
            QCoreApplication::exit(0);
        });
        ASSERT_TRUE(run_event_loop(5000));
        EXPECT_EQ(answer, dialog.expected);
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, QString::fromLatin1(dialog.expected_title));
        EXPECT_EQ(answers.seen[0].text, QStringLiteral("Question?"));
    }
}

TEST(QtPlatformTest, InputBoxGivesTheTextAndEmptyOnCancel) {
    QtPlatform platform(".");
    ModalAnswerer answers;
    answers.names = {QStringLiteral("Zoë")};
    std::string typed, cancelled = "not asked";
    after(0, [&] {
        typed = platform.input_box("Name?");
        cancelled = platform.input_box("Name?");
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(5000));
    EXPECT_EQ(typed, "Zo\xc3\xab");
    EXPECT_EQ(cancelled, "");
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].title, QStringLiteral("Kolpin"));
}

// Typed or pasted text with a decomposed accent comes back composed, so that the Hall of
// Fame's code page can hold it: "e" + U+0301 is "é", "A" + U+030A is "Å".
TEST(QtPlatformTest, InputBoxGivesComposedText) {
    QtPlatform platform(".");
    ModalAnswerer answers;
    answers.names = {QString::fromUtf8("Rene\xCC\x81 A\xCC\x8A"), QString::fromUtf8("q\xCC\x81")};
    std::string composed, without_composed_form;
    after(0, [&] {
        composed = platform.input_box("Name?");
        without_composed_form = platform.input_box("Name?");
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(5000));
    EXPECT_EQ(composed, "Ren\xC3\xA9 \xC3\x85");
    EXPECT_EQ(without_composed_form, "q\xCC\x81");  // no such character: left as typed
}

// After the application has been told to quit, every nested loop returns at once: the
// pump must then sleep to the next step instead of letting a wait spin.
TEST(QtPlatformTest, PumpAfterQuitSleepsInsteadOfSpinning) {
    QtPlatform platform(".");
    int pumps = 0;
    after(0, [&] {
        QCoreApplication::quit();
        const uint32_t start = platform.tick_count();
        while (platform.tick_count() - start <= 100) {
            platform.pump_events();
            ++pumps;
        }
    });
    ASSERT_TRUE(run_event_loop(5000));
    EXPECT_TRUE(platform.ending());
    // About seven steps pass; a spinning pump would run thousands of times.
    EXPECT_LE(pumps, 20);
}

TEST(QtPlatformTest, FoldersAndSilentMedia) {
    QtPlatform platform;
    const std::string folder = platform.program_folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(QFileInfo(QString::fromStdString(folder)).canonicalFilePath().toStdString(), folder);
    const std::string data = platform.data_folder();
    EXPECT_EQ(data.substr(data.size() - 7), "/kolpin");
    // A track that does not exist cannot open, with or without a media service.
    EXPECT_NE(platform.media_command("open NoSuchTrack.mid alias BGM9", nullptr, 0), 0);
}

// Which effect a moment plays: a wave a step higher for each further wave of its chain (up to
// the sixth) and louder for more tiles (three quietest, nine and more the loudest).
TEST(QtPlatformTest, SoundChoiceRisesWithTheChainAndGrowsWithTheTiles) {
    struct Case {
        Sound sound;
        int16_t tiles, chain_wave;
        const char* name;
        double level;
    };
    for (const Case& c : {Case{Sound::wave, 3, 1, "wave1", 0.75},
                          {Sound::wave, 6, 2, "wave2", 0.875},
                          {Sound::wave, 9, 3, "wave3", 1.0},
                          {Sound::wave, 30, 6, "wave6", 1.0},
                          {Sound::wave, 4, 11, "wave6", 0.75 + 0.25 / 6},
                          {Sound::landing, 0, 0, "landing", 1.0},
                          {Sound::stage_up, 0, 0, "stage_up", 1.0},
                          {Sound::sweep, 12, 0, "sweep", 1.0},
                          {Sound::game_lost, 0, 0, "game_lost", 1.0},
                          {Sound::name_entered, 0, 0, "name_entered", 1.0}}) {
        SCOPED_TRACE(c.name);
        const auto [name, level] = QtPlatform::sound_choice(c.sound, c.tiles, c.chain_wave);
        EXPECT_EQ(name, c.name);
        EXPECT_NEAR(level, c.level, 1e-9);
    }
}

}  // namespace
}  // namespace kolpin::test
