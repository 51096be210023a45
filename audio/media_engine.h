// The media service's engine: the synthesizer or renderings that make the samples, with the audio
// output they play to, and one open piece. The service includes these; they know nothing of it.
#pragma once

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/audio_output.h"
#include "audio/media_options.h"
#include "audio/midi_scan.h"
#include "audio/track_rendering.h"

namespace kolpin {

// A piece that plays from its rendering: where the decoder stands, and whether it sounds.
struct RenderedPlay {
    // Null while the music is released; the piece then reads as it stood.
    std::unique_ptr<TrackRendering> rendering;
    int64_t end_frame = 0;
    // Written where the samples are made, read by command(); changed by a command only under
    // the source's lock.
    std::atomic<int64_t> frame{0};
    std::atomic<bool> sounding{false};
    // Stopped: the next rendering ramps it to silence, then it sounds no more.
    std::atomic<bool> stopping{false};
};

// What the output plays: the synthesizer, when there is one (effects mixed into the two
// channels, as the offline rendering mixes them), and the rendered pieces that sound, all under
// the fade. The fade is applied here, sample by sample, where the samples are made: a call ramps
// from the gain the last one ended on to the fade's gain now, so the samples queued for the
// stream hold the whole fade, however long the queue.
struct SynthSource : SoundSource {
    // Guards synth and plays against the commands that change them.
    std::mutex mutex;
    fluid_synth_t* synth = nullptr;
    std::vector<RenderedPlay*> plays;
    // The volume, for the renderings (made at the full volume); the synthesizer has its gain.
    std::atomic<float> rendered_gain{1.0f};
    // Set from any thread; read where the samples are made.
    std::atomic<double> fade{1.0};
    // The gain the last rendering ended on; only the rendering thread touches it.
    double applied = 1.0;
    std::vector<float> decoded_left, decoded_right;

    // The gain of a fade level: its square, so that the fade's last steps are far below the
    // music (a tenth of the way before silence is already -40 dB).
    static double gain_of(double fade) { return fade * fade; }

    void render(int frames, float* left, float* right) override {
        {
            const std::lock_guard lock(mutex);
            // The offline rendering's own call: the same samples, without the adding of fx
            // buffers.
            if (synth != nullptr) {
                fluid_synth_write_float(synth, frames, left, 0, 1, right, 0, 1);
            } else {
                std::fill(left, left + frames, 0.0f);
                std::fill(right, right + frames, 0.0f);
            }
            for (RenderedPlay* play : plays) {
                if (play->sounding.load() && play->rendering)
                    mix(*play, frames, left, right);
            }
        }
        const double target = gain_of(fade.load());
        if (target == 1.0 && applied == 1.0)
            return;
        for (int i = 0; i < frames; ++i) {
            const auto g = float(applied + (target - applied) * (i + 1) / frames);
            left[i] *= g;
            right[i] *= g;
        }
        applied = target;
    }

    // Adds the next frames of a rendering; a stopped one is ramped out over them, as the
    // synthesizer's released notes fade.
    void mix(RenderedPlay& play, int frames, float* left, float* right) {
        if (int(decoded_left.size()) < frames) {
            decoded_left.resize(size_t(frames));
            decoded_right.resize(size_t(frames));
        }
        const int got = play.rendering->read(decoded_left.data(), decoded_right.data(), frames);
        const float gain = rendered_gain.load();
        const bool stopping = play.stopping.load();
        for (int i = 0; i < got; ++i) {
            const float g = stopping ? gain * float(frames - 1 - i) / float(frames) : gain;
            left[i] += g * decoded_left[size_t(i)];
            right[i] += g * decoded_right[size_t(i)];
        }
        play.frame.store(play.frame.load() + got);
        if (got < frames || stopping)
            play.sounding.store(false);
    }
};

struct MediaEngine {
    // FluidSynth stays loaded while the engine lives: declared first, it is let go last. It and
    // the synthesizer are null while only rendered pieces have played.
    std::shared_ptr<void> library;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    SynthSource source;
    // Null without audio output (render() pulls the samples).
    std::unique_ptr<AudioOutput> output;
    int soundfont_id = FLUID_FAILED;

    ~MediaEngine() {
        // The output goes first: its thread renders the synthesizer the players feed. Once it
        // has stopped it renders nothing, even when its stream could not be closed.
        output.reset();
        if (synth != nullptr)
            delete_fluid_synth(synth);
        if (settings != nullptr)
            delete_fluid_settings(settings);
    }
};

struct MediaPiece {
    fluid_player_t* player = nullptr;
    // The rendering it may play from (empty: none, or found unfit), and, once opened, its play;
    // a piece with a play never has a player.
    std::string rendering_file;
    std::unique_ptr<RenderedPlay> rendered;
    int64_t resume_frame = 0;
    std::vector<char> data;  // the file's bytes, to find this player again for the same file
    std::string file;        // and its path: the same file has the same rendering beside it
    ChannelUses channels;
    // Played and not stopped since: what the piece reads while it has no player yet.
    bool wanted = false;
    // Where the player stood when the synthesizer was released; its next player starts there.
    int resume_tick = 0;
    // Written on the thread that renders (from the player's tick callback), read by command().
    // total_ticks is 0 until the player has loaded the file.
    std::atomic<int> tick{0};
    std::atomic<int> total_ticks{0};
    // Set once the player is seen inside the piece after the latest play, so that a restart
    // that the rendering thread has not yet carried out does not read as "already at the end".
    std::atomic<bool> under_way{false};

    ~MediaPiece() {
        if (player != nullptr)
            delete_fluid_player(player);
    }

    static int on_tick(void* data, int tick) {
        auto* piece = static_cast<MediaPiece*>(data);
        // The player's tracks are only safe to read here, on the thread that loads them. Their
        // length walks every event of the file, and the file is the piece's for its whole life:
        // it is read once, at the first tick that finds the tracks loaded.
        int total = piece->total_ticks.load();
        if (total <= 0) {
            total = fluid_player_get_total_ticks(piece->player);
            piece->total_ticks.store(total);
        }
        piece->tick.store(tick);
        if (total > 0 && tick < total)
            piece->under_way.store(true);
        return FLUID_OK;
    }
};

// The outputs of MediaOptions::audio_drivers, tried in their order at every open of a stream.
std::unique_ptr<OutputDevice> music_output_device(const MediaOptions& options);

}  // namespace kolpin
