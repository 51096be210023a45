// make_sounds: draws the game's sound effects from notes and noise of our own and writes them
// as 16-bit mono WAV files (32 kHz): make_sounds FOLDER.
//
// Every sound is a sum of partials and filtered noise under exponential envelopes, computed
// here sample by sample, so the same source always gives the same bytes. The effects sound
// over the music: loud enough to stand out from it, their peaks rounded off so that they are
// loud for their peak, and the two together still short of clipping.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/effect_table.h"

namespace {

constexpr double rate = 32000.0;
constexpr double pi = 3.14159265358979323846;

using Sound = std::vector<double>;

Sound silence(double seconds) {
    return Sound(size_t(seconds * rate), 0.0);
}

// A note of a few partials (frequency ratio, level, decay time in seconds), with a short
// attack so it starts without a click.
struct Partial {
    double ratio, level, decay;
};
void add_note(Sound& sound, double start, double frequency, double level,
              const std::vector<Partial>& partials, double glide = 1.0) {
    const size_t first = size_t(start * rate);
    const double attack = 0.004;
    for (size_t i = first; i < sound.size(); ++i) {
        const double t = double(i - first) / rate;
        // glide: the frequency moves exponentially by this factor over the first 0.1 s.
        const double f = frequency * std::pow(glide, std::min(t, 0.1) / 0.1);
        double value = 0.0;
        for (const Partial& p : partials) {
            value += p.level * std::exp(-t / p.decay) * std::sin(2 * pi * f * p.ratio * t);
        }
        sound[i] += level * std::min(1.0, t / attack) * value;
    }
}

// Noise through a resonant band-pass whose centre moves from `from` to `to` Hz.
void add_noise(Sound& sound, double start, double length, double from, double to, double level) {
    uint32_t seed = 0x4b6f6c70;  // a fixed seed: the same noise every time
    double low = 0.0, band = 0.0;
    const size_t first = size_t(start * rate);
    const size_t count = size_t(length * rate);
    for (size_t n = 0; n < count && first + n < sound.size(); ++n) {
        seed = seed * 1664525u + 1013904223u;
        const double white = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
        const double t = double(n) / double(count);
        const double centre = from * std::pow(to / from, t);
        const double f = 2.0 * std::sin(pi * centre / rate);
        const double q = 0.25;
        low += f * band;
        const double high = white - low - q * band;
        band += f * high;
        // Rises over the first fifth, then falls away.
        const double envelope = t < 0.2 ? t / 0.2 : std::pow(1.0 - (t - 0.2) / 0.8, 2.0);
        sound[first + n] += level * envelope * band;
    }
}

double note(int semitones_from_a4) {
    return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0);
}

const std::vector<Partial> pluck = {{1, 1.0, 0.12}, {2, 0.35, 0.06}, {3, 0.15, 0.04}};
const std::vector<Partial> bell = {{1, 1.0, 0.35}, {2.76, 0.4, 0.15}, {5.4, 0.2, 0.07}};
const std::vector<Partial> soft = {{1, 1.0, 0.25}, {2, 0.2, 0.12}, {3, 0.1, 0.08}};

// The landing: a low thud that drops in pitch, and a little knock of noise. Short, and faded
// out over its second half (see tail_seconds): the next sound, as soon as 125 ms on when the
// game is lost, starts clear of it.
Sound landing() {
    Sound s = silence(0.1);
    add_note(s, 0.0, 150.0, 1.0, {{1, 1.0, 0.05}, {2, 0.3, 0.02}}, 0.55);
    add_noise(s, 0.0, 0.03, 2500.0, 900.0, 0.6);
    return s;
}

// A wave removed: a bright chord, a step of the pentatonic scale higher for each further wave
// of a chain.
Sound wave(int chain_step) {
    static const int steps[] = {3, 5, 7, 10, 12, 15};  // C5 D5 E5 G5 A5 C6
    Sound s = silence(0.32);
    const int root = steps[std::clamp(chain_step, 0, 5)];
    add_note(s, 0.0, note(root), 1.0, pluck);
    add_note(s, 0.0, note(root + 7), 0.6, pluck);
    add_note(s, 0.03, note(root + 12), 0.4, pluck);
    return s;
}

// The stage rises: a quick arpeggio up the major chord to the octave.
Sound stage_up() {
    Sound s = silence(0.6);
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        add_note(s, 0.07 * i, note(notes[i]), i == 3 ? 1.0 : 0.8, soft);
    }
    return s;
}

// The stage-clear sweep: a rush of noise that rises, over a falling glide.
Sound sweep() {
    Sound s = silence(0.5);
    add_noise(s, 0.0, 0.45, 400.0, 6000.0, 2.2);
    add_note(s, 0.0, note(15), 0.5, {{1, 1.0, 0.2}, {2, 0.3, 0.1}}, 0.5);
    return s;
}

// The game lost: three notes falling by thirds, the last one long.
Sound game_lost() {
    Sound s = silence(1.0);
    const int notes[] = {-2, -5, -9};
    const std::vector<Partial> long_soft = {{1, 1.0, 0.45}, {2, 0.25, 0.2}, {3, 0.12, 0.12}};
    for (int i = 0; i < 3; ++i) {
        add_note(s, 0.16 * i, note(notes[i]), 1.0, i == 2 ? long_soft : soft);
    }
    return s;
}

// A name entered into the Hall of Fame: two bell notes up a fifth.
Sound name_entered() {
    Sound s = silence(0.8);
    add_note(s, 0.0, note(19), 0.8, bell);
    add_note(s, 0.12, note(26), 1.0, bell);
    return s;
}

// Scales the sound so its peak is `peak` of full scale, fades its last `tail_seconds` to zero
// (linearly: a rounded-off sound keeps more of its decay than it had). A
// `rounding` above 0 first bends the sound's loudest moments down (tanh, as a warm overdrive
// does): the same peak then holds more loudness.
std::vector<int16_t> to_samples(Sound s, double peak, double rounding, double tail_seconds) {
    double largest = 0.0;
    for (double v : s) largest = std::max(largest, std::abs(v));
    if (largest > 0 && rounding > 0) {
        for (double& v : s) v = std::tanh(rounding * v / largest);
        largest = std::tanh(rounding);
    }
    const double scale = largest > 0 ? peak / largest : 0.0;
    const size_t tail = size_t(tail_seconds * rate);
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        double v = s[i] * scale;
        if (i + tail >= s.size())
            v *= double(s.size() - 1 - i) / double(tail);
        out[i] = int16_t(std::lround(v * 32767.0));
    }
    return out;
}

void put32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

bool write_wav(const std::string& path, const std::vector<int16_t>& samples) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    const uint32_t bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // integer samples
    put16(f, 1);  // mono
    put32(f, uint32_t(rate));
    put32(f, uint32_t(rate) * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (int16_t v : samples) put16(f, uint16_t(v));
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Peaks in full scale, and how far each sound's loudest moments are rounded off. A landing
    // and a wave (at its softest, three tiles, 0.75) sound some dB above the music around them
    // (-28 to -21 dBFS RMS over a second, peaks up to 0.55); two effects at once over the
    // music's peak stay short of full scale.
    struct Out {
        std::string name;
        Sound sound;
        double peak;
        double rounding;
        double tail_seconds = 0.01;
    };
    // One sound for each row of the table of effects; a row without its drawing here does not
    // build (the switch names every effect).
    const auto drawn = [](kolpin::Effect effect, const char* name) -> Out {
        using kolpin::Effect;
        switch (effect) {
            case Effect::landing:
                return {name, landing(), 0.18, 2.5, 0.05};
            case Effect::wave1:
            case Effect::wave2:
            case Effect::wave3:
            case Effect::wave4:
            case Effect::wave5:
            case Effect::wave6:
                return {name, wave(int(effect) - int(Effect::wave1)), 0.22, 1.5};
            case Effect::stage_up:
                return {name, stage_up(), 0.2, 1.0};
            case Effect::sweep:
                return {name, sweep(), 0.2, 1.0};
            case Effect::game_lost:
                return {name, game_lost(), 0.2, 1.0};
            case Effect::name_entered:
                return {name, name_entered(), 0.2, 1.0};
        }
        return {name, Sound(), 0.0, 0.0};
    };
#define KOLPIN_EFFECT_DRAWN(name, sound, chain_wave, help, man) drawn(kolpin::Effect::name, #name),
    const std::vector<Out> outs = {KOLPIN_SOUND_EFFECTS(KOLPIN_EFFECT_DRAWN)};
#undef KOLPIN_EFFECT_DRAWN
    for (const Out& out : outs) {
        const std::string path = folder + "/" + out.name + ".wav";
        if (!write_wav(path, to_samples(out.sound, out.peak, out.rounding, out.tail_seconds))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
