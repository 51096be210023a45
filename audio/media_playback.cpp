// MediaService's playing side: the engine and its output, players and renderings, mute, volume
// and fade.
#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "audio/fluid_library.h"
#include "audio/media_engine.h"
#include "audio/media_service.h"
#include "audio/sound_output_probe.h"
#include "audio/track_rendering.h"
#include "platform/local_files.h"
#include "platform/notices.h"

namespace kolpin {

namespace {

// FluidSynth's gain at a volume of 100 %.
constexpr double full_gain = 0.8;

void quiet_log(int, const char*, void*) {}

}  // namespace

bool MediaService::attached(const Piece& piece) {
    return piece.player != nullptr || (piece.rendered && piece.rendered->rendering);
}

bool MediaService::open_rendering(Piece& piece) {
    if (piece.rendering_file.empty())
        return false;
    TrackRendering::Opening why_not = TrackRendering::Opening::absent;
    std::unique_ptr<TrackRendering> rendering =
        TrackRendering::open(piece.rendering_file, piece.data.data(), piece.data.size(),
                             rendering_settings(options_), why_not);
    if (!rendering) {
        if (why_not == TrackRendering::Opening::damaged &&
            damaged_renderings_.insert(piece.rendering_file).second)
            std::fprintf(stderr, "kolpin: %s is damaged; the track plays through FluidSynth\n",
                         piece.rendering_file.c_str());
        // From now on the piece is the synthesizer's, as any file without a rendering.
        piece.rendering_file.clear();
        piece.rendered.reset();
        return false;
    }
    if (!piece.rendered)
        piece.rendered = std::make_unique<RenderedPlay>();
    piece.rendered->end_frame = rendering->end_frame();
    piece.rendered->rendering = std::move(rendering);
    piece.rendered->sounding.store(false);
    piece.rendered->stopping.store(false);
    piece.rendered->frame.store(0);
    return true;
}

int32_t MediaService::attach(Piece& piece) {
    if (open_rendering(piece)) {
        if (!start_engine(true, false))
            return media_no_device;
        const std::lock_guard lock(engine_->source.mutex);
        engine_->source.plays.push_back(piece.rendered.get());
        return media_ok;
    }
    if (!start_engine(true, true))
        return media_no_device;
    return attach_player(piece);
}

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
    if (piece.rendered) {
        if (piece.rendered->sounding.load())
            piece.rendered->stopping.store(true);
        return;
    }
    fluid_player_stop(piece.player);
    // Release whatever the player left sounding; the notes fade out as they would on their own.
    fluid_synth_all_notes_off(engine_->synth, -1);
}

bool MediaService::render(float* left, float* right, int frames) {
    if (!engine_ || engine_->output != nullptr || muted_) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return false;
    }
    engine_->source.render(frames, left, right);
    return true;
}

bool MediaService::start_engine(bool wait_for_output, bool with_synth) {
    if (engine_)
        return !with_synth || make_synth(*engine_);
    // Looking for an output again on every track would rebuild the synthesizer each time.
    if (output_failed_)
        return false;
    // With nowhere to play to, the music would be silent: FluidSynth and the forty libraries it
    // brings are not even loaded.
    if (options_.audio_output && !options_.output_device &&
        !sound_output_may_exist(sound_places_from_environment())) {
        ++output_probes_;
        output_failed_ = true;
        return false;
    }
    auto engine = std::make_unique<Engine>();
    engine->source.fade.store(fade_);
    engine->source.applied = SynthSource::gain_of(fade_);
    engine->source.rendered_gain.store(float(volume_percent_ / 100.0));
    if (with_synth && !make_synth(*engine))
        return false;
    // No sound server and no sound card: the game runs on in silence.
    if (options_.audio_output && !start_output(*engine, wait_for_output)) {
        output_failed_ = true;
        return false;
    }
    engine_ = std::move(engine);
    return true;
}

bool MediaService::make_synth(Engine& engine) {
    if (engine.synth != nullptr)
        return true;
    std::shared_ptr<void> library = hold_fluid_library();
    if (!library)
        return false;
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, &quiet_log, nullptr);
    std::string soundfont = options_.soundfont;
    if (soundfont.empty()) {
        const auto& candidates = preferred_soundfonts();
        auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [](const std::string& path) { return is_regular_file(path); });
        if (found != candidates.end())
            soundfont = *found;
    }
    if (!is_regular_file(soundfont)) {
        std::string looked_for = soundfont;
        if (looked_for.empty()) {
            for (const std::string& path : preferred_soundfonts())
                looked_for += (looked_for.empty() ? "" : ", ") + path;
        }
        say_once(NoticeKind::music_soundfont, looked_for,
                 "Music is off: no soundfont found (" + looked_for + ")");
        return false;
    }

    fluid_settings_t* s = new_fluid_settings();
    if (s == nullptr)
        return false;
    fluid_settings_setnum(s, "synth.sample-rate", options_.sample_rate);
    // The bound keeps the cost of a block bounded.
    fluid_settings_setint(s, "synth.polyphony", options_.polyphony);
    fluid_settings_setint(s, "synth.chorus.active", 0);
    fluid_settings_setint(s, "synth.reverb.active", options_.reverb ? 1 : 0);
    fluid_settings_setnum(s, "synth.gain", gain());
    fluid_settings_setstr(s, "player.timing-source", "sample");
    // The player's own reset, when it starts a finished piece again, would select a preset (and
    // load its samples) on all 16 channels;
    // prepare_channels() does the reset instead, selecting only what the piece plays.
    fluid_settings_setint(s, "player.reset-synth", 0);
    fluid_settings_setint(s, "synth.lock-memory", 0);
    // Load only the samples of the instruments the tracks use: the whole General MIDI
    // soundfont would add some 150 MiB to the game.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);

    fluid_synth_t* synth = new_fluid_synth(s);
    if (synth == nullptr) {
        delete_fluid_settings(s);
        return false;
    }
    fluid_synth_set_interp_method(synth, -1, options_.interpolation);
    // No presets are selected at load: each piece selects its own as it starts.
    const int soundfont_id = fluid_synth_sfload(synth, soundfont.c_str(), 0);
    if (soundfont_id == FLUID_FAILED) {
        delete_fluid_synth(synth);
        delete_fluid_settings(s);
        return false;
    }
    engine.library = std::move(library);
    engine.settings = s;
    engine.soundfont_id = soundfont_id;
    const std::lock_guard lock(engine.source.mutex);
    engine.synth = synth;
    engine.source.synth = synth;
    return true;
}

bool MediaService::start_output(Engine& engine, bool wait) {
    if (!options_.application_name.empty()) {
        // The sound server's client library reads this when the driver connects, and it
        // replaces the name FluidSynth gives; one the user has set is left as it is.
        const std::string properties = "application.name='" + options_.application_name +
                                       "' application.icon_name='" + options_.icon_name + "'";
        setenv("PULSE_PROP_OVERRIDE", properties.c_str(), 0);
    }
    ++output_probes_;
    std::unique_ptr<OutputDevice> device =
        options_.output_device ? options_.output_device() : music_output_device(options_);
    engine.output =
        std::make_unique<AudioOutput>(std::move(device), engine.source, options_.output_timing);
    engine.output->set_on(true);
    // An output that fails at once is the silent case. One that takes longer (a sound server
    // that does not answer) is left to open by itself, so that the window never waits for it.
    if (wait && engine.output->wait_for_first_open(options_.output_timing.first_open_wait) ==
                    AudioOutput::Opening::failed) {
        engine.output.reset();
        return false;
    }
    return true;
}

void MediaService::set_muted(bool muted) {
    if (muted == muted_)
        return;
    muted_ = muted;
    // Switching the music back on is where a player expects another look for an output.
    output_failed_ = false;
    if (muted_) {
        // Nothing more is synthesised from the next period on, so the players stand still; the
        // stream closes on the output's own thread, however long its sound server takes.
        if (engine_ && engine_->output)
            engine_->output->set_on(false);
        return;
    }
    if (!engine_) {
        // Nothing open: the next open starts the synthesizer.
        if (pieces_.empty() || !start_engine(false, false))
            return;
    } else if (engine_->output) {
        engine_->output->set_on(true);
    }
    for (auto& [alias, piece] : pieces_) {
        if (!attached(*piece) && attach(*piece) == media_ok && piece->wanted) {
            if (piece->rendered)
                start_rendered(*piece, piece->resume_frame);
            else
                start(*piece, piece->resume_tick);
        }
        piece->resume_tick = 0;
        piece->resume_frame = 0;
    }
}

void MediaService::release_synthesizer() {
    if (!muted_ || !engine_)
        return;
    // Once stopped the output renders nothing, so nothing touches the players any more. A
    // stream its sound server still holds is left to close on the output's own thread.
    if (engine_->output)
        engine_->output->stop(std::chrono::milliseconds(0));
    for (auto& [alias, piece] : pieces_) {
        if (piece->rendered && piece->rendered->rendering) {
            RenderedPlay& play = *piece->rendered;
            piece->wanted = is_playing(*piece);
            piece->resume_frame = piece->wanted ? play.frame.load() : 0;
            play.rendering.reset();
            play.sounding.store(false);
            continue;
        }
        if (piece->player == nullptr)
            continue;
        piece->wanted = is_playing(*piece);
        piece->resume_tick = piece->under_way.load() ? piece->tick.load() : 0;
        delete_fluid_player(piece->player);
        piece->player = nullptr;
        piece->under_way.store(false);
        piece->total_ticks.store(0);
    }
    closed_.clear();
    // With no other hold on FluidSynth (an output still closing on its thread keeps one), the
    // library goes with the engine, and the libraries it brought in with it.
    engine_.reset();
    // The soundfont's samples and the synthesizer's buffers were many small blocks: without a
    // trim the freed heap would stay with the program.
    malloc_trim(0);
}

void MediaService::set_volume(int percent) {
    volume_percent_ = std::clamp(percent, 0, 100);
    if (!engine_)
        return;
    engine_->source.rendered_gain.store(float(volume_percent_ / 100.0));
    if (engine_->synth != nullptr)
        fluid_synth_set_gain(engine_->synth, float(gain()));
}

void MediaService::set_fade(double level) {
    fade_ = std::clamp(level, 0.0, 1.0);
    if (engine_)
        engine_->source.fade.store(fade_);
}

double MediaService::gain() const {
    return full_gain * (volume_percent_ / 100.0);
}

std::chrono::milliseconds MediaService::output_queue() const {
    // The server's queue and the request rendered ahead of it; FluidSynth's drivers keep two
    // periods.
    const double frames = std::max(double(options_.stream_queue + options_.stream_request),
                                   2.0 * options_.period_size);
    return std::chrono::milliseconds(std::lround(1000.0 * frames / options_.sample_rate));
}

bool MediaService::is_playing(Piece& piece) {
    if (piece.rendered && piece.rendered->rendering) {
        const RenderedPlay& play = *piece.rendered;
        return play.sounding.load() && !play.stopping.load() && play.frame.load() < play.end_frame;
    }
    if (piece.player == nullptr)
        return piece.wanted;
    if (fluid_player_get_status(piece.player) != FLUID_PLAYER_PLAYING)
        return false;
    if (!piece.under_way.load())
        return true;
    return piece.tick.load() < piece.total_ticks.load();
}

void MediaService::start_rendered(Piece& piece, int64_t from_frame) {
    RenderedPlay& play = *piece.rendered;
    const std::lock_guard lock(engine_->source.mutex);
    if (!play.rendering->seek(from_frame))
        from_frame = play.rendering->total_frames();
    play.frame.store(from_frame);
    play.stopping.store(false);
    play.sounding.store(true);
}

void MediaService::start(Piece& piece, int from_tick) {
    piece.under_way.store(false);
    // A piece that is not playing starts on channels as a reset leaves them; one that plays is
    // sent back to its start with its channels as they are.
    if (fluid_player_get_status(piece.player) != FLUID_PLAYER_PLAYING)
        prepare_channels(piece);
    // A player that has finished plays again only after a seek to its start.
    fluid_player_seek(piece.player, from_tick);
    fluid_player_play(piece.player);
}

void MediaService::prepare_channels(const Piece& piece) {
    fluid_synth_t* synth = engine_->synth;
    fluid_synth_all_sounds_off(synth, -1);
    for (int channel = 0; channel < int(piece.channels.size()); ++channel) {
        // Reset all controllers, then the ones it leaves, to their values after a reset.
        fluid_synth_cc(synth, channel, midi::reset_all_controllers, 0);
        for (auto [controller, value] : {std::pair{midi::volume, midi::default_volume},
                                         {midi::volume_lsb, 0},
                                         {midi::pan, midi::centre},
                                         {midi::pan_lsb, 0},
                                         {midi::balance, midi::centre},
                                         {midi::balance_lsb, 0},
                                         {midi::bank_select, 0},
                                         {midi::bank_select_lsb, 0}})
            fluid_synth_cc(synth, channel, controller, value);
        for (int effect = midi::first_effect_depth; effect <= midi::last_effect_depth; ++effect)
            fluid_synth_cc(synth, channel, effect, 0);
        for (int sound = midi::first_sound_controller; sound <= midi::last_sound_controller;
             ++sound)
            fluid_synth_cc(synth, channel, sound, midi::centre);
        fluid_synth_pitch_wheel_sens(synth, channel, midi::default_bend_range);
        // The drum channel's default preset is the standard kit.
        const int bank = channel == midi::drum_channel ? midi::drum_bank : 0;
        if (piece.channels[channel].default_preset) {
            fluid_synth_program_select(synth, channel, engine_->soundfont_id, bank, 0);
        } else {
            // The piece's own program change selects this channel's preset, if it plays at all.
            fluid_synth_bank_select(synth, channel, bank);
            fluid_synth_unset_program(synth, channel);
        }
    }
}

std::array<int, midi::channels> MediaService::channel_presets() const {
    std::array<int, midi::channels> presets;
    presets.fill(-1);
    if (!engine_ || engine_->synth == nullptr)
        return presets;
    for (int channel = 0; channel < int(presets.size()); ++channel) {
        if (fluid_preset_t* preset = fluid_synth_get_channel_preset(engine_->synth, channel))
            presets[channel] = fluid_preset_get_banknum(preset) * midi::programs_per_bank +
                               fluid_preset_get_num(preset);
    }
    return presets;
}

}  // namespace kolpin
