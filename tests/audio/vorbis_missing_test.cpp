// Without the Vorbis decoder library (built here against a name no library has), a track with a
// good rendering plays through FluidSynth as it did before renderings, and the missing library
// is said once.
#include <gtest/gtest.h>

#include <string>

#include "audio/fluid_library.h"
#include "audio/vorbis_library.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

TEST(VorbisMissing, RenderedTracksPlayThroughTheSynthesizerAndTheLackIsSaidOnce) {
    const std::string rendered = KOLPIN_RENDERED_FIXTURES;
    if (rendered.empty()) {
        GTEST_SKIP() << "no renderings: the soundfont they are made with is missing";
    }
    testing::internal::CaptureStderr();
    {
        MediaService service("", offline());
        for (const char* tune : {"short_tune", "long_tune", "short_tune"}) {
            SCOPED_TRACE(tune);
            ASSERT_EQ(send(service, "open " + rendered + "/" + tune + ".mid alias tune"), 0);
            ASSERT_EQ(send(service, "play tune from 0"), 0);
            const Rendered out = render_until_stopped(service, "tune");
            EXPECT_GT(out.rms, audible_rms);
            EXPECT_NEAR(out.seconds, tune[0] == 's' ? 1.0135 : 2.0135, 0.01);
            EXPECT_TRUE(fluid_library_loaded());
            ASSERT_EQ(send(service, "close tune"), 0);
        }
    }
    EXPECT_FALSE(hold_vorbis_library());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kolpin: libkolpin-no-such-vorbisfile.so.3 not found; the tracks play through "
              "FluidSynth\n");
}

}  // namespace
}  // namespace kolpin::test
