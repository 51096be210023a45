// A look for a place the music could be played to, made before FluidSynth is loaded at all.
#pragma once

#include <string>
#include <vector>

namespace kolpin {

// Where a sound output could be: the sound server's address and runtime folder from the
// environment, and the folder of sound card devices. Empty fields take their defaults.
struct SoundPlaces {
    const char* pulse_server = nullptr;        // $PULSE_SERVER
    const char* pulse_runtime_path = nullptr;  // $PULSE_RUNTIME_PATH
    const char* xdg_runtime_dir = nullptr;     // $XDG_RUNTIME_DIR
    std::string sound_devices = "/dev/snd";
    std::vector<std::string> system_sockets = {"/run/pulse/native", "/var/run/pulse/native"};
};

SoundPlaces sound_places_from_environment();

// False only when no sound server can be reached and there is no sound card to play on: the
// music would be silent anyway, so the game need not load its synthesizer to find that out.
// True where output may work; whether it does is for the audio driver to tell.
bool sound_output_may_exist(const SoundPlaces& places);
// The same for a sound server alone, leaving the sound card out: false where no server can be
// reached, so its client library need not be loaded to find that out.
bool sound_server_may_exist(const SoundPlaces& places);

}  // namespace kolpin
