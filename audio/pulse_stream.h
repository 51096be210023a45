// The music's stream to the sound server, on libpulse directly: the samples are rendered on
// the client library's own thread when the server asks for them, a period at a time.
#pragma once

#include <memory>
#include <string>

#include "audio/audio_output.h"

namespace kolpin {

struct PulseStreamShape {
    double rate = 32000.0;  // Hz
    // Frames the server asks for at a time at least (the stream's minimum request).
    int request_frames = 2048;
    // Frames the server keeps queued (the stream's target length): what a fade or a volume
    // change waits for before it is heard. The server's own latency becomes this less two
    // requests, so it wakes seldom too; it must stay well above two requests.
    int queue_frames = 8192;
    // How the sound server lists the stream (its media role).
    std::string role = "game";
};

// Opens a float32 stereo playback stream on the user's sound server. Null when libpulse is not
// installed; its open() gives null when no server answers.
std::unique_ptr<OutputDevice> make_pulse_stream_device(const PulseStreamShape& shape);

}  // namespace kolpin
