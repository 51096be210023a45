// The output's thread: switching off never waits for the stream, a stream that stops asking is
// opened again, failed opens are retried at growing intervals, and a stopped output renders
// nothing more, whatever its stream does.
#include "audio/audio_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "tests/audio/fake_output.h"

namespace kolpin::test {
namespace {

// Plays full scale and counts what it rendered.
struct LoudSource : SoundSource {
    std::atomic<long> frames{0};
    void render(int n, float* left, float* right) override {
        for (int i = 0; i < n; ++i) left[i] = right[i] = 1.0f;
        frames += n;
    }
};

bool all_zero(const std::vector<float>& samples) {
    for (float v : samples)
        if (v != 0.0f)
            return false;
    return true;
}
bool all_loud(const std::vector<float>& samples) {
    for (float v : samples)
        if (v != 1.0f)
            return false;
    return true;
}

struct Rig {
    std::shared_ptr<Server> server = std::make_shared<Server>();
    LoudSource source;
    std::unique_ptr<AudioOutput> output;

    explicit Rig(OutputTiming timing = quick_timing()) {
        output = std::make_unique<AudioOutput>(std::make_unique<Device>(server), source, timing);
    }
    bool opened(int n) {
        return server->wait_until([n](Server& s) { return s.opens >= n; });
    }
};

// Off returns while the stream is still closing (a server that does not answer), and from then
// on the stream gets silence; on again while it closes opens a new stream once the old one has
// gone, never two at a time.
TEST(AudioOutput, SwitchingOffNeverWaitsForTheStreamToClose) {
    Rig rig;
    rig.output->set_on(true);
    ASSERT_TRUE(rig.opened(1));
    EXPECT_TRUE(all_loud(rig.server->pull(64)));

    rig.server->set(&Server::hang_close, true);
    rig.output->set_on(false);
    ASSERT_TRUE(rig.server->wait_until([](Server& s) { return s.closes_begun == 1; }));
    const long rendered = rig.source.frames;
    EXPECT_TRUE(all_zero(rig.server->pull(64)));
    EXPECT_EQ(rig.source.frames, rendered);

    rig.output->set_on(true);
    rig.output->set_on(false);
    rig.output->set_on(true);
    EXPECT_EQ(rig.server->closes_done, 0);
    EXPECT_TRUE(rig.output->stream_open());
    rig.server->set(&Server::hang_close, false);
    ASSERT_TRUE(rig.opened(2));
    EXPECT_TRUE(all_loud(rig.server->pull(64)));
    EXPECT_EQ(rig.server->most_open_at_once, 1);
}

// A stream that stops asking for periods (its server went away) is closed and opened again;
// while no server answers, opens are retried at intervals that grow up to the longest, and the
// first one that works plays again. A stream that keeps asking is left alone.
TEST(AudioOutput, ALostStreamIsOpenedAgainWhenTheServerComesBack) {
    const OutputTiming timing = quick_timing();
    Rig rig(timing);
    rig.output->set_on(true);
    ASSERT_TRUE(rig.opened(1));
    for (auto until = std::chrono::steady_clock::now() + 2 * timing.silent_limit;
         std::chrono::steady_clock::now() < until;) {
        rig.server->pull(64);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(rig.server->opens, 1) << "a stream that kept asking was reopened";

    // No more periods asked for, and the server is gone for five attempts.
    {
        std::lock_guard lock(rig.server->mutex);
        rig.server->failing_opens = 5;
    }
    ASSERT_TRUE(rig.opened(2));
    EXPECT_EQ(rig.server->closes_done, 1);
    EXPECT_EQ(rig.server->open_attempts, 7);
    EXPECT_TRUE(all_loud(rig.server->pull(64)));

    // Attempts 2 to 6 failed; the waits after them: 40, 80, 160, 160, 160 ms at least.
    const auto& at = rig.server->attempt_times;
    const std::chrono::milliseconds waits[] = {40ms, 80ms, 160ms, 160ms, 160ms};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(at[size_t(i) + 2] - at[size_t(i) + 1], waits[i]);
    }
}

// The outcome of the first open, as the first track's open waits for it.
TEST(AudioOutput, TheFirstOpenSaysWhetherThereIsAnOutput) {
    struct Case {
        int failing_opens;
        bool hang_open;
        AudioOutput::Opening expected;
    };
    for (const Case& c : {Case{0, false, AudioOutput::Opening::opened},
                          Case{1, false, AudioOutput::Opening::failed},
                          Case{0, true, AudioOutput::Opening::pending}}) {
        SCOPED_TRACE(int(c.expected));
        Rig rig;
        rig.server->failing_opens = c.failing_opens;
        rig.server->hang_open = c.hang_open;
        rig.output->set_on(true);
        EXPECT_EQ(rig.output->wait_for_first_open(c.hang_open ? 50ms : 5000ms), c.expected);
        rig.server->set(&Server::hang_open, false);
        // A pending open that ends well plays, and so does the retry after a failed one.
        ASSERT_TRUE(rig.opened(1));
        EXPECT_TRUE(all_loud(rig.server->pull(64)));
    }
}

// Stopped, the output never renders its source again, even while a stream that will not close
// still asks for periods; its thread ends by itself once the stream lets go.
TEST(AudioOutput, AStoppedOutputRendersNothingWhateverItsStream) {
    Rig rig;
    rig.output->set_on(true);
    ASSERT_TRUE(rig.opened(1));
    rig.server->set(&Server::hang_close, true);
    EXPECT_FALSE(rig.output->stop(50ms));
    const long rendered = rig.source.frames;
    EXPECT_TRUE(all_zero(rig.server->pull(64)));
    EXPECT_EQ(rig.source.frames, rendered);
    rig.output.reset();  // does not wait again
    rig.server->set(&Server::hang_close, false);
    EXPECT_TRUE(rig.server->wait_until([](Server& s) { return s.closes_done == 1; }));
}

// A stream that closes in time ends the output at once.
TEST(AudioOutput, StopClosesTheStream) {
    Rig rig;
    rig.output->set_on(true);
    ASSERT_TRUE(rig.opened(1));
    EXPECT_TRUE(rig.output->stop(5000ms));
    EXPECT_EQ(rig.server->closes_done, 1);
    EXPECT_FALSE(rig.output->stream_open());
}

}  // namespace
}  // namespace kolpin::test
