// The FluidSynth library, opened at run time when the first track opens rather than at start-up.
#pragma once

namespace kolpin {

// Opens FluidSynth (once; later calls give the first answer) and quiets ALSA's own messages
// about missing sound cards. False when the library is not installed: the game then plays in
// silence. No fluid_* function may be called before this has answered true.
bool load_fluid_library();

}  // namespace kolpin
