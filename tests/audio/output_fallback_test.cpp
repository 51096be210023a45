// The music's outputs in their order: with no sound server to be had, the service falls back
// to FluidSynth's ALSA driver and plays there (an ALSA null device stands in for a card).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "audio/media_service.h"
#include "tests/audio/media_rig.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

const std::string short_tune = std::string(KOLPIN_AUDIO_FIXTURES) + "/short_tune.mid";

TEST(OutputFallback, WithoutASoundServerTheMusicPlaysThroughAlsa) {
    // An address the probe leaves to the client library, where nothing listens: the server's
    // stream fails at once.
    setenv("PULSE_SERVER", "tcp:127.0.0.1:1", 1);
    TempFolder folder;
    const std::string alsa_config = folder.file("asound.conf");
    std::ofstream(alsa_config) << "pcm.!default { type null }\n";
    setenv("ALSA_CONFIG_PATH", alsa_config.c_str(), 1);

    for (const bool with_alsa : {false, true}) {
        SCOPED_TRACE(with_alsa ? "pulseaudio, then alsa" : "pulseaudio alone");
        MediaOptions options;
        options.audio_drivers = {"pulseaudio"};
        if (with_alsa)
            options.audio_drivers.push_back("alsa");
        MediaService service("", options);
        const int32_t opened = send(service, "open \"" + short_tune + "\" alias tune");
        if (!with_alsa) {
            // The server's stream alone: no output, the silent case.
            EXPECT_NE(opened, 0);
            continue;
        }
        ASSERT_EQ(opened, 0);
        ASSERT_EQ(send(service, "play tune from 0"), 0);
        // The player moves only as the driver renders: reaching the end shows the music went
        // out through ALSA.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (mode(service) == "playing" && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(mode(service), "stopped");
    }
}

}  // namespace
}  // namespace kolpin::test
