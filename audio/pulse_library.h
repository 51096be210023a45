// The sound server's client library, opened at run time when the sound effects start.
#pragma once

namespace kolpin {

// Opens libpulse (once; later calls give the first answer). False when it is not installed:
// the game then plays without effects. No pa_* function may be called before this answered true.
bool load_pulse_library();

}  // namespace kolpin
