// SoundEffects: the game's short sounds, kept in the sound server's sample cache and played
// from there, so a sound starts within a few milliseconds and costs the game nothing meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;

namespace kolpin {

// A WAV file of 16-bit mono samples, as tools/make_sounds writes them.
struct MonoSound {
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};
// False for a missing file or any other format.
bool read_mono_wav(const std::string& path, MonoSound& sound);

class SoundEffects {
  public:
    // folder holds NAME.wav for each name.
    SoundEffects(std::string folder, std::vector<std::string> names);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Connects to the sound server and uploads the sounds; once only, later calls give the
    // first answer. False without a sound server (or its library), or when no sound could be
    // read: the game then plays without effects.
    bool start();
    bool started() const { return context_ != nullptr; }
    // Starts the named sound at a level from 0 to 1 of its own; returns at once. Nothing
    // happens before start() succeeded, or for a name that was not uploaded.
    void play(const std::string& name, double level);
    // The names the sounds have in the server's cache.
    const std::vector<std::string>& uploaded() const { return uploaded_; }

  private:
    bool connect();
    bool upload(const std::string& name, const MonoSound& sound);
    std::string cache_name(const std::string& name) const;
    void stop();

    std::string folder_;
    std::vector<std::string> names_;
    bool tried_ = false;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::vector<std::string> uploaded_;
};

}  // namespace kolpin
