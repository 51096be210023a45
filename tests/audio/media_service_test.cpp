// The media service rendered without a device: commands, replies, pacing, restarts and failures.
#include "audio/media_service.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/audio/media_rig.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

// The fixtures: short_tune.mid sounds four crotchets at 240 a minute (1.0 s), long_tune.mid
// eight (2.0 s); abc2midi ends each file 26 ticks (of 480 a crotchet, so 13.5 ms) after the
// last note-off.
const std::string fixtures = KOLPIN_AUDIO_FIXTURES;
// These two are built from fixtures when the program starts. Initialisation runs from top to
// bottom within one source file, so both must stay below it.
const std::string short_tune = fixtures + "/short_tune.mid";
const std::string long_tune = fixtures + "/long_tune.mid";

// The cases run over both ways a piece plays; short_tune and long_tune are the path's.
class MediaServicePaths : public BothPaths {
  protected:
    // Copies a tune, and its rendering when it has one.
    static void copy_tune(const std::string& from, const std::filesystem::path& to) {
        std::filesystem::copy_file(from, to);
        if (std::filesystem::exists(rendering_path(from)))
            std::filesystem::copy_file(rendering_path(from), rendering_path(to.string()));
    }
};
KOLPIN_BOTH_PATHS(MediaServicePaths);

TEST_P(MediaServicePaths, PlaysAPieceToItsLastNoteThenReportsStopped) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + short_tune + " alias tune"), 0);
    EXPECT_EQ(mode(service, "tune"), "stopped");  // open, not yet played
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_EQ(mode(service, "tune"), "playing");

    Rendered played = render_until_stopped(service, "tune");
    EXPECT_NEAR(played.seconds, 1.0135, 0.01);  // the player's pace is the rendered samples'
    EXPECT_GT(played.rms, audible_rms);
    EXPECT_EQ(mode(service, "tune"), "stopped");
    // It stays open, and stopped, while nobody restarts it.
    render_for(service, 0.5);
    EXPECT_EQ(mode(service, "tune"), "stopped");
}

TEST_P(MediaServicePaths, PlayFromZeroRestartsAFinishedPieceAtItsBeginning) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + short_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    render_until_stopped(service, "tune");

    // At once after the end, as the game loop restarts it...
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_EQ(mode(service, "tune"), "playing");
    Rendered again = render_until_stopped(service, "tune");
    EXPECT_NEAR(again.seconds, 1.0135, 0.01);
    EXPECT_GT(again.rms, audible_rms);

    // ...and long after the player has finished on its own (the game held by a modal window).
    Rendered quiet = render_for(service, 6.0);
    EXPECT_LT(quiet.rms, 0.2 * again.rms);
    EXPECT_EQ(mode(service, "tune"), "stopped");
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    Rendered late = render_until_stopped(service, "tune");
    EXPECT_NEAR(late.seconds, 1.0135, 0.01);
    EXPECT_GT(late.rms, audible_rms);
}

TEST_P(MediaServicePaths, PlayFromZeroWhilePlayingStartsOver) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    render_for(service, 1.5);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    // The whole two seconds again, not the half second that was left.
    EXPECT_NEAR(render_until_stopped(service, "tune").seconds, 2.0135, 0.01);
}

TEST_P(MediaServicePaths, StopSilencesThePieceAndKeepsItOpen) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    render_for(service, 0.5);
    ASSERT_EQ(send(service, "stop tune"), 0);
    EXPECT_EQ(mode(service, "tune"), "stopped");
    render_for(service, 1.0);  // released notes fade
    EXPECT_LT(render_for(service, 1.0).rms, silent_rms);

    ASSERT_EQ(send(service, "play tune from 0"), 0);
    Rendered replay = render_until_stopped(service, "tune");
    EXPECT_NEAR(replay.seconds, 2.0135, 0.01);
    EXPECT_GT(replay.rms, audible_rms);

    ASSERT_EQ(send(service, "close tune"), 0);
    EXPECT_EQ(mode(service, "tune"), "<error>");
    // A closed alias can be opened again, for another file or for the same one.
    ASSERT_EQ(send(service, "open " + short_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_NEAR(render_until_stopped(service, "tune").seconds, 1.0135, 0.01);
    ASSERT_EQ(send(service, "close tune"), 0);
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    EXPECT_EQ(mode(service, "tune"), "stopped");
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_NEAR(render_until_stopped(service, "tune").seconds, 2.0135, 0.01);
}

TEST_P(MediaServicePaths, LetterCaseIsIgnoredInCommandsAliasesAndFileNames) {
    MediaService service("", offline());
    std::string upper_name = folder() + "/SHORT_TUNE.MID";
    ASSERT_EQ(send(service, "OPEN " + upper_name + " ALIAS Bgm1"), 0);
    ASSERT_EQ(send(service, "PLAY BGM1 FROM 0"), 0);
    EXPECT_EQ(mode(service, "bgm1"), "playing");
    char reply[25];
    ASSERT_EQ(service.command("STATUS bGm1 MODE", reply, sizeof reply), 0);
    EXPECT_STREQ(reply, "playing");
    EXPECT_EQ(send(service, "Stop bgm1"), 0);
    EXPECT_EQ(send(service, "CLOSE BGM1"), 0);
    EXPECT_EQ(mode(service, "bgm1"), "<error>");
}

TEST_P(MediaServicePaths, ReplyIsCutToTheCallersBufferAndEndedByZero) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + short_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    struct Case {
        int32_t length;
        const char* expected;
    };
    for (Case c : {Case{25, "playing"}, Case{8, "playing"}, Case{7, "playin"}, Case{4, "pla"},
                   Case{1, ""}}) {
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        ASSERT_EQ(service.command("status tune mode", buffer, c.length), 0) << c.length;
        EXPECT_STREQ(buffer, c.expected) << c.length;
        for (int i = c.length; i < 32; ++i)
            ASSERT_EQ(buffer[i], '#') << "written past " << c.length;
    }
    // No buffer at all is fine too.
    EXPECT_EQ(service.command("status tune mode", nullptr, 0), 0);
}

TEST_P(MediaServicePaths, FailingCommandsReturnAnErrorAndChangeNothing) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    render_for(service, 0.5);

    struct Case {
        const char* command;
        int32_t error;
    };
    std::string missing = "open " + fixtures + "/no_such_tune.mid alias other";
    const TempFolder folder;
    const std::string junk = folder.file("not_midi.mid");
    std::ofstream(junk) << "X:1\nT:not a MIDI file\n";
    std::string not_midi = "open " + junk + " alias other";
    std::string again = "open " + short_tune + " alias TUNE";
    for (Case c : {Case{"play other from 0", kolpin::media_unknown_alias},
                   Case{"stop other", kolpin::media_unknown_alias},
                   Case{"close other", kolpin::media_unknown_alias},
                   Case{"status other mode", kolpin::media_unknown_alias},
                   Case{missing.c_str(), kolpin::media_file_not_found},
                   Case{"open nowhere_at_all.mid alias other", kolpin::media_file_not_found},
                   Case{not_midi.c_str(), kolpin::media_bad_file},
                   Case{again.c_str(), kolpin::media_duplicate_alias},
                   Case{"pause tune", kolpin::media_unrecognized_command},
                   Case{"seek tune to start", kolpin::media_unrecognized_command},
                   Case{"", kolpin::media_unrecognized_command},
                   Case{"status tune position", kolpin::media_unrecognized_command},
                   Case{"play tune from 500", kolpin::media_out_of_range}}) {
        char reply[25];
        std::memset(reply, '#', sizeof reply);
        EXPECT_EQ(service.command(c.command, reply, sizeof reply), c.error) << c.command;
        EXPECT_STREQ(reply, "") << c.command;
        EXPECT_EQ(mode(service, "other"), "<error>") << c.command;
    }
    // The open piece played on undisturbed: 2.0 s in all, 0.5 s of it before the failures.
    EXPECT_EQ(mode(service, "tune"), "playing");
    EXPECT_NEAR(render_until_stopped(service, "tune").seconds, 1.5135, 0.01);
}

// A file that is there but may not be read is a read error, not a missing file, and opens
// nothing. Root reads every file, so the service runs in a child that has given root up.
TEST(MediaService, AFileThatCannotBeReadIsAReadError) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    // The folder is open to all, so only the file itself is refused.
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path unreadable = folder.file("unreadable.mid");
    fs::copy_file(short_tune, unreadable);
    fs::permissions(unreadable, fs::perms::none);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(2);
        MediaService service("", offline());
        const int32_t result = send(service, "open " + unreadable.string() + " alias tune");
        _exit(result == kolpin::media_read_error && mode(service, "tune") == "<error>" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another answer than a read error; 2: no setuid";
}

TEST(MediaService, WithoutASoundfontNothingOpens) {
    MediaOptions options = offline();
    options.soundfont = fixtures + "/no_such_soundfont.sf2";
    MediaService service("", options);
    // The tune itself exists; the missing soundfont alone makes the open fail.
    EXPECT_EQ(send(service, "open " + short_tune + " alias tune"), kolpin::media_no_device);
    // The failed open registered no alias, so this fails on the alias and not on the device.
    EXPECT_EQ(send(service, "play tune from 0"), kolpin::media_unknown_alias);
    EXPECT_EQ(mode(service, "tune"), "<error>");
}

// A bare file name is found in the current folder first, then in the program's folder.
TEST_P(MediaServicePaths, BareFileNamesAreLookedUpInTheCurrentThenTheProgramFolder) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path root = folder.path();
    fs::create_directories(root / "current");
    fs::create_directories(root / "program");
    copy_tune(long_tune, root / "current" / "tune.mid");
    copy_tune(short_tune, root / "program" / "tune.mid");
    copy_tune(short_tune, root / "program" / "only_here.mid");
    fs::path previous = fs::current_path();
    fs::current_path(root / "current");

    MediaService service((root / "program").string(), offline());
    EXPECT_EQ(send(service, "open tune.mid alias a"), 0);
    EXPECT_EQ(send(service, "open only_here.mid alias b"), 0);
    EXPECT_EQ(send(service, "open elsewhere.mid alias c"), kolpin::media_file_not_found);
    ASSERT_EQ(send(service, "play a from 0"), 0);
    EXPECT_NEAR(render_until_stopped(service, "a").seconds, 2.0135, 0.01);  // the current folder's
    ASSERT_EQ(send(service, "play b from 0"), 0);
    EXPECT_NEAR(render_until_stopped(service, "b").seconds, 1.0135, 0.01);

    fs::current_path(previous);
}

}  // namespace
}  // namespace kolpin::test
