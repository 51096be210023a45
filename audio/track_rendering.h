// A track's rendering: the samples the synthesizer makes of a MIDI file, made once at build time
// and kept as Ogg Vorbis beside the file, so that the game streams them instead of synthesising.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kolpin {

// FNV-1a, 64 bits: the rendering names the bytes of the MIDI file it was made from. Not a
// guard against a forger, only against a changed file (a player's own track under our name).
uint64_t fnv1a64(const char* data, size_t size);

// What a rendering was made with: the same as the service's settings, or the file is not used.
struct RenderingSettings {
    double sample_rate = 0;
    int interpolation = 0;
    int polyphony = 0;
    bool reverb = false;
    std::string soundfont;  // the soundfont's file name, without its folder

    // One line, as kept in the rendering.
    std::string text() const;
};

// The Vorbis comments a rendering holds.
inline constexpr const char* midi_hash_tag = "KOLPIN_MIDI_FNV1A64";
inline constexpr const char* settings_tag = "KOLPIN_SETTINGS";
// The frame at which the MIDI player ended; what follows is the last notes' release and reverb.
inline constexpr const char* end_frame_tag = "KOLPIN_END_FRAME";
// The frames of the whole file: a file cut short is told by this.
inline constexpr const char* frames_tag = "KOLPIN_FRAMES";

// The file a MIDI file's rendering would be: the same name with .ogg for .mid.
std::string rendering_path(const std::string& midi_path);

// A rendering opened for decoding. Opened only when the file is whole and belongs to those MIDI
// bytes and those settings; then it decodes stereo frames from any position.
class TrackRendering {
  public:
    enum class Opening { opened, absent, no_decoder, damaged, other_source };

    // Opens path for the MIDI bytes given; why_not tells what stood in the way.
    static std::unique_ptr<TrackRendering> open(const std::string& path, const char* midi,
                                                size_t midi_size, const RenderingSettings& settings,
                                                Opening& why_not);
    ~TrackRendering();
    TrackRendering(const TrackRendering&) = delete;
    TrackRendering& operator=(const TrackRendering&) = delete;

    int64_t end_frame() const { return end_frame_; }
    int64_t total_frames() const { return total_frames_; }
    // Decodes up to frames frames into left and right; fewer at the end of the file or on a
    // damaged page (the rest is left as it was). Returns the frames written.
    int read(float* left, float* right, int frames);
    bool seek(int64_t frame);

  private:
    struct Decoder;
    TrackRendering() = default;

    std::unique_ptr<Decoder> decoder_;
    int64_t end_frame_ = 0;
    int64_t total_frames_ = 0;
};

}  // namespace kolpin
