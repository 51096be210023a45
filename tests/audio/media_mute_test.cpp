// The media service's mute and volume, rendered without a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/media_service.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

// long_tune.mid sounds eight crotchets at 240 a minute: 2.0 s, and 13.5 ms of end after it.
const std::string long_tune = std::string(KOLPIN_AUDIO_FIXTURES) + "/long_tune.mid";
constexpr double long_tune_seconds = 2.0135;

// Every case over both ways a piece plays; long_tune is the path's.
class MediaMutePaths : public BothPaths {};
KOLPIN_BOTH_PATHS(MediaMutePaths);

// Muted halfway through, the piece stands still: it keeps reading "playing" long past its end
// (so the game's loop restarts nothing), and once unmuted it plays only what was left of it. The
// same when the synthesizer was released while muted (as the music switch does): the unmute
// starts a new one and the piece goes on from its place.
TEST_P(MediaMutePaths, MutedPieceStandsStillAndGoesOnWhenUnmuted) {
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released while muted" : "kept while muted");
        MediaService service("", offline());
        ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
        ASSERT_EQ(send(service, "play tune from 0"), 0);
        const Rendered first = render(service, 0.5);
        EXPECT_GT(first.rms, audible_rms);

        service.set_muted(true);
        EXPECT_TRUE(service.muted());
        if (released) {
            service.release_synthesizer();
        }
        EXPECT_EQ(service.synthesizer_started(), !released);
        const Rendered muted = render(service, 3.0);
        EXPECT_FALSE(muted.any_rendered);
        EXPECT_EQ(muted.rms, 0.0);
        EXPECT_EQ(mode(service), "playing");

        service.set_muted(false);
        EXPECT_TRUE(service.synthesizer_started());
        const Rendered rest = render(service, 5.0, true);
        EXPECT_NEAR(rest.seconds, long_tune_seconds - first.seconds, 0.02);
        EXPECT_GT(rest.rms, audible_rms);
        EXPECT_EQ(mode(service), "stopped");
    }
}

// Released while muted, a piece keeps what it would read: one that had ended reads "stopped"
// (the game's loop plays it again), and one played again from its start while muted starts
// there at the unmute, not at its old place.
TEST_P(MediaMutePaths, ReleasedPiecesKeepTheirStateAndAPlayFromStartWins) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    render(service, 5.0, true);
    ASSERT_EQ(mode(service), "stopped");
    service.set_muted(true);
    service.release_synthesizer();
    EXPECT_EQ(mode(service), "stopped");

    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_EQ(mode(service), "playing");
    service.set_muted(false);
    const Rendered first = render(service, 0.5);
    EXPECT_GT(first.rms, audible_rms);
    service.set_muted(true);
    service.release_synthesizer();
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    service.set_muted(false);
    const Rendered again = render(service, 5.0, true);
    EXPECT_NEAR(again.seconds, long_tune_seconds, 0.02);
    EXPECT_GT(again.rms, audible_rms);
}

// Unmuted, a release does nothing: the music plays on.
TEST_P(MediaMutePaths, ReleaseIsOnlyForAMutedService) {
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    service.release_synthesizer();
    EXPECT_TRUE(service.synthesizer_started());
    EXPECT_GT(render(service, 0.5).rms, audible_rms);
    EXPECT_EQ(mode(service), "playing");
}

// A run that starts muted starts no synthesizer, yet the commands behave as ever; the unmute
// starts the synthesizer and a piece that was played starts at its beginning.
TEST_P(MediaMutePaths, StartedMutedRunsNoSynthesizerUntilUnmuted) {
    MediaService service("", offline());
    service.set_muted(true);
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    EXPECT_EQ(send(service, "open " + long_tune + " alias tune"), kolpin::media_duplicate_alias);
    EXPECT_FALSE(service.synthesizer_started());
    EXPECT_EQ(mode(service), "stopped");
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    EXPECT_EQ(mode(service), "playing");
    ASSERT_EQ(send(service, "stop tune"), 0);
    EXPECT_EQ(mode(service), "stopped");
    ASSERT_EQ(send(service, "close tune"), 0);
    EXPECT_EQ(mode(service), "<error>");

    // A stage change while muted: the next piece is opened and played, and waits.
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    const Rendered muted = render(service, 3.0);
    EXPECT_FALSE(muted.any_rendered);
    EXPECT_FALSE(service.synthesizer_started());
    EXPECT_EQ(mode(service), "playing");

    service.set_muted(false);
    EXPECT_TRUE(service.synthesizer_started());
    const Rendered played = render(service, 5.0, true);
    EXPECT_NEAR(played.seconds, long_tune_seconds, 0.02);
    EXPECT_GT(played.rms, audible_rms);
}

// Unmuted with nothing open (the start screen), the synthesizer waits for the first open.
TEST_P(MediaMutePaths, UnmuteWithNothingOpenStartsNothing) {
    MediaService service("", offline());
    service.set_muted(true);
    service.set_muted(false);
    EXPECT_FALSE(service.synthesizer_started());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    EXPECT_TRUE(service.synthesizer_started());
}

// The volume scales the loudness in proportion, also when changed while a piece plays.
TEST_P(MediaMutePaths, VolumeStepsScaleTheLoudness) {
    MediaService full("", offline());
    EXPECT_EQ(full.volume(), 100);
    ASSERT_EQ(send(full, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(full, "play tune from 0"), 0);
    const double reference = render(full, 1.0).rms;
    ASSERT_GT(reference, audible_rms);

    for (const int percent : {25, 50, 75}) {
        SCOPED_TRACE(percent);
        MediaService before_open("", offline());
        before_open.set_volume(percent);
        ASSERT_EQ(send(before_open, "open " + long_tune + " alias tune"), 0);
        ASSERT_EQ(send(before_open, "play tune from 0"), 0);
        EXPECT_NEAR(render(before_open, 1.0).rms / reference, percent / 100.0, 0.02);

        MediaService while_playing("", offline());
        ASSERT_EQ(send(while_playing, "open " + long_tune + " alias tune"), 0);
        ASSERT_EQ(send(while_playing, "play tune from 0"), 0);
        while_playing.set_volume(percent);
        EXPECT_NEAR(render(while_playing, 1.0).rms / reference, percent / 100.0, 0.02);
        EXPECT_EQ(while_playing.volume(), percent);
    }
}

// The fade is made where the samples are: a new level is reached by a ramp over the next
// rendering, sample by sample, to the square of the level; faded out is exact zeros, and the
// way back starts from them. Two services render the same piece, one of them faded.
TEST_P(MediaMutePaths, AFadeRampsToItsLevelOverOneRendering) {
    MediaService plain("", offline());
    MediaService faded("", offline());
    for (MediaService* service : {&plain, &faded}) {
        ASSERT_EQ(send(*service, "open " + long_tune + " alias tune"), 0);
        ASSERT_EQ(send(*service, "play tune from 0"), 0);
    }
    constexpr int block = 2048;  // a request of the sound server's stream
    std::vector<float> plain_left(block), plain_right(block), left(block), right(block);
    // Renders the next block of both; the samples of the faded one that are not the plain
    // one's times the gain `gain(i)` (within float rounding).
    auto off_gain = [&](auto gain) {
        plain.render(plain_left.data(), plain_right.data(), block);
        faded.render(left.data(), right.data(), block);
        int off = 0;
        for (int i = 0; i < block; ++i) {
            const double g = gain(i);
            off += std::abs(left[i] - plain_left[i] * g) > 1e-6 ||
                   std::abs(right[i] - plain_right[i] * g) > 1e-6;
        }
        return off;
    };
    auto ramp = [](double from, double to) {
        return [=](int i) { return from + (to - from) * (i + 1) / block; };
    };
    EXPECT_EQ(off_gain([](int) { return 1.0; }), 0);
    double loudest = 0;
    for (float v : plain_left) loudest = std::max(loudest, double(std::abs(v)));
    ASSERT_GT(loudest, 0.05);  // the piece sounds

    faded.set_fade(0.5);
    EXPECT_EQ(off_gain(ramp(1.0, 0.25)), 0);
    EXPECT_EQ(off_gain([](int) { return 0.25; }), 0);
    faded.set_fade(0.0);
    EXPECT_EQ(off_gain(ramp(0.25, 0.0)), 0);
    EXPECT_EQ(left.back(), 0.0f);
    EXPECT_EQ(off_gain([](int) { return 0.0; }), 0);
    EXPECT_EQ(*std::max_element(left.begin(), left.end()), 0.0f);
    faded.set_fade(1.0);
    EXPECT_EQ(off_gain(ramp(0.0, 1.0)), 0);
    EXPECT_EQ(off_gain([](int) { return 1.0; }), 0);
}

}  // namespace
}  // namespace kolpin::test
