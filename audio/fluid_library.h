// The FluidSynth library, opened at run time when the first track opens rather than at start-up.
#pragma once

namespace kolpin {

// Opens FluidSynth (once; later calls give the first answer) and quiets ALSA's own messages
// about missing sound cards. False when the library is not installed: the game then plays in
// silence. No fluid_* function may be called before this has answered true.
bool load_fluid_library();

// Opens the library in that file and checks that it has every function the service calls.
// Null when it is missing, or when it lacks one: then one line on standard error says which.
void* open_fluid_library(const char* file);

}  // namespace kolpin
