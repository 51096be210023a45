// The music's real-time output, opened and closed on a thread of its own: the game's thread never
// waits for the sound server, and a stream whose server went away is opened again by itself.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

namespace kolpin {

// What the output plays: fills both channels, frames samples each, on the stream's thread.
class SoundSource {
  public:
    virtual ~SoundSource() = default;
    virtual void render(int frames, float* left, float* right) = 0;
};

// Where the samples go: a stream that asks for them period by period, on a thread of its own.
class OutputDevice {
  public:
    // Fills out[0] and out[1], zeroed before the call, with frames samples. The form of
    // FluidSynth's audio callback.
    using Callback = int (*)(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);
    virtual ~OutputDevice() = default;
    // A new stream that calls callback(data, ...) for every period, or null when none can be
    // had. May block for as long as the sound server does not answer.
    virtual void* open(Callback callback, void* data) = 0;
    // Ends a stream: its callback has returned for the last time when this returns. May block
    // for as long as the sound server does not answer.
    virtual void close(void* stream) = 0;
};

struct OutputTiming {
    // A stream that has asked for nothing this long has lost its server (or the server stalls):
    // it is closed and opened again. Our period is 128 ms.
    std::chrono::milliseconds silent_limit{2000};
    // After an open that failed, the next is tried this much later, the wait doubling up to
    // longest_retry: a server that comes back is found within a few seconds.
    std::chrono::milliseconds first_retry{1000};
    std::chrono::milliseconds longest_retry{4000};
    // How long the first track's open waits to learn whether there is an output at all.
    std::chrono::milliseconds first_open_wait{250};
    // How long the end of the output waits for a stream that will not close.
    std::chrono::milliseconds close_wait{1000};
};

class AudioOutput {
  public:
    enum class Opening { opened, failed, pending };

    AudioOutput(std::unique_ptr<OutputDevice> device, SoundSource& source, OutputTiming timing);
    // Ends the output as stop() does; a stream that will not close is left to its thread.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // On: a stream is opened, now or as soon as one can be had, and the source plays into it.
    // Off: from the next period on the stream plays silence, and it is closed. Returns at once;
    // the opening and closing happen on the output's thread.
    void set_on(bool on);
    // Waits up to limit for the outcome of the first open after set_on(true).
    Opening wait_for_first_open(std::chrono::milliseconds limit);
    // The source is never rendered again once this returns, whatever the stream does. Waits up
    // to limit for the stream to close; false when it did not, and its thread is left to end
    // by itself.
    bool stop(std::chrono::milliseconds limit);

    bool stream_open() const;
    // Streams opened so far: more than one after a close and reopen.
    int streams_opened() const;

  private:
    struct State;
    static void run(std::shared_ptr<State> state);
    static int on_period(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);

    std::shared_ptr<State> state_;
    std::thread thread_;
    bool stopped_ = false;
    bool ended_ = false;
};

}  // namespace kolpin
