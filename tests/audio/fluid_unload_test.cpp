// The music switch gives FluidSynth back: the library leaves the process with the synthesizer.
#include <gtest/gtest.h>

#include <string>

#include "audio/fluid_library.h"
#include "audio/media_service.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

const std::string long_tune = std::string(KOLPIN_AUDIO_FIXTURES) + "/long_tune.mid";

// Released while muted, the synthesizer takes the library with it; the unmute loads it again
// (perhaps at another address) and the piece plays on, as often as the player presses M.
TEST(FluidUnload, AReleasedSynthesizerUnloadsTheLibraryAndTheUnmuteLoadsItAgain) {
    EXPECT_FALSE(fluid_library_loaded());
    MediaService service("", offline());
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        EXPECT_TRUE(fluid_library_loaded());
        EXPECT_GT(render(service, 0.2).rms, audible_rms);
        service.set_muted(true);
        EXPECT_TRUE(fluid_library_loaded());
        service.release_synthesizer();
        EXPECT_FALSE(fluid_library_loaded());
        service.set_muted(false);
    }
    EXPECT_TRUE(fluid_library_loaded());
    EXPECT_EQ(mode(service), "playing");
}

// A hold outlives the service: the library stays until the last hold goes.
TEST(FluidUnload, TheLibraryStaysWhileAnyHoldIsKept) {
    std::shared_ptr<void> hold = hold_fluid_library();
    ASSERT_TRUE(hold);
    {
        MediaService service("", offline());
        ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
        ASSERT_EQ(send(service, "play tune from 0"), 0);
        EXPECT_GT(render(service, 0.2).rms, audible_rms);
        service.set_muted(true);
        service.release_synthesizer();
        EXPECT_TRUE(fluid_library_loaded());
    }
    EXPECT_EQ(hold_fluid_library(), hold);
    hold.reset();
    EXPECT_FALSE(fluid_library_loaded());
}

}  // namespace
}  // namespace kolpin::test
