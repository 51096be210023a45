// SoundEffects: the game's short sounds, kept in the sound server's sample cache and played
// from there, so a sound starts within a few milliseconds and costs the game nothing meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_mainloop_api;
struct pa_defer_event;

namespace kolpin {

// A WAV file of 16-bit mono samples, as tools/make_sounds writes them.
struct MonoSound {
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};
// False for a missing file, any other format, or a sound the effects do not play (see
// read_effect).
bool read_mono_wav(const std::string& path, MonoSound& sound);
// The same from the file's bytes, whatever its length.
bool read_mono_wav(const std::vector<char>& file, MonoSound& sound);

enum class SoundReading { read, missing, not_a_sound, too_long };
// Reads an effect: a file beyond 2 seconds (or a rate outside 8 to 96 kHz) is refused, and a
// file far beyond that is not read whole.
SoundReading read_effect(const std::string& path, MonoSound& sound);

class SoundEffects {
  public:
    // folder holds NAME.wav for each name.
    SoundEffects(std::string folder, std::vector<std::string> names);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Reads the sounds and sets off the connection to the sound server and their upload, on
    // the client library's own thread: it returns at once, even when the server does not
    // answer. Once only; later calls give the first answer. False without a sound server (or
    // its library), or when no sound could be read: the game then plays without effects.
    bool start();
    // Starts the named sound at a level from 0 to 1 of its own; returns at once. Nothing
    // happens before its upload has ended, or for a name that was not uploaded.
    void play(const std::string& name, double level);
    // The names of the sounds the server holds by now.
    std::vector<std::string> uploaded() const;

  private:
    struct Upload;
    static void begin(pa_mainloop_api* api, pa_defer_event* event, void* self);
    static void context_changed(pa_context* context, void* self);
    static void stream_changed(pa_stream* stream, void* upload);
    static void started(pa_context* context, uint32_t index, void* self);
    void upload_all();
    std::string cache_name(const std::string& name) const;
    void stop();

    std::string folder_;
    std::vector<std::string> names_;
    bool tried_ = false;
    bool started_ = false;
    pa_threaded_mainloop* loop_ = nullptr;
    // From here on, everything is used under the loop's lock (the library's thread holds it
    // while it calls back).
    bool ending_ = false;
    pa_context* context_ = nullptr;
    std::vector<std::unique_ptr<Upload>> uploads_;
    std::vector<std::string> uploaded_;
    // The server's playbacks of the latest sounds, ended at the program's end: a sound the
    // server plays on its own would go on after the game.
    std::vector<uint32_t> playing_;
};

}  // namespace kolpin
