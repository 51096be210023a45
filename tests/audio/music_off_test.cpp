// Without a soundfont the music is off, and the game says so once, however often it tries.
#include <gtest/gtest.h>

#include <string>

#include "audio/media_service.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

const std::string fixtures = KOLPIN_AUDIO_FIXTURES;

TEST(MusicOff, WithoutASoundfontItIsSaidOnceThatTheMusicIsOff) {
    MediaOptions options = offline();
    options.soundfont = fixtures + "/no_such_soundfont.sf2";
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        MediaService service("", options);
        EXPECT_EQ(send(service, "open " + fixtures + "/short_tune.mid alias tune"),
                  kolpin::media_no_device);
        EXPECT_EQ(send(service, "open " + fixtures + "/long_tune.mid alias other"),
                  kolpin::media_no_device);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kolpin: Music is off: no soundfont found (" + options.soundfont + ")\n");
}

}  // namespace
}  // namespace kolpin::test
