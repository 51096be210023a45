// The FluidSynth library, opened at run time when the first track opens rather than at start-up.
#pragma once

#include <memory>

namespace kolpin {

// A hold on FluidSynth: the library is opened by the first hold, and unloaded, with the forty
// libraries it brings in, when the last hold is let go (a muted game gives its memory back).
// Null when the library is not installed or lacks a function: the game then plays in silence.
// A fluid_* function may only be called, and anything it made only be used, while a hold is kept.
// Opening quiets ALSA's own messages about missing sound cards.
std::shared_ptr<void> hold_fluid_library();

// Whether FluidSynth is loaded in the process now.
bool fluid_library_loaded();

// Opens the library in that file and checks that it has every function the service calls.
// Null when it is missing, or when it lacks one: then one line on standard error says which.
void* open_fluid_library(const char* file);

}  // namespace kolpin
