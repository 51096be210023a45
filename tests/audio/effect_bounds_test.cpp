// An effect is short: a sound file beyond two seconds (or of a rate no effect has) is refused,
// so nothing of ours sounds on from the server's cache after the game has ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "audio/sound_effects.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// A 16-bit mono WAV file of `frames` samples of a square tone, as tools/make_sounds writes
// them.
std::string mono_wav(uint32_t rate, uint32_t frames) {
    std::string out = "RIFF";
    put(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // integer samples
    put(out, 1, 2);  // one channel
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) put(out, (i / 16) % 2 ? 0x2000 : 0xe000, 2);
    return out;
}

TEST(EffectBounds, ASoundBeyondTwoSecondsOrOfAnotherRateIsRefused) {
    const struct {
        const char* what;
        uint32_t rate;
        uint32_t frames;
        SoundReading reading;
    } cases[] = {
        {"a second at 32 kHz, as ours", 32000, 32000, SoundReading::read},
        {"two seconds exactly", 32000, 64000, SoundReading::read},
        {"a sample more than two seconds", 32000, 64001, SoundReading::too_long},
        {"three seconds at 8 kHz", 8000, 24000, SoundReading::too_long},
        {"62 seconds at 32 kHz: beyond what is read", 32000, 2000000, SoundReading::too_long},
        {"a rate of 4 kHz", 4000, 4000, SoundReading::not_a_sound},
        {"a rate of 192 kHz", 192000, 1000, SoundReading::not_a_sound},
    };
    const TempFolder folder;
    for (const auto& one : cases) {
        const std::string path = folder.file("effect.wav");
        std::ofstream(path, std::ios::binary) << mono_wav(one.rate, one.frames);
        MonoSound sound;
        EXPECT_EQ(read_effect(path, sound), one.reading) << one.what;
        EXPECT_EQ(read_mono_wav(path, sound), one.reading == SoundReading::read) << one.what;
        if (one.reading == SoundReading::read) {
            EXPECT_EQ(sound.rate, one.rate) << one.what;
            EXPECT_EQ(sound.samples.size(), one.frames) << one.what;
        }
    }
    MonoSound sound;
    EXPECT_EQ(read_effect(folder.file("no-such.wav"), sound), SoundReading::missing);
}

}  // namespace
}  // namespace kolpin::test
