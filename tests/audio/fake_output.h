// A stand-in for the sound server: streams whose periods the test pulls itself, and opens and
// closes that can be made to fail or to hang, as they do with a server that is gone or stopped.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/audio_output.h"

namespace kolpin::test {

using namespace std::chrono_literals;

// Shared by the test and the device, which the output owns.
struct Server {
    std::mutex mutex;
    std::condition_variable changed;
    // Set by the test.
    int failing_opens = 0;  // the next so many opens fail
    bool hang_open = false;
    bool hang_close = false;
    // Kept by the device.
    int open_attempts = 0;
    int opens = 0;
    int closes_begun = 0;
    int closes_done = 0;
    int most_open_at_once = 0;
    std::vector<std::chrono::steady_clock::time_point> attempt_times;

    struct Stream {
        OutputDevice::Callback callback;
        void* data;
    };
    std::vector<Stream*> open_streams;

    void set(bool Server::*flag, bool value) {
        std::lock_guard lock(mutex);
        this->*flag = value;
        changed.notify_all();
    }

    // Waits up to limit for the condition, checked under the lock.
    template <typename Condition>
    bool wait_until(Condition condition, std::chrono::milliseconds limit = 10s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return condition(*this); });
    }

    // One period of the newest open stream: frames of each channel, zero when no stream is
    // open. The buffers are zeroed first, as FluidSynth's drivers do.
    std::vector<float> pull(int frames) {
        std::vector<float> left(frames, 0.0f), right(frames, 0.0f);
        std::lock_guard lock(mutex);
        if (!open_streams.empty()) {
            float* out[2] = {left.data(), right.data()};
            Stream* s = open_streams.back();
            s->callback(s->data, frames, 0, nullptr, 2, out);
        }
        left.insert(left.end(), right.begin(), right.end());
        return left;
    }
};

class Device : public OutputDevice {
  public:
    explicit Device(std::shared_ptr<Server> server) : server_(std::move(server)) {}

    void* open(Callback callback, void* data) override {
        Server& s = *server_;
        std::unique_lock lock(s.mutex);
        ++s.open_attempts;
        s.attempt_times.push_back(std::chrono::steady_clock::now());
        s.changed.notify_all();
        s.changed.wait(lock, [&] { return !s.hang_open; });
        if (s.failing_opens > 0) {
            --s.failing_opens;
            return nullptr;
        }
        auto* stream = new Server::Stream{callback, data};
        s.open_streams.push_back(stream);
        ++s.opens;
        s.most_open_at_once = std::max(s.most_open_at_once, int(s.open_streams.size()));
        s.changed.notify_all();
        return stream;
    }

    void close(void* stream) override {
        Server& s = *server_;
        std::unique_lock lock(s.mutex);
        ++s.closes_begun;
        s.changed.notify_all();
        s.changed.wait(lock, [&] { return !s.hang_close; });
        std::erase(s.open_streams, static_cast<Server::Stream*>(stream));
        delete static_cast<Server::Stream*>(stream);
        ++s.closes_done;
        s.changed.notify_all();
    }

  private:
    std::shared_ptr<Server> server_;
};

// Short waits, so that a test of a lost stream takes a second or two; a test that pulls no
// period for a second loses its stream.
inline OutputTiming quick_timing() {
    OutputTiming timing;
    timing.silent_limit = 1000ms;
    timing.first_retry = 40ms;
    timing.longest_retry = 160ms;
    timing.first_open_wait = 2000ms;
    timing.close_wait = 100ms;
    return timing;
}

}  // namespace kolpin::test
