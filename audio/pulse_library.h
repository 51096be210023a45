// The sound server's client library, opened at run time when the sound effects or the music
// first need it.
#pragma once

namespace kolpin {

// Opens libpulse (once; later calls give the first answer). False when it is not installed:
// the game then plays without effects, and its music through FluidSynth's ALSA driver. No pa_*
// function may be called before this answered true.
bool load_pulse_library();

}  // namespace kolpin
