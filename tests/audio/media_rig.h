// What the media service tests share: a service without a device, its commands, and renderings
// measured as they are pulled.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "audio/fluid_library.h"
#include "audio/media_service.h"

namespace kolpin::test {

// Music sounds well above this; the tail of a released note a few seconds on is far below it.
constexpr double audible_rms = 0.005;
constexpr double silent_rms = 0.0005;

inline MediaOptions offline() {
    MediaOptions options;
    options.audio_output = false;
    return options;
}

inline int32_t send(MediaService& service, const std::string& command) {
    return service.command(command, nullptr, 0);
}

// The alias's status reply, or "<error>" when the query fails.
inline std::string mode(MediaService& service, const std::string& alias = "tune") {
    char reply[25];
    std::memset(reply, ' ', sizeof reply);
    if (service.command("status " + alias + " mode", reply, sizeof reply) != 0)
        return "<error>";
    return reply;
}

// Set while a case runs on the rendered path: every rendering then checks that FluidSynth is not
// loaded, so that no step of the case (an unmute, a restart) brought in the synthesizer.
inline bool synthesizer_forbidden = false;

struct Rendered {
    double seconds = 0;
    double rms = 0;
    bool any_rendered = false;  // render() said it synthesised something
};

// Renders for the given time in blocks of 64 frames (2 ms at 32 kHz, finer than the game's
// polling), or until the alias no longer reads "playing" when until_stopped is set.
inline Rendered render(MediaService& service, double seconds, bool until_stopped = false,
                       const std::string& alias = "tune") {
    constexpr int block = 64;
    std::vector<float> left(block), right(block);
    Rendered out;
    double sum = 0;
    long frames = 0;
    while (frames < long(seconds * service.sample_rate())) {
        if (until_stopped && mode(service, alias) != "playing")
            break;
        out.any_rendered |= service.render(left.data(), right.data(), block);
        for (int i = 0; i < block; ++i)
            sum += double(left[i]) * left[i] + double(right[i]) * right[i];
        frames += block;
    }
    if (synthesizer_forbidden) {
        EXPECT_FALSE(fluid_library_loaded()) << "a rendered piece loaded FluidSynth";
    }
    out.seconds = double(frames) / service.sample_rate();
    out.rms = std::sqrt(sum / (2.0 * double(std::max(frames, 1L))));
    return out;
}

inline Rendered render_for(MediaService& service, double seconds) {
    return render(service, seconds);
}

// Renders until the alias reads "stopped", or limit seconds have passed.
inline Rendered render_until_stopped(MediaService& service, const std::string& alias = "tune",
                                     double limit = 10) {
    return render(service, limit, true, alias);
}

// The two ways a piece plays: synthesised by FluidSynth, or streamed from its rendering.
enum class MusicPath { synthesizer, rendering };

inline std::string path_name(const testing::TestParamInfo<MusicPath>& info) {
    return info.param == MusicPath::synthesizer ? "Synthesized" : "Rendered";
}

inline void PrintTo(MusicPath path, std::ostream* out) {
    *out << (path == MusicPath::synthesizer ? "synthesized" : "rendered");
}

#ifdef KOLPIN_AUDIO_FIXTURES
// A suite run over both paths: the fixture tunes are taken from the folder of the path, where
// the rendered ones have their renderings beside them. A rendered case checks at its end that
// FluidSynth was never needed.
class BothPaths : public testing::TestWithParam<MusicPath> {
  protected:
    void SetUp() override {
        if (GetParam() == MusicPath::rendering && folder().empty()) {
            GTEST_SKIP() << "no renderings: the soundfont they are made with is missing";
        }
        synthesizer_forbidden = GetParam() == MusicPath::rendering;
        short_tune = folder() + "/short_tune.mid";
        long_tune = folder() + "/long_tune.mid";
        drum_tune = folder() + "/drum_tune.mid";
    }
    void TearDown() override {
        synthesizer_forbidden = false;
        if (GetParam() == MusicPath::rendering) {
            EXPECT_FALSE(fluid_library_loaded()) << "a rendered piece loaded FluidSynth";
        }
    }
    static std::string folder_of(MusicPath path) {
        return path == MusicPath::synthesizer ? std::string(KOLPIN_AUDIO_FIXTURES)
                                              : std::string(KOLPIN_RENDERED_FIXTURES);
    }
    std::string folder() const { return folder_of(GetParam()); }

    std::string short_tune, long_tune, drum_tune;
};

#define KOLPIN_BOTH_PATHS(suite) \
    INSTANTIATE_TEST_SUITE_P(    \
        Paths, suite, testing::Values(MusicPath::synthesizer, MusicPath::rendering), path_name)
#endif

}  // namespace kolpin::test
