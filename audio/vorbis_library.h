// The Vorbis decoder library (libvorbisfile), opened at run time when the first rendered track
// opens, as FluidSynth is.
#pragma once

#include <memory>

namespace kolpin {

// A hold on libvorbisfile: opened by the first hold, closed when the last is let go. Null when
// the library is not installed or lacks a function; the first such miss says so once on
// standard error, and the tracks then play through FluidSynth. An ov_* function may only be
// called, and a decoder only be used, while a hold is kept.
std::shared_ptr<void> hold_vorbis_library();

// Whether libvorbisfile is loaded in the process now.
bool vorbis_library_loaded();

}  // namespace kolpin
