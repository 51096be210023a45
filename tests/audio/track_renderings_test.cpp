// Our tracks' renderings, made at build time: each plays without FluidSynth, ends where the MIDI
// player ends, and sounds as the synthesizer does (the level of each second within 1 dB, the
// third-octave bands within 2 dB).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "audio/fluid_library.h"
#include "audio/media_service.h"
#include "audio/render_compare.h"
#include "audio/vorbis_library.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

std::vector<std::string> track_names() {
    std::vector<std::string> names;
    std::istringstream list(KOLPIN_TRACK_NAMES);
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names;
}

// The whole piece as played from the start until it reads "stopped", in the game's blocks.
StereoSound played(MediaOptions options, const std::string& track, bool& synthesized) {
    MediaService service(KOLPIN_RUNTIME_FOLDER, options);
    StereoSound sound;
    sound.rate = service.sample_rate();
    EXPECT_EQ(send(service, "open " + track + ".mid alias track"), 0);
    EXPECT_EQ(send(service, "play track from 0"), 0);
    constexpr int block = 64;
    std::vector<float> left(block), right(block);
    while (mode(service, "track") == "playing" && sound.left.size() < 600 * 32000) {
        service.render(left.data(), right.data(), block);
        sound.left.insert(sound.left.end(), left.begin(), left.end());
        sound.right.insert(sound.right.end(), right.begin(), right.end());
    }
    synthesized = fluid_library_loaded();
    return sound;
}

class TrackRenderings : public testing::TestWithParam<std::string> {};

TEST_P(TrackRenderings, SoundAsTheSynthesizerDoes) {
    if (std::string(KOLPIN_RENDERED_WITH).empty()) {
        GTEST_SKIP() << "the build made no renderings: no soundfont to make them with";
    }
    bool synthesized = true;
    const StereoSound from_rendering = played(offline(), GetParam(), synthesized);
    EXPECT_FALSE(synthesized) << "the rendering loaded FluidSynth";
    EXPECT_FALSE(vorbis_library_loaded()) << "the decoder outlived the service";
    MediaOptions synth = offline();
    synth.renderings = false;
    synth.soundfont = KOLPIN_RENDERED_WITH;
    const StereoSound from_synthesizer = played(synth, GetParam(), synthesized);
    EXPECT_TRUE(synthesized);
    // The same end, to the block the status is read at.
    EXPECT_EQ(from_rendering.left.size(), from_synthesizer.left.size());
    Tolerance tolerance;
    tolerance.length_seconds = 0.01;
    // The bands more than 35 dB below the strongest are compared no more: the lowest (25 to
    // 50 Hz, 40 to 55 dB down, under the threshold of hearing) hold next to nothing in the
    // synthesizer's output, and the codec's noise beside the bass notes fills them some 15 dB.
    tolerance.band_range_db = 35.0;
    const Comparison comparison =
        compare(profile_of(from_synthesizer), profile_of(from_rendering), tolerance);
    RecordProperty("comparison", comparison.report);
    std::printf("%s\n%s", GetParam().c_str(), comparison.report.c_str());
    EXPECT_TRUE(comparison.within) << comparison.report;
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackRenderings, testing::ValuesIn(track_names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace kolpin::test
