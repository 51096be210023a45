// The music's playback stream: one libpulse thread that renders whenever the server asks, a
// request at a time, into the library's buffer (the server takes float32 as it is).
#include "audio/pulse_stream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <vector>

#include "audio/pulse_library.h"

namespace kolpin {

namespace {

constexpr int channels = 2;
constexpr size_t frame_bytes = channels * sizeof(float);

struct Stream {
    OutputDevice::Callback callback = nullptr;
    void* data = nullptr;
    std::vector<float> left, right;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;

    // Renders what the server asked for, a request's frames (the size of left and right) at
    // most per call of the callback, straight into the library's own buffer.
    static void on_request(pa_stream* stream, size_t bytes, void* self) {
        auto& s = *static_cast<Stream*>(self);
        while (bytes >= frame_bytes) {
            void* buffer = nullptr;
            size_t size = bytes;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || buffer == nullptr)
                return;
            const int frames = int(std::min(size / frame_bytes, s.left.size()));
            if (frames == 0) {
                // Less than a frame of room: give the buffer back rather than leave the
                // write begun.
                pa_stream_cancel_write(stream);
                return;
            }
            std::fill_n(s.left.data(), frames, 0.0f);
            std::fill_n(s.right.data(), frames, 0.0f);
            float* out[channels] = {s.left.data(), s.right.data()};
            s.callback(s.data, frames, 0, nullptr, channels, out);
            auto* samples = static_cast<float*>(buffer);
            for (int i = 0; i < frames; ++i) {
                samples[2 * i] = s.left[i];
                samples[2 * i + 1] = s.right[i];
            }
            const size_t written = size_t(frames) * frame_bytes;
            if (pa_stream_write(stream, buffer, written, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            bytes -= std::min(bytes, written);
        }
    }
    static void on_context(pa_context*, void* self) {
        pa_threaded_mainloop_signal(static_cast<Stream*>(self)->loop, 0);
    }
    static void on_stream(pa_stream*, void* self) {
        pa_threaded_mainloop_signal(static_cast<Stream*>(self)->loop, 0);
    }

    // Under the loop's lock. A server that goes away later simply stops asking: the output's
    // thread sees the silence and opens a new stream.
    void disconnect() {
        if (stream != nullptr) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context != nullptr) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
    }

    ~Stream() {
        if (loop == nullptr)
            return;
        pa_threaded_mainloop_lock(loop);
        disconnect();
        pa_threaded_mainloop_unlock(loop);
        // Joins the library's thread: no request is served after this.
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }
};

class PulseStreamDevice : public OutputDevice {
  public:
    explicit PulseStreamDevice(const PulseStreamShape& shape) : shape_(shape) {}

    void* open(Callback callback, void* data) override {
        auto s = std::make_unique<Stream>();
        s->callback = callback;
        s->data = data;
        s->left.resize(size_t(shape_.request_frames));
        s->right.resize(size_t(shape_.request_frames));
        s->loop = pa_threaded_mainloop_new();
        if (s->loop == nullptr)
            return nullptr;
        if (pa_threaded_mainloop_start(s->loop) < 0) {
            pa_threaded_mainloop_free(s->loop);
            s->loop = nullptr;
            return nullptr;
        }
        pa_threaded_mainloop_lock(s->loop);
        const bool ready = connect(*s);
        pa_threaded_mainloop_unlock(s->loop);
        return ready ? s.release() : nullptr;
    }
    void close(void* stream) override { delete static_cast<Stream*>(stream); }

  private:
    // Under the loop's lock; waits for the server's answers (as long as it takes to give them).
    bool connect(Stream& s) {
        // The application's name and icon come from the environment (PULSE_PROP_OVERRIDE).
        s.context = pa_context_new(pa_threaded_mainloop_get_api(s.loop), "Kolpin");
        if (s.context == nullptr)
            return false;
        pa_context_set_state_callback(s.context, &Stream::on_context, &s);
        if (pa_context_connect(s.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        for (pa_context_state_t state;
             (state = pa_context_get_state(s.context)) != PA_CONTEXT_READY;) {
            if (!PA_CONTEXT_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(s.loop);
        }

        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(shape_.rate), channels};
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, shape_.role.c_str());
        s.stream = pa_stream_new_with_proplist(s.context, "Music", &format, nullptr, properties);
        pa_proplist_free(properties);
        if (s.stream == nullptr)
            return false;
        pa_stream_set_state_callback(s.stream, &Stream::on_stream, &s);
        pa_stream_set_write_callback(s.stream, &Stream::on_request, &s);
        pa_buffer_attr buffer{};
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(size_t(shape_.queue_frames) * frame_bytes);
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(size_t(shape_.request_frames) * frame_bytes);
        buffer.fragsize = uint32_t(-1);
        // No latency adjustment: the server keeps the queue we ask for and sets its own
        // latency to what it leaves (queue less two requests), so it too wakes seldom.
        if (pa_stream_connect_playback(s.stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0)
            return false;
        for (pa_stream_state_t state; (state = pa_stream_get_state(s.stream)) != PA_STREAM_READY;) {
            if (!PA_STREAM_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(s.loop);
        }
        return true;
    }

    PulseStreamShape shape_;
};

}  // namespace

std::unique_ptr<OutputDevice> make_pulse_stream_device(const PulseStreamShape& shape) {
    if (!load_pulse_library())
        return nullptr;
    return std::make_unique<PulseStreamDevice>(shape);
}

}  // namespace kolpin
