// Our four tracks, rendered through the media service with the system soundfont: length, level,
// seam.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "audio/media_service.h"

namespace kolpin::test {
namespace {

// Until finish runs, rms holds a plain sum of squared samples; only afterwards is it a root mean
// square. The peak is valid at any time.
struct Level {
    double rms = 0;
    double peak = 0;
};

// Adds one block to the running sums and clears nothing, so a caller starts a new stretch with a
// fresh Level. The right channel must be at least as long as the left.
void add(Level& level, const std::vector<float>& left, const std::vector<float>& right) {
    for (size_t i = 0; i < left.size(); ++i) {
        level.rms += double(left[i]) * left[i] + double(right[i]) * right[i];
        const double sample_peak =
            std::max(std::fabs(double(left[i])), std::fabs(double(right[i])));
        level.peak = std::max(level.peak, sample_peak);
    }
}

void finish(Level& level, long frames) {
    // Twice the frames, since both channels share one sum: a steady 0.5 on each adds 0.5 a frame,
    // and the root of 0.5 / 2 is 0.5. A second call on the same Level would spoil the figure.
    level.rms = std::sqrt(level.rms / (2.0 * double(frames)));
}

double dbfs(double value) {
    // The small term keeps the logarithm finite: pure silence reads as -240 dB.
    return 20 * std::log10(value + 1e-12);
}

class MusicTracks : public testing::TestWithParam<std::string> {};

// Each track plays 60 to 180 seconds, sounds throughout without clipping, and loops: restarted
// at once when it reads "stopped", as the game loop does, it goes on sounding across the seam.
TEST_P(MusicTracks, RenderToTheirLengthAndLoopWithoutAGap) {
    MediaOptions options;
    // The loop below pulls the sound through render itself, so time is counted in frames and not
    // by the clock.
    options.audio_output = false;
    MediaService service(KOLPIN_TRACKS_DIR, options);
    std::string file = GetParam();
    ASSERT_EQ(service.command("open " + file + " alias track", nullptr, 0), 0) << file;
    ASSERT_EQ(service.command("play track from 0", nullptr, 0), 0);

    const int block = 256;
    const long second = long(service.sample_rate());
    std::vector<float> left(block), right(block);
    char mode[25] = "playing";
    Level whole, last_second, current_second;
    long frames = 0;
    double quietest_second = 1.0;
    // The cap of 200 seconds ends the loop for a track that never stops; mode then still reads
    // "playing" and the check for "stopped" fails.
    while (std::string(mode) == "playing" && frames < 200 * second) {
        service.render(left.data(), right.data(), block);
        add(whole, left, right);
        add(current_second, left, right);
        frames += block;
        // True for the block that reaches or crosses a full second, as blocks need not divide it
        // evenly. At a rate of 44100, block 173 brings frames to 44288, and the remainder 188 is
        // below 256.
        if (frames % second < block) {
            finish(current_second, second);
            quietest_second = std::min(quietest_second, current_second.rms);
            last_second = current_second;
            current_second = Level{};
        }
        ASSERT_EQ(service.command("status track mode", mode, sizeof mode), 0);
    }
    finish(whole, frames);
    double seconds = double(frames) / double(second);
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("rms_dbfs", std::to_string(dbfs(whole.rms)));
    EXPECT_STREQ(mode, "stopped");
    EXPECT_GE(seconds, 60.0) << file;
    EXPECT_LE(seconds, 180.0) << file;
    EXPECT_GT(dbfs(whole.rms), -30.0) << file;
    EXPECT_LT(whole.peak, 1.0) << file << " clips";
    // No second of the piece falls silent, the last one before the seam included.
    EXPECT_GT(dbfs(quietest_second), -40.0) << file;
    EXPECT_GT(dbfs(last_second.rms), -40.0) << file;

    ASSERT_EQ(service.command("play track from 0", nullptr, 0), 0);
    Level first_second;
    // Rounds up to whole blocks, so slightly more than a second may be summed.
    for (long f = 0; f < second; f += block) {
        service.render(left.data(), right.data(), block);
        add(first_second, left, right);
    }
    finish(first_second, second);
    EXPECT_GT(dbfs(first_second.rms), -40.0) << file << " is silent after its restart";
    EXPECT_LT(first_second.peak, 1.0) << file;
}

// The tracks of assets/music/tracks.txt.
std::vector<std::string> track_files() {
    std::vector<std::string> files;
    std::istringstream list(KOLPIN_TRACK_NAMES);
    for (std::string name; std::getline(list, name, ',');) files.push_back(name + ".mid");
    return files;
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTracks, testing::ValuesIn(track_files()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Drops the four characters of ".mid", because GoogleTest allows no
                             // dot in a parameter's name.
                             return info.param.substr(0, info.param.size() - 4);
                         });

}  // namespace
}  // namespace kolpin::test
