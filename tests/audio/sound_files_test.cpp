// The sound effects as the game ships them: readable, short, quiet enough to sit below the
// music without clipping with it, and each wave of a chain a step higher than the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/sound_effects.h"
#include "audio/wav_file.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

const std::filesystem::path committed = KOLPIN_SOUNDS_DIR;

struct Limits {
    const char* name;
    double longest_seconds;
};

double peak_of(const MonoSound& sound) {
    int largest = 0;
    for (const int16_t v : sound.samples) largest = std::max(largest, std::abs(int(v)));
    return largest / 32768.0;
}

// The strongest frequency from 300 to 1200 Hz (the chord's root) over its first 100 ms, by a
// Goertzel filter every 2 Hz.
double pitch_of(const MonoSound& sound) {
    const size_t length = std::min<size_t>(sound.samples.size(), sound.rate / 10);
    double best = 0, best_power = -1;
    for (double f = 300; f <= 1200; f += 2) {
        const double k = 2 * std::cos(2 * M_PI * f / sound.rate);
        double s1 = 0, s2 = 0;
        for (size_t i = 0; i < length; ++i) {
            const double s0 = sound.samples[i] + k * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
        if (power > best_power) {
            best_power = power;
            best = f;
        }
    }
    return best;
}

TEST(SoundFiles, EachIsShortQuietAndNotSilent) {
    for (const Limits& l : {Limits{"landing", 0.2},
                            {"wave1", 0.4},
                            {"wave6", 0.4},
                            {"stage_up", 0.7},
                            {"sweep", 0.6},
                            {"game_lost", 1.1},
                            {"name_entered", 0.9}}) {
        SCOPED_TRACE(l.name);
        MonoSound sound;
        ASSERT_TRUE(read_mono_wav((committed / (std::string(l.name) + ".wav")).string(), sound));
        EXPECT_EQ(sound.rate, 32000u);
        EXPECT_LE(double(sound.samples.size()) / sound.rate, l.longest_seconds);
        // Loud enough to stand out from the music, yet two at once over the music's peaks
        // (below 0.55) stay short of full scale.
        EXPECT_LE(peak_of(sound), 0.221);
        EXPECT_GE(peak_of(sound), 0.15);
        // Ends in silence, so it never stops with a click.
        EXPECT_EQ(sound.samples.back(), 0);
    }
}

TEST(SoundFiles, EachWaveOfAChainSoundsHigherThanTheLast) {
    double previous = 0;
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        MonoSound sound;
        ASSERT_TRUE(
            read_mono_wav((committed / ("wave" + std::to_string(step) + ".wav")).string(), sound));
        const double pitch = pitch_of(sound);
        EXPECT_GT(pitch, previous * 1.05);
        previous = pitch;
    }
}

TEST(SoundFiles, OnlySixteenBitMonoIsRead) {
    const TempFolder folder;
    const std::filesystem::path dir = folder.path();
    const std::filesystem::path stereo = dir / "stereo.wav";
    StereoSound float_sound{32000, std::vector<float>(100, 0.1f), std::vector<float>(100, 0.1f)};
    ASSERT_TRUE(write_wav(stereo.string(), float_sound));
    MonoSound sound;
    EXPECT_FALSE(read_mono_wav(stereo.string(), sound));
    EXPECT_FALSE(read_mono_wav((dir / "kolpin-no-such-sound.wav").string(), sound));
    // A file cut short in its data chunk.
    const std::filesystem::path cut = dir / "cut.wav";
    {
        std::ifstream in(committed / "landing.wav", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 100);
    }
    EXPECT_FALSE(read_mono_wav(cut.string(), sound));
}

}  // namespace
}  // namespace kolpin::test
