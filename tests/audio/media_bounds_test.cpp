// The media service refuses a track that would cost more than music can (far too large, too
// fast a tempo, too many events a second) with one line on standard error, and plays on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio/media_service.h"
#include "tests/audio/media_rig.h"
#include "tests/audio/midi_bytes.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

const std::string short_tune = std::string(KOLPIN_AUDIO_FIXTURES) + "/short_tune.mid";

void write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A file of exactly size bytes: one note, padded with a text event.
Bytes padded_to(size_t size) {
    const size_t overhead = midi_file({Track{}.note(0).end()}).size();
    // A text event: 0xff 0x01, its length in four bytes of a variable-length quantity, text.
    const size_t text = size - overhead - 2 - 4 - 1;
    Track t;
    t.bytes = {0, char(0xff), 0x01};
    for (int shift = 21; shift >= 0; shift -= 7)
        t.bytes.push_back(char((text >> shift & 0x7f) | (shift ? 0x80 : 0)));
    t.bytes.insert(t.bytes.end(), text, 'x');
    t.note(0).end();
    Bytes file = midi_file({t});
    EXPECT_EQ(file.size(), size);
    return file;
}

// 4000 notes 0.4 ms apart (2500 a second), then ten quiet seconds.
Bytes too_dense() {
    Track t;
    for (int i = 0; i < 4000; ++i) t.note(i == 0 ? 0 : 4, 0, 40 + i % 40, i % 2 ? 0 : 100);
    return midi_file({t.end(96000)}, 9600);
}

struct Case {
    const char* name;
    Bytes file;
    const char* reason;  // in the line on standard error; null: the track plays
};

TEST(MediaBounds, ATrackBeyondMusicIsRefusedOnceAndTheGamePlaysOn) {
    TempFolder folder;
    for (const Case& c : {
             Case{"fast", midi_file({notes(40000, 10, 1)}), "a tempo of 1 microseconds"},
             Case{"dense", too_dense(), "events in one second"},
             Case{"large", padded_to(1024 * 1024 + 1), "larger than 1 MiB"},
             Case{"largest", padded_to(1024 * 1024), nullptr},
         }) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(std::string(c.name) + ".mid");
        write(path, c.file);
        MediaService service("", offline());

        testing::internal::CaptureStderr();
        const int32_t opened = send(service, "open " + path + " alias bgm1");
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.reason == nullptr) {
            EXPECT_EQ(opened, 0);
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_EQ(opened, media_bad_file);
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(send(service, "play bgm1 from 0"), media_unknown_alias);
        EXPECT_EQ(mode(service, "bgm1"), "<error>");

        // The next stage opens the same track again: refused without another word.
        testing::internal::CaptureStderr();
        EXPECT_EQ(send(service, "open " + path + " alias bgm1"), media_bad_file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        // And the track after it plays.
        ASSERT_EQ(send(service, "open " + short_tune + " alias bgm2"), 0);
        ASSERT_EQ(send(service, "play bgm2 from 0"), 0);
        EXPECT_GT(render(service, 0.5).rms, audible_rms);
    }
}

}  // namespace
}  // namespace kolpin::test
