// The presets the media service selects: only those a piece plays, across track changes and
// restarts; and an audio output that could not be had is not looked for again on every open.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "audio/media_service.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

const std::string fixtures = KOLPIN_AUDIO_FIXTURES;
constexpr int none = -1;
constexpr int piano = 0;                 // bank 0, program 0
constexpr int standard_kit = 128 * 128;  // bank 128, program 0

std::array<int, kolpin::midi::channels> only(int channel, int preset) {
    std::array<int, kolpin::midi::channels> presets;
    presets.fill(none);
    presets[channel] = preset;
    return presets;
}

std::string text(const std::array<int, kolpin::midi::channels>& presets) {
    std::string out;
    for (int p : presets) out += std::to_string(p) + " ";
    return out;
}

struct Case {
    const char* tune;
    std::array<int, kolpin::midi::channels> presets;  // while it plays
};

// A piano tune holds the piano on its one channel and nothing else: no drum kit on channel 10
// and no default piano on the 15 channels it leaves silent. The drum tune holds the kit alone,
// and sounds it.
TEST(MediaPresets, APieceHoldsExactlyThePresetsItPlays) {
    for (const Case& c : {Case{"short_tune", only(0, piano)}, Case{"long_tune", only(0, piano)},
                          Case{"drum_tune", only(9, standard_kit)}}) {
        SCOPED_TRACE(c.tune);
        MediaService service("", offline());
        ASSERT_EQ(send(service, "open " + fixtures + "/" + c.tune + ".mid alias tune"), 0);
        EXPECT_EQ(text(service.channel_presets()), text(only(0, none))) << "before play";
        ASSERT_EQ(send(service, "play tune from 0"), 0);
        EXPECT_GT(render(service, 0.5).rms, audible_rms);
        EXPECT_EQ(text(service.channel_presets()), text(c.presets));
    }
}

// A track change from a piece with drums to one without releases the drum kit, and a
// restart of a piece that has played to its end selects the same presets again.
TEST(MediaPresets, ATrackChangeReleasesWhatTheNewPieceDoesNotPlay) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + fixtures + "/drum_tune.mid alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    render(service, 0.5);
    ASSERT_EQ(text(service.channel_presets()), text(only(9, standard_kit)));
    ASSERT_EQ(send(service, "stop tune"), 0);
    ASSERT_EQ(send(service, "close tune"), 0);

    ASSERT_EQ(send(service, "open " + fixtures + "/short_tune.mid alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_GT(render(service, 0.5).rms, audible_rms);
    EXPECT_EQ(text(service.channel_presets()), text(only(0, piano)));

    // Past its end and past the player's own finish, then from 0 again.
    render(service, 5.0);
    ASSERT_EQ(mode(service), "stopped");
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_GT(render(service, 0.5).rms, audible_rms);
    EXPECT_EQ(text(service.channel_presets()), text(only(0, piano)));

    // And back to the drums: the piano goes.
    ASSERT_EQ(send(service, "close tune"), 0);
    ASSERT_EQ(send(service, "open " + fixtures + "/drum_tune.mid alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_GT(render(service, 0.5).rms, audible_rms);
    EXPECT_EQ(text(service.channel_presets()), text(only(9, standard_kit)));
}

// Without any output the first open fails, and so does every later one, without building the
// synthesizer and looking for an output again; switching the music off and on looks again.
TEST(MediaPresets, AnOutputThatCouldNotBeHadIsLookedForAgainOnlyAtAnUnmute) {
    MediaOptions options;
    options.audio_drivers = {"kolpin-no-such-driver"};
    MediaService service("", options);
    const std::string open = "open " + fixtures + "/short_tune.mid alias tune";
    EXPECT_EQ(send(service, open), kolpin::media_no_device);
    EXPECT_EQ(service.output_probes(), 1);
    for (int game = 0; game < 3; ++game) {
        EXPECT_EQ(send(service, open), kolpin::media_no_device);
        EXPECT_EQ(send(service, "play tune from 0"), kolpin::media_unknown_alias);
        EXPECT_EQ(mode(service), "<error>");
    }
    EXPECT_EQ(service.output_probes(), 1);
    EXPECT_FALSE(service.synthesizer_started());

    service.set_muted(true);
    service.set_muted(false);
    EXPECT_EQ(send(service, open), kolpin::media_no_device);
    EXPECT_EQ(service.output_probes(), 2);
    EXPECT_EQ(send(service, open), kolpin::media_no_device);
    EXPECT_EQ(service.output_probes(), 2);
}

}  // namespace
}  // namespace kolpin::test
