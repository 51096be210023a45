// The media service's inner parts: the synthesizer with its audio output, and one open piece.
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <vector>

#include "audio/audio_output.h"
#include "audio/media_service.h"
#include "audio/midi_scan.h"

namespace kolpin {

// The synthesizer as the output's source: effects mixed into the two channels, as the offline
// rendering mixes them, under the fade. The fade is applied here, sample by sample, where the
// samples are made: a call ramps from the gain the last one ended on to the fade's gain now,
// so the samples queued for the stream hold the whole fade, however long the queue.
struct SynthSource : SoundSource {
    fluid_synth_t* synth = nullptr;
    // Set from any thread; read where the samples are made.
    std::atomic<double> fade{1.0};
    // The gain the last rendering ended on; only the rendering thread touches it.
    double applied = 1.0;

    // The gain of a fade level: its square, so that the fade's last steps are far below the
    // music (a tenth of the way before silence is already -40 dB).
    static double gain_of(double fade) { return fade * fade; }

    // The offline rendering's own call: the same samples, without the adding of fx buffers.
    void render(int frames, float* left, float* right) override {
        fluid_synth_write_float(synth, frames, left, 0, 1, right, 0, 1);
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
};

struct MediaService::Engine {
    // FluidSynth stays loaded while the engine lives: declared first, it is let go last.
    std::shared_ptr<void> library;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    SynthSource source;
    // Null without audio output (render() pulls the samples).
    std::unique_ptr<AudioOutput> output;
    int soundfont_id = FLUID_FAILED;

    ~Engine() {
        // The output goes first: its thread renders the synthesizer the players feed. Once it
        // has stopped it renders nothing, even when its stream could not be closed.
        output.reset();
        if (synth != nullptr)
            delete_fluid_synth(synth);
        if (settings != nullptr)
            delete_fluid_settings(settings);
    }
};

struct MediaService::Piece {
    fluid_player_t* player = nullptr;
    std::vector<char> data;  // the file's bytes, to find this player again for the same file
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

    ~Piece() {
        if (player != nullptr)
            delete_fluid_player(player);
    }

    static int on_tick(void* data, int tick) {
        auto* piece = static_cast<Piece*>(data);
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

}  // namespace kolpin
