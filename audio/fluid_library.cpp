// The FluidSynth functions the media service calls, each forwarded to the library opened at run
// time. Linking FluidSynth would load it and some forty libraries it needs into every run of the
// game, costing memory and start-up time even when no music plays; opened when the first track
// opens, it costs nothing until then, and it is unloaded again while the music is off. The
// definitions below take the names and signatures that
// <fluidsynth.h> declares, so the compiler checks each one against the library's header.
#include "audio/fluid_library.h"

#include <fluidsynth.h>

#include <cstdio>
#include <mutex>

#include "platform/library_loader.h"

#ifndef KOLPIN_FLUIDSYNTH_LIBRARY
#define KOLPIN_FLUIDSYNTH_LIBRARY "libfluidsynth.so.3"
#endif

namespace kolpin {

namespace {

// Libraries FluidSynth brings in that may never be unloaded once used: libinstpatch registers
// GObject types, which GLib keeps for the life of the process (a second load would register
// them again and crash), and libgomp's idle threads run its code. They stay when FluidSynth goes.
constexpr const char* libraries_kept[] = {"libinstpatch-1.0.so.2", "libgomp.so.1"};

// ALSA's error handler type, as <alsa/error.h> gives it.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

// Every function forwarded below, listed before main() by the forwarders' own definitions, so
// the list cannot miss one; filled at each load. Written while no hold exists, read by any
// thread that holds one (the audio threads too).
FunctionTable& fluid_functions() {
    static FunctionTable table;
    return table;
}

// libinstpatch counts its users: FluidSynth initialises it with each synthesizer and closes it
// with it, and each first initialisation registers its GObject properties anew, which GLib never
// gives back (some 2 KiB a press of M). Initialised once more here, and never closed, it stays
// initialised, and FluidSynth's calls only count. Under holds_mutex.
void hold_instpatch() {
    static bool held = false;
    const char* library = libraries_kept[0];
    if (held || !library_loaded(library))
        return;
    held = true;
    std::atomic<void*> init{};
    const LibraryOpening opening = open_library(library, {"ipatch_init"}, &init);
    if (opening.handle != nullptr)
        reinterpret_cast<void (*)()>(init.load())();
}

std::mutex holds_mutex;
std::weak_ptr<void> current_hold;

struct NeededFunction {
    explicit NeededFunction(const char* name) : index(fluid_functions().add(name)) {}
    size_t index;
};

void* fluid_function(size_t index) {
    return fluid_functions().at(index);
}

// Opens the library into the table; a missing one says nothing here.
LibraryOpening open_into_table(const char* file) {
    LibraryOpening opening = fluid_functions().open(file);
    if (opening.handle == nullptr)
        return opening;
    // ALSA writes its complaints to the terminal when there is no sound card; the game keeps
    // quiet and plays in silence instead. ALSA comes in with FluidSynth, when it does.
    if (auto set_handler = reinterpret_cast<SetAlsaErrorHandler>(
            library_function(opening.handle, "snd_lib_error_set_handler")))
        set_handler(&quiet_alsa);
    return opening;
}

}  // namespace

void* open_fluid_library(const char* file) {
    const LibraryOpening opening = open_into_table(file);
    // A library without one of the functions of its own header is a broken install: the game
    // plays in silence, as it does without the library, and says why once.
    if (!opening.missing_function.empty())
        std::fprintf(stderr, "kolpin: %s has no %s; the game plays without music\n", file,
                     opening.missing_function.c_str());
    return opening.handle;
}

std::shared_ptr<void> hold_fluid_library() {
    const std::lock_guard lock(holds_mutex);
    if (std::shared_ptr<void> held = current_hold.lock())
        return held;
    const LibraryOpening opening = open_into_table(KOLPIN_FLUIDSYNTH_LIBRARY);
    if (opening.handle == nullptr) {
        say_library_missing(NoticeKind::music_library, "Music is off", KOLPIN_FLUIDSYNTH_LIBRARY,
                            opening);
        return nullptr;
    }
    for (const char* kept : libraries_kept) keep_library_loaded(kept);
    hold_instpatch();
    std::shared_ptr<void> held(opening.handle, [](void* library) {
        const std::lock_guard unload_lock(holds_mutex);
        close_library(library);
    });
    current_hold = held;
    return held;
}

bool fluid_library_loaded() {
    return library_loaded(KOLPIN_FLUIDSYNTH_LIBRARY);
}

}  // namespace kolpin

// Each forwarder calls the function of the library loaded now: a library loaded again after
// an unload may sit at another address.
#define KOLPIN_FORWARD(result, name, parameters, arguments)                                        \
    static const kolpin::NeededFunction needed_##name{#name};                                      \
    extern "C" result name parameters {                                                            \
        return reinterpret_cast<result(*) parameters>(kolpin::fluid_function(needed_##name.index)) \
            arguments;                                                                             \
    }

KOLPIN_FORWARD(fluid_settings_t*, new_fluid_settings, (void), ())
KOLPIN_FORWARD(void, delete_fluid_settings, (fluid_settings_t * settings), (settings))
KOLPIN_FORWARD(int, fluid_settings_setint, (fluid_settings_t * settings, const char* name, int val),
               (settings, name, val))
KOLPIN_FORWARD(int, fluid_settings_setnum,
               (fluid_settings_t * settings, const char* name, double val), (settings, name, val))
KOLPIN_FORWARD(int, fluid_settings_setstr,
               (fluid_settings_t * settings, const char* name, const char* str),
               (settings, name, str))
KOLPIN_FORWARD(fluid_log_function_t, fluid_set_log_function,
               (int level, fluid_log_function_t fun, void* data), (level, fun, data))

KOLPIN_FORWARD(fluid_synth_t*, new_fluid_synth, (fluid_settings_t * settings), (settings))
KOLPIN_FORWARD(void, delete_fluid_synth, (fluid_synth_t * synth), (synth))
KOLPIN_FORWARD(int, fluid_synth_sfload,
               (fluid_synth_t * synth, const char* filename, int reset_presets),
               (synth, filename, reset_presets))
KOLPIN_FORWARD(int, fluid_synth_all_notes_off, (fluid_synth_t * synth, int chan), (synth, chan))
KOLPIN_FORWARD(void, fluid_synth_set_gain, (fluid_synth_t * synth, float gain), (synth, gain))
KOLPIN_FORWARD(int, fluid_synth_write_float,
               (fluid_synth_t * synth, int len, void* lout, int loff, int lincr, void* rout,
                int roff, int rincr),
               (synth, len, lout, loff, lincr, rout, roff, rincr))

KOLPIN_FORWARD(fluid_audio_driver_t*, new_fluid_audio_driver2,
               (fluid_settings_t * settings, fluid_audio_func_t func, void* data),
               (settings, func, data))
KOLPIN_FORWARD(void, delete_fluid_audio_driver, (fluid_audio_driver_t * driver), (driver))
KOLPIN_FORWARD(int, fluid_synth_process,
               (fluid_synth_t * synth, int len, int nfx, float* fx[], int nout, float* out[]),
               (synth, len, nfx, fx, nout, out))

KOLPIN_FORWARD(fluid_player_t*, new_fluid_player, (fluid_synth_t * synth), (synth))
KOLPIN_FORWARD(void, delete_fluid_player, (fluid_player_t * player), (player))
KOLPIN_FORWARD(int, fluid_player_add_mem, (fluid_player_t * player, const void* buffer, size_t len),
               (player, buffer, len))
KOLPIN_FORWARD(int, fluid_player_play, (fluid_player_t * player), (player))
KOLPIN_FORWARD(int, fluid_player_stop, (fluid_player_t * player), (player))
KOLPIN_FORWARD(int, fluid_player_seek, (fluid_player_t * player, int ticks), (player, ticks))
KOLPIN_FORWARD(int, fluid_player_get_status, (fluid_player_t * player), (player))
KOLPIN_FORWARD(int, fluid_player_get_total_ticks, (fluid_player_t * player), (player))
KOLPIN_FORWARD(int, fluid_player_set_tick_callback,
               (fluid_player_t * player, handle_midi_tick_func_t handler, void* handler_data),
               (player, handler, handler_data))
KOLPIN_FORWARD(int, fluid_synth_set_interp_method,
               (fluid_synth_t * synth, int chan, int interp_method), (synth, chan, interp_method))
KOLPIN_FORWARD(int, fluid_synth_all_sounds_off, (fluid_synth_t * synth, int chan), (synth, chan))
KOLPIN_FORWARD(int, fluid_synth_cc, (fluid_synth_t * synth, int chan, int ctrl, int val),
               (synth, chan, ctrl, val))
KOLPIN_FORWARD(int, fluid_synth_pitch_wheel_sens, (fluid_synth_t * synth, int chan, int val),
               (synth, chan, val))
KOLPIN_FORWARD(int, fluid_synth_bank_select, (fluid_synth_t * synth, int chan, int bank),
               (synth, chan, bank))
KOLPIN_FORWARD(int, fluid_synth_program_select,
               (fluid_synth_t * synth, int chan, int sfont_id, int bank_num, int preset_num),
               (synth, chan, sfont_id, bank_num, preset_num))
KOLPIN_FORWARD(int, fluid_synth_unset_program, (fluid_synth_t * synth, int chan), (synth, chan))
KOLPIN_FORWARD(fluid_preset_t*, fluid_synth_get_channel_preset, (fluid_synth_t * synth, int chan),
               (synth, chan))
KOLPIN_FORWARD(int, fluid_preset_get_banknum, (fluid_preset_t * preset), (preset))
KOLPIN_FORWARD(int, fluid_preset_get_num, (fluid_preset_t * preset), (preset))
