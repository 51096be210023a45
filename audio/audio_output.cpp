// AudioOutput: the thread that opens, watches and closes the stream, and the stream's callback.
#include "audio/audio_output.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace kolpin {

namespace {

using Clock = std::chrono::steady_clock;

int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct AudioOutput::State {
    std::unique_ptr<OutputDevice> device;
    OutputTiming timing;

    // Guards what follows; never held while the device opens or closes a stream.
    std::mutex mutex;
    std::condition_variable changed;
    bool want_on = false;
    bool quit = false;
    bool finished = false;  // the thread has closed its stream and returns
    void* stream = nullptr;
    Opening first = Opening::pending;
    int opened = 0;

    // Read by the stream's thread at every period.
    std::atomic<bool> sounding{false};
    std::atomic<int64_t> last_period{0};
    // Held while the source renders, so that stop() can cut the source off for good.
    std::mutex render_mutex;
    SoundSource* source = nullptr;
};

AudioOutput::AudioOutput(std::unique_ptr<OutputDevice> device, SoundSource& source,
                         OutputTiming timing)
    : state_(std::make_shared<State>()) {
    state_->device = std::move(device);
    state_->timing = timing;
    state_->source = &source;
    thread_ = std::thread(&AudioOutput::run, state_);
}

AudioOutput::~AudioOutput() {
    stop(state_->timing.close_wait);
}

void AudioOutput::set_on(bool on) {
    state_->sounding.store(on);
    std::lock_guard lock(state_->mutex);
    state_->want_on = on;
    state_->changed.notify_all();
}

AudioOutput::Opening AudioOutput::wait_for_first_open(std::chrono::milliseconds limit) {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait_for(lock, limit, [this] { return state_->first != Opening::pending; });
    return state_->first;
}

bool AudioOutput::stop(std::chrono::milliseconds limit) {
    if (stopped_)
        return ended_;
    stopped_ = true;
    state_->sounding.store(false);
    {
        // Waits for a period being rendered; every later one finds no source.
        std::lock_guard lock(state_->render_mutex);
        state_->source = nullptr;
    }
    std::unique_lock lock(state_->mutex);
    state_->quit = true;
    state_->changed.notify_all();
    ended_ = state_->changed.wait_for(lock, limit, [this] { return state_->finished; });
    lock.unlock();
    // A stream stuck in a sound server that does not answer keeps its thread, and the state
    // it shares, until the server lets go of it.
    if (ended_)
        thread_.join();
    else
        thread_.detach();
    return ended_;
}

bool AudioOutput::stream_open() const {
    std::lock_guard lock(state_->mutex);
    return state_->stream != nullptr;
}

int AudioOutput::streams_opened() const {
    std::lock_guard lock(state_->mutex);
    return state_->opened;
}

void AudioOutput::run(std::shared_ptr<State> state) {
    State& s = *state;
    std::unique_lock lock(s.mutex);
    auto retry = s.timing.first_retry;
    auto next_open = Clock::now();
    while (true) {
        if (s.stream != nullptr) {
            const auto silent_for = std::chrono::nanoseconds(now_ns() - s.last_period.load());
            if (!s.quit && s.want_on && silent_for < s.timing.silent_limit) {
                s.changed.wait_for(lock, s.timing.silent_limit / 4);
                continue;
            }
            // Off, ending, or a stream that no longer asks for samples: closing it may take as
            // long as its server does not answer, and only this thread waits for that.
            void* stream = s.stream;
            lock.unlock();
            s.device->close(stream);
            lock.lock();
            s.stream = nullptr;
            next_open = Clock::now();
            s.changed.notify_all();
            continue;
        }
        if (s.quit)
            break;
        if (!s.want_on) {
            s.changed.wait(lock);
            continue;
        }
        if (Clock::now() < next_open) {
            s.changed.wait_until(lock, next_open);
            continue;
        }
        lock.unlock();
        void* stream = s.device->open(&AudioOutput::on_period, &s);
        lock.lock();
        if (stream != nullptr) {
            s.last_period.store(now_ns());
            s.stream = stream;
            ++s.opened;
            retry = s.timing.first_retry;
            if (s.first == Opening::pending)
                s.first = Opening::opened;
        } else {
            next_open = Clock::now() + retry;
            retry = std::min(retry * 2, s.timing.longest_retry);
            if (s.first == Opening::pending)
                s.first = Opening::failed;
        }
        s.changed.notify_all();
    }
    s.finished = true;
    s.changed.notify_all();
}

int AudioOutput::on_period(void* data, int frames, int, float*[], int nout, float* out[]) {
    auto& s = *static_cast<State*>(data);
    s.last_period.store(now_ns());
    if (nout < 2 || !s.sounding.load())
        return 0;
    std::lock_guard lock(s.render_mutex);
    if (s.source != nullptr)
        s.source->render(frames, out[0], out[1]);
    return 0;
}

}  // namespace kolpin
