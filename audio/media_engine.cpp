// MediaService's FluidSynth side: the synthesizer and its output, players, mute and volume.
#include <fluidsynth.h>

#ifdef KOLPIN_HAVE_ALSA
#include <alsa/error.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "audio/media_engine.h"
#include "audio/media_service.h"

namespace kolpin {

namespace {

// FluidSynth's gain at a volume of 100 %.
constexpr double full_gain = 0.8;

void quiet_log(int, const char*, void*) {}

#ifdef KOLPIN_HAVE_ALSA
// ALSA writes its own complaints to the terminal when there is no sound card; the game keeps
// quiet and plays in silence instead.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

int32_t MediaService::attach_player(Piece& piece) {
    piece.player = new_fluid_player(engine_->synth);
    if (piece.player == nullptr)
        return media_no_device;
    if (fluid_player_add_mem(piece.player, piece.data.data(), piece.data.size()) != FLUID_OK) {
        delete_fluid_player(piece.player);
        piece.player = nullptr;
        return media_bad_file;
    }
    fluid_player_set_tick_callback(piece.player, &Piece::on_tick, &piece);
    return media_ok;
}

void MediaService::silence(Piece& piece) {
    fluid_player_stop(piece.player);
    // Release whatever the player left sounding; the notes fade out as they would on their own.
    fluid_synth_all_notes_off(engine_->synth, -1);
}

bool MediaService::render(float* left, float* right, int frames) {
    if (!engine_ || engine_->driver != nullptr || muted_) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return false;
    }
    fluid_synth_write_float(engine_->synth, frames, left, 0, 1, right, 0, 1);
    return true;
}

bool MediaService::start_engine() {
    if (engine_)
        return true;
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, &quiet_log, nullptr);
#ifdef KOLPIN_HAVE_ALSA
    snd_lib_error_set_handler(&quiet_alsa);
#endif
    std::error_code error;
    if (!std::filesystem::is_regular_file(options_.soundfont, error))
        return false;

    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (engine->settings == nullptr)
        return false;
    fluid_settings_t* s = engine->settings;
    fluid_settings_setnum(s, "synth.sample-rate", options_.sample_rate);
    // Our tracks sound at most 56 voices at once; the bound keeps the cost of a block bounded.
    fluid_settings_setint(s, "synth.polyphony", options_.polyphony);
    fluid_settings_setint(s, "synth.chorus.active", 0);
    fluid_settings_setint(s, "synth.reverb.active", options_.reverb ? 1 : 0);
    fluid_settings_setnum(s, "synth.gain", gain());
    fluid_settings_setstr(s, "player.timing-source", "sample");
    // Load only the samples of the instruments the tracks use: the whole General MIDI
    // soundfont would add some 150 MiB to the game.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    // Long periods (64 ms at 32 kHz) mean few wake-ups of the audio thread: measured 3.3% of a
    // core against 4.4% with 1024 frames. Latency hardly matters for background music.
    fluid_settings_setint(s, "audio.period-size", options_.period_size);
    fluid_settings_setint(s, "audio.periods", 2);
    fluid_settings_setstr(s, "audio.pulseaudio.media-role", "game");

    engine->synth = new_fluid_synth(s);
    if (engine->synth == nullptr)
        return false;
    fluid_synth_set_interp_method(engine->synth, -1, options_.interpolation);
    // No sound server and no sound card: the game runs on in silence.
    if (options_.audio_output && !start_output(*engine))
        return false;
    if (fluid_synth_sfload(engine->synth, options_.soundfont.c_str(), 1) == FLUID_FAILED)
        return false;
    engine_ = std::move(engine);
    return true;
}

bool MediaService::start_output(Engine& engine) {
    if (!options_.application_name.empty()) {
        // The sound server's client library reads this when the driver connects, and it
        // replaces the name FluidSynth gives; one the user has set is left as it is.
        const std::string properties = "application.name='" + options_.application_name +
                                       "' application.icon_name='" + options_.icon_name + "'";
        setenv("PULSE_PROP_OVERRIDE", properties.c_str(), 0);
    }
    for (const char* driver : {"pulseaudio", "alsa"}) {
        fluid_settings_setstr(engine.settings, "audio.driver", driver);
        engine.driver = new_fluid_audio_driver(engine.settings, engine.synth);
        if (engine.driver != nullptr)
            return true;
    }
    return false;
}

void MediaService::set_muted(bool muted) {
    if (muted == muted_)
        return;
    muted_ = muted;
    if (muted_) {
        // Without its output the synthesizer is never rendered, so the players stand still.
        if (engine_ && engine_->driver != nullptr) {
            delete_fluid_audio_driver(engine_->driver);
            engine_->driver = nullptr;
        }
        return;
    }
    if (!engine_) {
        // Nothing open: the next open starts the synthesizer.
        if (pieces_.empty() || !start_engine())
            return;
    } else if (options_.audio_output && engine_->driver == nullptr) {
        start_output(*engine_);
    }
    for (auto& [alias, piece] : pieces_) {
        if (piece->player == nullptr && attach_player(*piece) == media_ok && piece->wanted)
            fluid_player_play(piece->player);
    }
}

bool MediaService::output_running() const {
    return engine_ && engine_->driver != nullptr;
}

void MediaService::set_volume(int percent) {
    volume_percent_ = std::clamp(percent, 0, 100);
    if (engine_)
        fluid_synth_set_gain(engine_->synth, float(gain()));
}

double MediaService::gain() const {
    return full_gain * (volume_percent_ / 100.0);
}

bool MediaService::is_playing(Piece& piece) {
    if (piece.player == nullptr)
        return piece.wanted;
    if (fluid_player_get_status(piece.player) != FLUID_PLAYER_PLAYING)
        return false;
    if (!piece.under_way.load())
        return true;
    return piece.tick.load() < piece.total_ticks.load();
}

}  // namespace kolpin
