// The libpulse functions the sound effects and the music's stream call, each forwarded to the
// library opened at run time, as FluidSynth is: a game without sound never loads it. The
// definitions take the names and signatures <pulse/pulseaudio.h> declares, so the compiler
// checks each one; a library lacking one of them is not used at all, and says so once.
#include "audio/pulse_library.h"

#include <pulse/pulseaudio.h>

#include <mutex>

#include "platform/library_loader.h"

#ifndef KOLPIN_PULSE_LIBRARY
#define KOLPIN_PULSE_LIBRARY "libpulse.so.0"
#endif

namespace kolpin {

namespace {

// Every function forwarded below, listed before main() by the forwarders' own definitions, and
// filled once, when the library is opened; it stays open for the rest of the run.
FunctionTable& pulse_functions() {
    static FunctionTable table;
    return table;
}

struct NeededFunction {
    explicit NeededFunction(const char* name) : index(pulse_functions().add(name)) {}
    size_t index;
};

}  // namespace

bool load_pulse_library() {
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        const LibraryOpening opening = pulse_functions().open(KOLPIN_PULSE_LIBRARY);
        loaded = opening.handle != nullptr;
        if (!loaded)
            say_library_missing(NoticeKind::effects_library, "Sound effects are off",
                                KOLPIN_PULSE_LIBRARY, opening);
    });
    return loaded;
}

}  // namespace kolpin

// Hidden: the program keeps these names to itself. Exported, they would also answer the
// calls of any other library in the process that links libpulse (FluidSynth's output through
// libpulse-simple, SDL), and a forwarder resolving itself never returns.
#define KOLPIN_FORWARD(result, name, parameters, arguments)                   \
    static const kolpin::NeededFunction needed_##name{#name};                 \
    extern "C" __attribute__((visibility("hidden"))) result name parameters { \
        return reinterpret_cast<result(*) parameters>(                        \
            kolpin::pulse_functions().at(needed_##name.index)) arguments;     \
    }

KOLPIN_FORWARD(pa_threaded_mainloop*, pa_threaded_mainloop_new, (void), ())
KOLPIN_FORWARD(void, pa_threaded_mainloop_free, (pa_threaded_mainloop * m), (m))
KOLPIN_FORWARD(int, pa_threaded_mainloop_start, (pa_threaded_mainloop * m), (m))
KOLPIN_FORWARD(void, pa_threaded_mainloop_stop, (pa_threaded_mainloop * m), (m))
KOLPIN_FORWARD(void, pa_threaded_mainloop_lock, (pa_threaded_mainloop * m), (m))
KOLPIN_FORWARD(void, pa_threaded_mainloop_unlock, (pa_threaded_mainloop * m), (m))
KOLPIN_FORWARD(void, pa_threaded_mainloop_wait, (pa_threaded_mainloop * m), (m))
KOLPIN_FORWARD(void, pa_threaded_mainloop_signal, (pa_threaded_mainloop * m, int wait_for_accept),
               (m, wait_for_accept))
KOLPIN_FORWARD(pa_mainloop_api*, pa_threaded_mainloop_get_api, (pa_threaded_mainloop * m), (m))

KOLPIN_FORWARD(pa_context*, pa_context_new, (pa_mainloop_api * mainloop, const char* name),
               (mainloop, name))
KOLPIN_FORWARD(void, pa_context_unref, (pa_context * c), (c))
KOLPIN_FORWARD(void, pa_context_set_state_callback,
               (pa_context * c, pa_context_notify_cb_t cb, void* userdata), (c, cb, userdata))
KOLPIN_FORWARD(int, pa_context_connect,
               (pa_context * c, const char* server, pa_context_flags_t flags,
                const pa_spawn_api* api),
               (c, server, flags, api))
KOLPIN_FORWARD(void, pa_context_disconnect, (pa_context * c), (c))
KOLPIN_FORWARD(pa_context_state_t, pa_context_get_state, (const pa_context* c), (c))
KOLPIN_FORWARD(pa_operation*, pa_context_play_sample,
               (pa_context * c, const char* name, const char* dev, pa_volume_t volume,
                pa_context_success_cb_t cb, void* userdata),
               (c, name, dev, volume, cb, userdata))
KOLPIN_FORWARD(pa_operation*, pa_context_play_sample_with_proplist,
               (pa_context * c, const char* name, const char* dev, pa_volume_t volume,
                const pa_proplist* proplist, pa_context_play_sample_cb_t cb, void* userdata),
               (c, name, dev, volume, proplist, cb, userdata))
KOLPIN_FORWARD(pa_operation*, pa_context_kill_sink_input,
               (pa_context * c, uint32_t idx, pa_context_success_cb_t cb, void* userdata),
               (c, idx, cb, userdata))
KOLPIN_FORWARD(pa_operation*, pa_context_remove_sample,
               (pa_context * c, const char* name, pa_context_success_cb_t cb, void* userdata),
               (c, name, cb, userdata))
KOLPIN_FORWARD(void, pa_operation_unref, (pa_operation * o), (o))
KOLPIN_FORWARD(pa_operation_state_t, pa_operation_get_state, (const pa_operation* o), (o))

KOLPIN_FORWARD(pa_stream*, pa_stream_new,
               (pa_context * c, const char* name, const pa_sample_spec* ss,
                const pa_channel_map* map),
               (c, name, ss, map))
KOLPIN_FORWARD(void, pa_stream_unref, (pa_stream * s), (s))
KOLPIN_FORWARD(void, pa_stream_set_state_callback,
               (pa_stream * s, pa_stream_notify_cb_t cb, void* userdata), (s, cb, userdata))
KOLPIN_FORWARD(pa_stream_state_t, pa_stream_get_state, (const pa_stream* p), (p))
KOLPIN_FORWARD(int, pa_stream_connect_upload, (pa_stream * s, size_t length), (s, length))
KOLPIN_FORWARD(int, pa_stream_finish_upload, (pa_stream * s), (s))
KOLPIN_FORWARD(int, pa_stream_write,
               (pa_stream * p, const void* data, size_t nbytes, pa_free_cb_t free_cb,
                int64_t offset, pa_seek_mode_t seek),
               (p, data, nbytes, free_cb, offset, seek))

// The music's playback stream (pulse_stream.cpp).
KOLPIN_FORWARD(pa_proplist*, pa_proplist_new, (void), ())
KOLPIN_FORWARD(void, pa_proplist_free, (pa_proplist * p), (p))
KOLPIN_FORWARD(int, pa_proplist_sets, (pa_proplist * p, const char* key, const char* value),
               (p, key, value))
KOLPIN_FORWARD(pa_stream*, pa_stream_new_with_proplist,
               (pa_context * c, const char* name, const pa_sample_spec* ss,
                const pa_channel_map* map, pa_proplist* p),
               (c, name, ss, map, p))
KOLPIN_FORWARD(void, pa_stream_set_write_callback,
               (pa_stream * p, pa_stream_request_cb_t cb, void* userdata), (p, cb, userdata))
KOLPIN_FORWARD(int, pa_stream_connect_playback,
               (pa_stream * s, const char* dev, const pa_buffer_attr* attr, pa_stream_flags_t flags,
                const pa_cvolume* volume, pa_stream* sync_stream),
               (s, dev, attr, flags, volume, sync_stream))
KOLPIN_FORWARD(int, pa_stream_disconnect, (pa_stream * s), (s))
KOLPIN_FORWARD(int, pa_stream_begin_write, (pa_stream * p, void** data, size_t* nbytes),
               (p, data, nbytes))
KOLPIN_FORWARD(int, pa_stream_cancel_write, (pa_stream * p), (p))
