// The libvorbisfile functions the rendered tracks call, each forwarded to the library opened at
// run time, so that a game which plays no music never loads it. The definitions take the names
// and signatures <vorbis/vorbisfile.h> declares, so the compiler checks them against the header.
#include "audio/vorbis_library.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <mutex>

#include "platform/library_loader.h"

#ifndef KOLPIN_VORBISFILE_LIBRARY
#define KOLPIN_VORBISFILE_LIBRARY "libvorbisfile.so.3"
#endif

namespace kolpin {

namespace {

// Built on the first call, which comes from the constructors of the static needed_ objects below,
// so the table exists before any name is added to it.
FunctionTable& vorbis_functions() {
    static FunctionTable table;
    return table;
}

struct NeededFunction {
    explicit NeededFunction(const char* name) : index(vorbis_functions().add(name)) {}
    size_t index;
};

// Guards current_hold and miss_said, and keeps an opening and a closing of the library from
// overlapping.
std::mutex holds_mutex;
// Weak, so that this variable doesn't keep the library loaded: only the callers' shared pointers
// count as holds.
std::weak_ptr<void> current_hold;
bool miss_said = false;

// Looked up at every call and not cached, since a library closed and opened again may lie at other
// addresses.
void* vorbis_function(size_t index) {
    return vorbis_functions().at(index);
}

}  // namespace

std::shared_ptr<void> hold_vorbis_library() {
    const std::lock_guard lock(holds_mutex);
    if (std::shared_ptr<void> held = current_hold.lock())
        return held;
    const LibraryOpening opening = vorbis_functions().open(KOLPIN_VORBISFILE_LIBRARY);
    // current_hold stays empty after a miss, so the next call tries to open again; miss_said
    // silences only the message.
    if (opening.handle == nullptr) {
        if (!miss_said) {
            miss_said = true;
            std::fprintf(stderr, "kolpin: %s; the tracks play through FluidSynth\n",
                         library_missing_text(KOLPIN_VORBISFILE_LIBRARY, opening).c_str());
        }
        return nullptr;
    }
    // Runs on whichever thread drops the last hold. The mutex isn't recursive, so that drop must
    // not happen while holds_mutex is already locked.
    std::shared_ptr<void> held(opening.handle, [](void* library) {
        const std::lock_guard unload_lock(holds_mutex);
        close_library(library);
    });
    current_hold = held;
    return held;
}

bool vorbis_library_loaded() {
    return library_loaded(KOLPIN_VORBISFILE_LIBRARY);
}

}  // namespace kolpin

// Each use registers the name as a string and defines a C function of that name, which casts the
// address found to its own signature and calls it. The parentheses around parameters and arguments
// keep their commas within one macro argument and also serve as those of the definition and the
// call.
#define KOLPIN_FORWARD(result, name, parameters, arguments)          \
    static const kolpin::NeededFunction needed_##name{#name};        \
    extern "C" result name parameters {                              \
        return reinterpret_cast<result(*) parameters>(               \
            kolpin::vorbis_function(needed_##name.index)) arguments; \
    }

KOLPIN_FORWARD(int, ov_clear, (OggVorbis_File * vf), (vf))
KOLPIN_FORWARD(int, ov_open_callbacks,
               (void* datasource, OggVorbis_File* vf, const char* initial, long ibytes,
                ov_callbacks callbacks),
               (datasource, vf, initial, ibytes, callbacks))
KOLPIN_FORWARD(ogg_int64_t, ov_pcm_total, (OggVorbis_File * vf, int i), (vf, i))
KOLPIN_FORWARD(int, ov_pcm_seek, (OggVorbis_File * vf, ogg_int64_t pos), (vf, pos))
KOLPIN_FORWARD(vorbis_info*, ov_info, (OggVorbis_File * vf, int link), (vf, link))
KOLPIN_FORWARD(vorbis_comment*, ov_comment, (OggVorbis_File * vf, int link), (vf, link))
KOLPIN_FORWARD(long, ov_read_float,
               (OggVorbis_File * vf, float*** pcm_channels, int samples, int* bitstream),
               (vf, pcm_channels, samples, bitstream))
