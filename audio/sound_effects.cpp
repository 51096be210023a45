// SoundEffects: uploads the sounds to the sound server's sample cache and plays them there.
#include "audio/sound_effects.h"

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <span>
#include <thread>

#include "audio/pulse_library.h"
#include "audio/sound_output_probe.h"
#include "platform/local_files.h"
#include "platform/notices.h"

namespace kolpin {

namespace {

uint32_t little32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t little16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// How long the end waits for the server to take our sounds out of its cache. A server that
// answers does so within milliseconds; a stalled one keeps them (a few hundred kilobytes)
// until it ends, rather than the player waiting for it.
constexpr auto removal_deadline = std::chrono::milliseconds(200);
constexpr auto removal_step = std::chrono::milliseconds(2);

// The playbacks kept to end at the program's end: more than two seconds of our sounds start.
constexpr size_t most_playing = 32;

// The longest effect played, in seconds: ours last a second at most. A longer one would sound
// on from the server's cache after the game has ended, for as long as it lasts.
constexpr uint32_t longest_effect_seconds = 2;
// The rates a sound may have, in frames a second (ours are 32 kHz).
constexpr uint32_t lowest_effect_rate = 8000;
constexpr uint32_t highest_effect_rate = 96000;
// The largest sound file read, in bytes: the longest effect at the highest rate, and its header.
constexpr size_t largest_sound_bytes =
    size_t(longest_effect_seconds) * highest_effect_rate * sizeof(int16_t) + 4096;

}  // namespace

// One sound on its way to the server's cache: its samples until the server took them, and
// the upload stream meanwhile.
struct SoundEffects::Upload {
    SoundEffects* owner = nullptr;
    std::string name;
    MonoSound sound;
    pa_stream* stream = nullptr;
};

SoundReading read_effect(const std::string& path, MonoSound& sound) {
    const std::optional<std::vector<char>> read = read_file(path, largest_sound_bytes);
    if (!read)
        return SoundReading::missing;
    // Never read whole: a file beyond the longest effect is refused from its size.
    if (read->size() > largest_sound_bytes)
        return SoundReading::too_long;
    if (!read_mono_wav(*read, sound))
        return SoundReading::not_a_sound;
    if (sound.rate < lowest_effect_rate || sound.rate > highest_effect_rate)
        return SoundReading::not_a_sound;
    if (sound.samples.size() > size_t(sound.rate) * longest_effect_seconds)
        return SoundReading::too_long;
    return SoundReading::read;
}

bool read_mono_wav(const std::string& path, MonoSound& sound) {
    return read_effect(path, sound) == SoundReading::read;
}

bool read_mono_wav(const std::vector<char>& file, MonoSound& sound) {
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(file.data()),
                                               file.size());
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
        return started_;
    tried_ = true;
    if (!sound_server_may_exist(sound_places_from_environment()))
        return false;
    for (const std::string& name : names_) {
        auto upload = std::make_unique<Upload>();
        upload->owner = this;
        upload->name = name;
        const std::string path = folder_ + "/" + name + ".wav";
        const SoundReading reading = read_effect(path, upload->sound);
        if (reading == SoundReading::read && !upload->sound.samples.empty()) {
            uploads_.push_back(std::move(upload));
        } else if (reading == SoundReading::too_long) {
            say_once(NoticeKind::effect_refused, path,
                     path + " is longer than " + std::to_string(longest_effect_seconds) +
                         " seconds and is not played");
        }
    }
    if (uploads_.empty() || !load_pulse_library())
        return false;
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr)
        return false;
    // The connection is made on the loop's own thread, like everything after it: a server
    // that does not answer keeps only that thread waiting, never the caller's.
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    if (api->defer_new(api, &SoundEffects::begin, this) == nullptr ||
        pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return false;
    }
    started_ = true;
    return true;
}

void SoundEffects::begin(pa_mainloop_api* api, pa_defer_event* event, void* self) {
    api->defer_free(event);
    auto* effects = static_cast<SoundEffects*>(self);
    if (effects->ending_)
        return;
    pa_context* context = pa_context_new(api, "Kolpin");
    if (context == nullptr)
        return;
    pa_context_set_state_callback(context, &SoundEffects::context_changed, effects);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_unref(context);
        return;
    }
    effects->context_ = context;
}

void SoundEffects::context_changed(pa_context* context, void* self) {
    if (pa_context_get_state(context) == PA_CONTEXT_READY)
        static_cast<SoundEffects*>(self)->upload_all();
}

void SoundEffects::upload_all() {
    for (const auto& upload : uploads_) {
        const pa_sample_spec format{PA_SAMPLE_S16LE, upload->sound.rate, 1};
        upload->stream =
            pa_stream_new(context_, cache_name(upload->name).c_str(), &format, nullptr);
        if (upload->stream == nullptr)
            continue;
        pa_stream_set_state_callback(upload->stream, &SoundEffects::stream_changed, upload.get());
        if (pa_stream_connect_upload(upload->stream,
                                     upload->sound.samples.size() * sizeof(int16_t)) < 0) {
            pa_stream_set_state_callback(upload->stream, nullptr, nullptr);
            pa_stream_unref(upload->stream);
            upload->stream = nullptr;
        }
    }
}

void SoundEffects::stream_changed(pa_stream* stream, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        const size_t bytes = upload->sound.samples.size() * sizeof(int16_t);
        // The library copies the samples; the stream ends once the server holds them all.
        if (pa_stream_write(stream, upload->sound.samples.data(), bytes, nullptr, 0,
                            PA_SEEK_RELATIVE) == 0 &&
            pa_stream_finish_upload(stream) == 0)
            return;
    } else if (state == PA_STREAM_TERMINATED) {
        upload->owner->uploaded_.push_back(upload->name);
        upload->sound.samples = {};
    } else if (state != PA_STREAM_FAILED) {
        return;
    }
    // Ended, one way or the other.
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_unref(stream);
    upload->stream = nullptr;
}

void SoundEffects::started(pa_context*, uint32_t index, void* self) {
    if (index == PA_INVALID_INDEX)
        return;
    // Only the latest can still sound: no effect lasts longer than two seconds.
    std::vector<uint32_t>& playing = static_cast<SoundEffects*>(self)->playing_;
    if (playing.size() == most_playing)
        playing.erase(playing.begin());
    playing.push_back(index);
}

std::vector<std::string> SoundEffects::uploaded() const {
    if (loop_ == nullptr)
        return {};
    pa_threaded_mainloop_lock(loop_);
    std::vector<std::string> names = uploaded_;
    pa_threaded_mainloop_unlock(loop_);
    return names;
}

void SoundEffects::play(const std::string& name, double level) {
    if (loop_ == nullptr)
        return;
    // The server's volumes are cubic in the amplitude.
    const double amplitude = std::clamp(level, 0.0, 1.0);
    const auto volume = pa_volume_t(std::lround(PA_VOLUME_NORM * std::cbrt(amplitude)));
    // The library's thread holds the lock only while it calls back, never while it waits for
    // the server; and the request is only queued here.
    pa_threaded_mainloop_lock(loop_);
    if (context_ != nullptr && pa_context_get_state(context_) == PA_CONTEXT_READY &&
        std::find(uploaded_.begin(), uploaded_.end(), name) != uploaded_.end()) {
        if (pa_operation* op =
                pa_context_play_sample_with_proplist(context_, cache_name(name).c_str(), nullptr,
                                                     volume, nullptr, &SoundEffects::started, this))
            pa_operation_unref(op);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void SoundEffects::stop() {
    if (loop_ == nullptr)
        return;
    pa_threaded_mainloop_lock(loop_);
    // A connection not begun by now is not begun at all.
    ending_ = true;
    if (context_ != nullptr && pa_context_get_state(context_) == PA_CONTEXT_READY) {
        // The cache and the server's playbacks outlive the connection: the sounds still
        // playing are ended and taken out of the cache, as far as the server answers by the
        // deadline.
        std::vector<pa_operation*> removals;
        for (const uint32_t index : playing_) {
            if (pa_operation* op = pa_context_kill_sink_input(context_, index, nullptr, nullptr))
                removals.push_back(op);
        }
        for (const std::string& name : uploaded_) {
            if (pa_operation* op =
                    pa_context_remove_sample(context_, cache_name(name).c_str(), nullptr, nullptr))
                removals.push_back(op);
        }
        const auto deadline = std::chrono::steady_clock::now() + removal_deadline;
        auto running = [&] {
            return pa_context_get_state(context_) == PA_CONTEXT_READY &&
                   std::any_of(removals.begin(), removals.end(), [](pa_operation* op) {
                       return pa_operation_get_state(op) == PA_OPERATION_RUNNING;
                   });
        };
        while (running() && std::chrono::steady_clock::now() < deadline) {
            pa_threaded_mainloop_unlock(loop_);
            std::this_thread::sleep_for(removal_step);
            pa_threaded_mainloop_lock(loop_);
        }
        for (pa_operation* op : removals) pa_operation_unref(op);
    }
    for (const auto& upload : uploads_) {
        if (upload->stream != nullptr) {
            pa_stream_set_state_callback(upload->stream, nullptr, nullptr);
            pa_stream_unref(upload->stream);
            upload->stream = nullptr;
        }
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    if (context_ != nullptr)
        pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
    context_ = nullptr;
    loop_ = nullptr;
    uploaded_.clear();
    playing_.clear();
}

}  // namespace kolpin
