// Opening FluidSynth at run time: a broken install is refused with one line, never an abort.
#include "audio/fluid_library.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/media_service.h"

namespace kolpin::test {
namespace {

TEST(FluidLibrary, ALibraryLackingAFunctionIsRefusedWithOneLine) {
    testing::internal::CaptureStderr();
    void* handle = open_fluid_library(KOLPIN_FLUID_LACKING);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(handle, nullptr);
    // The first function the service needs that the library lacks, named on one line.
    EXPECT_NE(said.find(KOLPIN_FLUID_LACKING), std::string::npos) << said;
    EXPECT_NE(said.find(" has no "), std::string::npos) << said;
    EXPECT_NE(said.find("without music"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST(FluidLibrary, NoLibraryIsSilence) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(open_fluid_library("libkolpin-no-such-library.so.0"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FluidLibrary, TheInstalledLibraryHasEveryFunction) {
    testing::internal::CaptureStderr();
    EXPECT_NE(open_fluid_library(KOLPIN_FLUIDSYNTH_LIBRARY), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kolpin::test
