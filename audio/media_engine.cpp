// The media service's engine: the outputs the music plays to, and the settings a rendering is
// made with.
#include "audio/media_engine.h"

#include <fluidsynth.h>

#include "audio/fluid_library.h"
#include "audio/pulse_stream.h"

namespace kolpin {

namespace {

// One of FluidSynth's audio drivers, each stream on a thread of the driver's. The device keeps
// settings of its own: a stream may outlive the synthesizer's when its sound server holds it.
// FluidSynth is loaded at the first open, so that rendered tracks played through the sound
// server's stream never load it.
class FluidOutputDevice : public OutputDevice {
  public:
    FluidOutputDevice(const MediaOptions& options, const std::string& driver)
        : options_(options), driver_(driver) {}
    ~FluidOutputDevice() override {
        if (settings_ != nullptr)
            delete_fluid_settings(settings_);
    }

    void* open(Callback callback, void* data) override {
        if (settings_ == nullptr && !tried_) {
            tried_ = true;
            library_ = hold_fluid_library();
            settings_ = library_ ? new_fluid_settings() : nullptr;
            if (settings_ != nullptr) {
                fluid_settings_setnum(settings_, "synth.sample-rate", options_.sample_rate);
                // Long periods mean few wake-ups of the audio thread; latency hardly matters
                // for music.
                fluid_settings_setint(settings_, "audio.period-size", options_.period_size);
                fluid_settings_setint(settings_, "audio.periods", 2);
                fluid_settings_setstr(settings_, "audio.driver", driver_.c_str());
            }
        }
        return settings_ == nullptr ? nullptr : new_fluid_audio_driver2(settings_, callback, data);
    }
    void close(void* stream) override {
        delete_fluid_audio_driver(static_cast<fluid_audio_driver_t*>(stream));
    }

  private:
    // The driver's code is FluidSynth's: the library stays while the device may run it, on
    // the output's thread after the engine has gone.
    std::shared_ptr<void> library_;
    MediaOptions options_;
    std::string driver_;
    bool tried_ = false;
    fluid_settings_t* settings_ = nullptr;
};

// The outputs of MediaOptions::audio_drivers, tried in their order at every open. The sound
// server's is our own stream (pulse_stream.*): FluidSynth's driver for it writes through
// libpulse-simple, whose blocking writes in small pieces woke two threads 47 and 71 times a
// second (and the server's two 77 and 54 times) where ours wakes one 8 times.
class DriverListDevice : public OutputDevice {
  public:
    explicit DriverListDevice(const MediaOptions& options) {
        for (const std::string& driver : options.audio_drivers) {
            std::unique_ptr<OutputDevice> device;
            if (driver == "pulseaudio") {
                PulseStreamShape shape;
                shape.rate = options.sample_rate;
                shape.request_frames = options.stream_request;
                shape.queue_frames = options.stream_queue;
                device = make_pulse_stream_device(shape);
            } else {
                device = std::make_unique<FluidOutputDevice>(options, driver);
            }
            if (device)
                devices_.push_back(std::move(device));
        }
    }

    void* open(Callback callback, void* data) override {
        for (const auto& device : devices_) {
            if (void* stream = device->open(callback, data))
                return new Opened{device.get(), stream};
        }
        return nullptr;
    }
    void close(void* stream) override {
        auto* opened = static_cast<Opened*>(stream);
        opened->device->close(opened->stream);
        delete opened;
    }

  private:
    struct Opened {
        OutputDevice* device;
        void* stream;
    };
    std::vector<std::unique_ptr<OutputDevice>> devices_;
};

}  // namespace

std::unique_ptr<OutputDevice> music_output_device(const MediaOptions& options) {
    return std::make_unique<DriverListDevice>(options);
}

const std::vector<std::string>& preferred_soundfonts() {
    static const std::vector<std::string> paths = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
    };
    return paths;
}

RenderingSettings rendering_settings(const MediaOptions& options) {
    RenderingSettings settings;
    settings.sample_rate = options.sample_rate;
    settings.interpolation = options.interpolation;
    settings.polyphony = options.polyphony;
    settings.reverb = options.reverb;
    // Without a soundfont named, the rendering stands for the preferred one, installed or not.
    const std::string& soundfont =
        options.soundfont.empty() ? preferred_soundfonts().front() : options.soundfont;
    settings.soundfont = soundfont.substr(soundfont.rfind('/') + 1);
    return settings;
}

}  // namespace kolpin
