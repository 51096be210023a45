// FluidSynth missing and libpulse lacking a function, built in against those names: each turns
// its part off, says so once, and never aborts.
#include <gtest/gtest.h>

#include <string>

#include "audio/fluid_library.h"
#include "audio/pulse_library.h"

namespace kolpin {
namespace {

TEST(LibraryMissing, NoFluidSynthTurnsTheMusicOffSaidOnce) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(hold_fluid_library(), nullptr);
    EXPECT_EQ(hold_fluid_library(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kolpin: Music is off: " KOLPIN_FLUIDSYNTH_LIBRARY " not found\n");
}

TEST(LibraryMissing, ALibpulseLackingAFunctionTurnsTheEffectsOffSaidOnce) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_pulse_library());
    EXPECT_FALSE(load_pulse_library());
    // The first function of the list that the stand-in lacks.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kolpin: Sound effects are off: " KOLPIN_PULSE_LIBRARY
              " has no pa_threaded_mainloop_free\n");
}

}  // namespace
}  // namespace kolpin
