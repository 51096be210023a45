// The media service on a real-time stream (a stand-in for the sound server): M never waits for
// the stream, the music comes back by itself after the server went away, and the stream plays
// exactly what the offline rendering gives.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "audio/media_service.h"
#include "tests/audio/fake_output.h"
#include "tests/audio/media_rig.h"

namespace kolpin::test {
namespace {

const std::string fixtures = KOLPIN_AUDIO_FIXTURES;
const std::string long_tune = fixtures + "/long_tune.mid";
const std::string short_tune = fixtures + "/short_tune.mid";
// long_tune.mid lasts 2.0 s, and 13.5 ms of end after it.
constexpr double long_tune_seconds = 2.0135;

// Every case over both ways a piece plays; long_tune and short_tune are the path's.
class MediaOutputPaths : public BothPaths {};
KOLPIN_BOTH_PATHS(MediaOutputPaths);

MediaOptions streamed(const std::shared_ptr<Server>& server) {
    MediaOptions options;
    options.output_device = [server] { return std::make_unique<Device>(server); };
    options.output_timing = quick_timing();
    return options;
}

// Pulls periods of 64 frames from the open stream for the given time, or while the alias reads
// "playing" when until_stopped is set.
Rendered pull(MediaService& service, Server& server, double seconds, bool until_stopped = false,
              const std::string& alias = "tune") {
    Rendered out;
    double sum = 0;
    long frames = 0;
    while (frames < long(seconds * service.sample_rate())) {
        if (until_stopped && mode(service, alias) != "playing")
            break;
        for (float v : server.pull(64)) sum += double(v) * v;
        frames += 64;
    }
    out.seconds = double(frames) / service.sample_rate();
    out.rms = std::sqrt(sum / (2.0 * double(std::max(frames, 1L))));
    return out;
}

// M while the stream cannot be closed (a stopped sound server): the mute returns, nothing more
// sounds, the piece stands still; unmuted, it goes on from where it stood.
TEST_P(MediaOutputPaths, MuteNeverWaitsForTheStream) {
    auto server = std::make_shared<Server>();
    MediaService service("", streamed(server));
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    const Rendered first = pull(service, *server, 0.5);
    EXPECT_GT(first.rms, audible_rms);

    server->set(&Server::hang_close, true);
    service.set_muted(true);
    ASSERT_TRUE(server->wait_until([](Server& s) { return s.closes_begun == 1; }));
    EXPECT_EQ(pull(service, *server, 3.0).rms, 0.0);
    EXPECT_EQ(mode(service), "playing");
    service.set_muted(false);
    service.set_muted(true);
    EXPECT_EQ(server->closes_done, 0);

    server->set(&Server::hang_close, false);
    service.set_muted(false);
    ASSERT_TRUE(server->wait_until([](Server& s) { return s.opens == 2; }));
    const Rendered rest = pull(service, *server, 5.0, true);
    EXPECT_NEAR(rest.seconds, long_tune_seconds - first.seconds, 0.02);
    EXPECT_GT(rest.rms, audible_rms);
    EXPECT_EQ(server->most_open_at_once, 1);
}

// The server goes away mid-piece and answers again some attempts later: the piece goes on from
// where it stood without a press of M, and the next track plays too.
TEST_P(MediaOutputPaths, TheMusicComesBackByItselfAfterTheServerRestarts) {
    auto server = std::make_shared<Server>();
    MediaService service("", streamed(server));
    ASSERT_EQ(send(service, "open " + long_tune + " alias tune"), 0);
    ASSERT_EQ(send(service, "play tune from 0"), 0);
    const Rendered first = pull(service, *server, 0.5);
    ASSERT_GT(first.rms, audible_rms);

    {
        std::lock_guard lock(server->mutex);
        server->failing_opens = 3;
    }
    // The stream asks for nothing more: its server is gone.
    ASSERT_TRUE(server->wait_until([](Server& s) { return s.opens == 2; }));
    EXPECT_FALSE(service.muted());
    const Rendered rest = pull(service, *server, 5.0, true);
    EXPECT_NEAR(rest.seconds, long_tune_seconds - first.seconds, 0.02);
    EXPECT_GT(rest.rms, audible_rms);

    ASSERT_EQ(send(service, "stop tune"), 0);
    ASSERT_EQ(send(service, "close tune"), 0);
    ASSERT_EQ(send(service, "open " + short_tune + " alias next"), 0);
    ASSERT_EQ(send(service, "play next from 0"), 0);
    EXPECT_GT(pull(service, *server, 0.5, false, "next").rms, audible_rms);
}

// The stream gets the offline rendering's samples, reverb included.
TEST_P(MediaOutputPaths, TheStreamPlaysWhatTheOfflineRenderingGives) {
    auto server = std::make_shared<Server>();
    MediaService streamed_service("", streamed(server));
    MediaService offline_service("", offline());
    for (MediaService* service : {&streamed_service, &offline_service}) {
        ASSERT_EQ(send(*service, "open " + long_tune + " alias tune"), 0);
        ASSERT_EQ(send(*service, "play tune from 0"), 0);
    }
    std::vector<float> left(64), right(64);
    double largest = 0, sum = 0;
    for (int period = 0; period < 500; ++period) {
        const std::vector<float> got = server->pull(64);
        offline_service.render(left.data(), right.data(), 64);
        for (int i = 0; i < 64; ++i) {
            largest = std::max({largest, double(std::fabs(got[size_t(i)] - left[size_t(i)])),
                                double(std::fabs(got[size_t(i) + 64] - right[size_t(i)]))});
            sum += double(left[size_t(i)]) * left[size_t(i)];
        }
    }
    EXPECT_GT(std::sqrt(sum / (500 * 64)), audible_rms);
    EXPECT_LT(largest, 1e-6);
}

}  // namespace
}  // namespace kolpin::test
