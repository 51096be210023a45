// How the media service plays: the synthesizer's settings, the output, the soundfonts it looks
// for, and what a rendering made with those settings records.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_output.h"
#include "audio/track_rendering.h"

namespace kolpin {

// The General MIDI soundfonts the service looks for, the preferred first.
const std::vector<std::string>& preferred_soundfonts();

struct MediaOptions {
    // false: no audio driver is started; the caller pulls samples with render().
    bool audio_output = true;
    // Empty: the first of preferred_soundfonts() that is installed.
    std::string soundfont;
    // Hz. 32 kHz keeps the synthesizer cheap and is plenty for background music.
    double sample_rate = 32000.0;
    // FluidSynth's sample interpolation: 0 none, 1 linear, 4 fourth order, 7 seventh order.
    // Linear would cost about 8 % less, but with the small soundfont the game prefers it lifts
    // the 10 kHz band of track 1 by 3.5 dB (aliasing of its low-rate samples).
    int interpolation = 4;
    // Our tracks never sound more than 48 voices at once (48 renders them exactly as 64 does);
    // a bound costs nothing until it is reached, so 64 leaves room.
    int polyphony = 64;
    // Off would save 13 % of the cost of rendering, but with the small soundfont a second of
    // track 2 comes out a full 1 dB quieter: the reverb is part of how the tracks sound.
    bool reverb = true;
    // Frames FluidSynth's audio drivers (the ALSA fallback) render at a time, twice over: 4096
    // at 32 kHz is 128 ms, and halves the wake-ups of 2048.
    int period_size = 4096;
    // The stream to the sound server: the frames it asks for at a time at least, and the frames
    // it keeps queued. 2048 of 8192 (64 of 256 ms) wake our thread 8 times a second, the
    // server's two 32 and 24 times; 4096 of 12288 costs the same but lets a fade be heard
    // 384 ms late, and 2048 of 6144 leaves the server a 64 ms latency and more wake-ups.
    int stream_request = 2048;
    int stream_queue = 8192;
    // The outputs, tried in this order: "pulseaudio" is our own stream to the sound server
    // (the two fields above), any other name the FluidSynth audio driver of that name.
    std::vector<std::string> audio_drivers = {"pulseaudio", "alsa"};
    // Makes the device the output plays to; empty: the outputs above.
    std::function<std::unique_ptr<OutputDevice>()> output_device;
    OutputTiming output_timing;
    // How the sound server lists the program (PULSE_PROP_OVERRIDE); empty: the libraries' own.
    std::string application_name = "Kolpin";
    std::string icon_name = "kolpin";
    // A MIDI file with a rendering beside it, made from its very bytes with these settings,
    // plays from the rendering: the same samples, without loading the synthesizer.
    bool renderings = true;
};

// The settings a rendering made with these options records (and must record to be played).
RenderingSettings rendering_settings(const MediaOptions& options);

}  // namespace kolpin
