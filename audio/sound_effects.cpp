// SoundEffects: uploads the sounds to the sound server's sample cache and plays them there.
#include "audio/sound_effects.h"

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "audio/pulse_library.h"
#include "audio/sound_output_probe.h"

namespace kolpin {

namespace {

uint32_t little32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t little16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

void signal_loop(void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}
void context_changed(pa_context*, void* loop) {
    signal_loop(loop);
}
void stream_changed(pa_stream*, void* loop) {
    signal_loop(loop);
}
void operation_done(pa_context*, int, void* loop) {
    signal_loop(loop);
}

}  // namespace

bool read_mono_wav(const std::string& path, MonoSound& sound) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    bool format_ok = false;
    // Chunks follow one another, each an id, a length and that many bytes (padded to even).
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const uint32_t length = little32(chunk + 4);
        if (length > bytes.size() - at - 8)
            return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            format_ok =
                little16(chunk + 8) == 1 && little16(chunk + 10) == 1 && little16(chunk + 22) == 16;
            sound.rate = little32(chunk + 12);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format_ok || sound.rate == 0)
                return false;
            sound.samples.resize(length / 2);
            for (size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = int16_t(little16(chunk + 8 + 2 * i));
            return true;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

SoundEffects::SoundEffects(std::string folder, std::vector<std::string> names)
    : folder_(std::move(folder)), names_(std::move(names)) {}

SoundEffects::~SoundEffects() {
    stop();
}

std::string SoundEffects::cache_name(const std::string& name) const {
    // The cache is the server's, shared by every client: two games running at once keep
    // their own copies.
    return "kolpin." + std::to_string(getpid()) + "." + name;
}

bool SoundEffects::start() {
    if (tried_)
        return started();
    tried_ = true;
    if (!sound_server_may_exist(sound_places_from_environment()) || !load_pulse_library())
        return false;
    if (!connect()) {
        stop();
        return false;
    }
    for (const std::string& name : names_) {
        MonoSound sound;
        if (read_mono_wav(folder_ + "/" + name + ".wav", sound) && upload(name, sound))
            uploaded_.push_back(name);
    }
    if (uploaded_.empty()) {
        stop();
        return false;
    }
    return true;
}

bool SoundEffects::connect() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr)
        return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Kolpin");
    if (context_ == nullptr)
        return false;
    pa_context_set_state_callback(context_, &context_changed, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    pa_threaded_mainloop_lock(loop_);
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_unlock(loop_);
        return false;
    }
    pa_context_state_t state;
    while ((state = pa_context_get_state(context_)) != PA_CONTEXT_READY &&
           PA_CONTEXT_IS_GOOD(state))
        pa_threaded_mainloop_wait(loop_);
    pa_threaded_mainloop_unlock(loop_);
    return state == PA_CONTEXT_READY;
}

bool SoundEffects::upload(const std::string& name, const MonoSound& sound) {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, sound.rate, 1};
    const size_t bytes = sound.samples.size() * sizeof(int16_t);
    if (bytes == 0)
        return false;
    pa_threaded_mainloop_lock(loop_);
    pa_stream* stream = pa_stream_new(context_, cache_name(name).c_str(), &spec, nullptr);
    bool done = false;
    if (stream != nullptr) {
        pa_stream_set_state_callback(stream, &stream_changed, loop_);
        if (pa_stream_connect_upload(stream, bytes) == 0) {
            pa_stream_state_t state;
            while ((state = pa_stream_get_state(stream)) == PA_STREAM_CREATING)
                pa_threaded_mainloop_wait(loop_);
            if (state == PA_STREAM_READY &&
                pa_stream_write(stream, sound.samples.data(), bytes, nullptr, 0,
                                PA_SEEK_RELATIVE) == 0 &&
                pa_stream_finish_upload(stream) == 0) {
                // The stream ends once the server holds the whole sound.
                while ((state = pa_stream_get_state(stream)) == PA_STREAM_READY)
                    pa_threaded_mainloop_wait(loop_);
                done = state == PA_STREAM_TERMINATED;
            }
        }
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
    }
    pa_threaded_mainloop_unlock(loop_);
    return done;
}

void SoundEffects::play(const std::string& name, double level) {
    if (!started() || std::find(uploaded_.begin(), uploaded_.end(), name) == uploaded_.end())
        return;
    // The server's volumes are cubic in the amplitude.
    const double amplitude = std::clamp(level, 0.0, 1.0);
    const auto volume = pa_volume_t(std::lround(PA_VOLUME_NORM * std::cbrt(amplitude)));
    pa_threaded_mainloop_lock(loop_);
    if (pa_context_get_state(context_) == PA_CONTEXT_READY) {
        if (pa_operation* op = pa_context_play_sample(context_, cache_name(name).c_str(), nullptr,
                                                      volume, nullptr, nullptr))
            pa_operation_unref(op);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void SoundEffects::stop() {
    if (loop_ == nullptr)
        return;
    if (context_ != nullptr) {
        pa_threaded_mainloop_lock(loop_);
        if (pa_context_get_state(context_) == PA_CONTEXT_READY) {
            // The cache outlives the connection: the sounds are taken out of it again.
            std::vector<pa_operation*> removals;
            for (const std::string& name : uploaded_) {
                if (pa_operation* op = pa_context_remove_sample(context_, cache_name(name).c_str(),
                                                                &operation_done, loop_))
                    removals.push_back(op);
            }
            for (pa_operation* op : removals) {
                while (pa_operation_get_state(op) == PA_OPERATION_RUNNING &&
                       pa_context_get_state(context_) == PA_CONTEXT_READY)
                    pa_threaded_mainloop_wait(loop_);
                pa_operation_unref(op);
            }
        }
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_threaded_mainloop_unlock(loop_);
    }
    pa_threaded_mainloop_stop(loop_);
    if (context_ != nullptr)
        pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
    context_ = nullptr;
    loop_ = nullptr;
    uploaded_.clear();
}

}  // namespace kolpin
