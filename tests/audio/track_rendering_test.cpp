// Which way a piece plays: from its rendering only when the rendering is whole and was made from
// the piece's very bytes with the service's settings; any other piece through FluidSynth.
#include "audio/track_rendering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/fluid_library.h"
#include "audio/vorbis_library.h"
#include "tests/audio/media_rig.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

namespace fs = std::filesystem;

const std::string rendered = KOLPIN_RENDERED_FIXTURES;

std::vector<char> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class TrackRenderingTest : public testing::Test {
  protected:
    void SetUp() override {
        if (rendered.empty()) {
            GTEST_SKIP() << "no renderings: the soundfont they are made with is missing";
        }
        midi = bytes_of(rendered + "/long_tune.mid");
        rendering = bytes_of(rendered + "/long_tune.ogg");
        ASSERT_GT(midi.size(), 14u);
        ASSERT_GT(rendering.size(), 1000u);
    }

    // Lays out tune.mid and tune.ogg in the temporary folder; plays tune.mid to its end and
    // tells which way it played.
    struct Played {
        double seconds = 0;
        double rms = 0;
        bool synthesized = false;
    };
    Played play(const std::vector<char>& midi_bytes, const std::vector<char>& rendering_bytes,
                MediaOptions options = offline()) {
        write_bytes(folder.file("tune.mid"), midi_bytes);
        write_bytes(folder.file("tune.ogg"), rendering_bytes);
        MediaService service("", options);
        Played played;
        if (send(service, "open " + folder.file("tune.mid") + " alias tune") != 0 ||
            send(service, "play tune from 0") != 0) {
            ADD_FAILURE() << "the tune does not open";
            return played;
        }
        const Rendered out = render_until_stopped(service, "tune");
        played.seconds = out.seconds;
        played.rms = out.rms;
        played.synthesized = fluid_library_loaded();
        return played;
    }

    TempFolder folder;
    std::vector<char> midi, rendering;
};

TEST_F(TrackRenderingTest, ThePiecesOwnRenderingPlaysWithoutTheSynthesizer) {
    const Played played = play(midi, rendering);
    EXPECT_FALSE(played.synthesized);
    EXPECT_FALSE(vorbis_library_loaded()) << "the decoder outlived the service";
    EXPECT_NEAR(played.seconds, 2.0135, 0.01);
    EXPECT_GT(played.rms, audible_rms);
}

// A piece whose bytes differ from those the rendering was made from is another piece (a
// player's own track under our name): FluidSynth plays it, as long as it is.
TEST_F(TrackRenderingTest, AFileOfOtherBytesIsSynthesized) {
    std::vector<char> changed = midi;
    const std::string title = "Long fixture";
    auto at = std::search(changed.begin(), changed.end(), title.begin(), title.end());
    ASSERT_NE(at, changed.end());
    *at = 'l';  // one letter of the title, so that the notes stay the same
    const Played played = play(changed, rendering);
    EXPECT_TRUE(played.synthesized);
    EXPECT_NEAR(played.seconds, 2.0135, 0.01);
    EXPECT_GT(played.rms, audible_rms);
}

// A rendering made with other settings than the service's is not the samples it would make.
TEST_F(TrackRenderingTest, ARenderingOfOtherSettingsIsNotPlayed) {
    for (const auto change :
         {+[](MediaOptions& o) { o.interpolation = 1; }, +[](MediaOptions& o) { o.reverb = false; },
          +[](MediaOptions& o) { o.polyphony = 32; },
          +[](MediaOptions& o) { o.renderings = false; }}) {
        MediaOptions options = offline();
        change(options);
        EXPECT_TRUE(play(midi, rendering, options).synthesized);
    }
}

// A rendering cut short or overwritten is not played: the piece is synthesised, whole, and the
// damage is said once however often the piece opens.
TEST_F(TrackRenderingTest, ADamagedRenderingFallsBackToTheSynthesizerAndIsSaidOnce) {
    std::vector<char> cut(rendering.begin(), rendering.begin() + long(rendering.size() / 2));
    std::vector<char> overwritten = rendering;
    std::fill(overwritten.begin(), overwritten.begin() + 64, '\0');
    std::vector<char> garbage(rendering.size(), 'x');
    for (const auto* damaged : {&cut, &overwritten, &garbage}) {
        write_bytes(folder.file("tune.mid"), midi);
        write_bytes(folder.file("tune.ogg"), *damaged);
        testing::internal::CaptureStderr();
        {
            MediaService service("", offline());
            for (int round = 0; round < 2; ++round) {
                ASSERT_EQ(send(service, "open " + folder.file("tune.mid") + " alias tune"), 0);
                ASSERT_EQ(send(service, "play tune from 0"), 0);
                const Rendered out = render_until_stopped(service, "tune");
                EXPECT_NEAR(out.seconds, 2.0135, 0.01);
                EXPECT_GT(out.rms, audible_rms);
                EXPECT_TRUE(fluid_library_loaded());
                ASSERT_EQ(send(service, "close tune"), 0);
            }
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string line = "kolpin: " + folder.file("tune.ogg") +
                                 " is damaged; the track plays through FluidSynth\n";
        EXPECT_EQ(said, line);
    }
}

// The rendering's file name follows the MIDI file's; the hash is FNV-1a's.
TEST(TrackRenderingNames, TheRenderingSitsBesideTheFileAndTheHashIsFnv1a) {
    EXPECT_EQ(rendering_path("/a/BGM01.mid"), "/a/BGM01.ogg");
    EXPECT_EQ(rendering_path("/a.b/tune"), "/a.b/tune.ogg");
    EXPECT_EQ(rendering_path("tune.MID"), "tune.ogg");
    // FNV-1a's published values.
    EXPECT_EQ(fnv1a64("", 0), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a", 1), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar", 6), 0x85944171f73967e8ULL);
}

}  // namespace
}  // namespace kolpin::test
