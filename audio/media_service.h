// MediaService: plays MIDI files by alias on FluidSynth, driven by media command strings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/media_options.h"
#include "audio/midi_numbers.h"
#include "platform/media_error.h"

namespace kolpin {

struct MediaEngine;
struct MediaPiece;

// Serves "open FILE alias NAME", "play NAME [from 0]", "stop NAME", "close NAME" and
// "status NAME mode", in any letter case. One synthesizer serves the whole program; it and the
// audio output start on the first open, so a game that plays no music costs nothing. A file with
// a rendering of its own (track_rendering.h) streams that instead, and the synthesizer is made
// only for a file without one. Called from one thread (the game's); the music plays on the
// output's thread.
class MediaService {
  public:
    // Real-time output to the sound server (pulseaudio, then alsa).
    explicit MediaService(std::string program_folder);
    MediaService(std::string program_folder, MediaOptions options);
    ~MediaService();
    MediaService(const MediaService&) = delete;
    MediaService& operator=(const MediaService&) = delete;

    // reply may be null when reply_length is 0. A reply is cut to reply_length - 1 characters
    // and ended by a zero character.
    int32_t command(const std::string& command, char* reply, int32_t reply_length);

    // Without audio output: synthesizes the next frames (stereo, at sample_rate()) and advances
    // the players by as much. Fills silence and returns false when there is nothing to render
    // (no synthesizer yet) or when the audio driver does the rendering.
    bool render(float* left, float* right, int frames);
    double sample_rate() const { return options_.sample_rate; }

    // Muted, nothing is synthesised: the audio output ends and the players stand where they
    // are, so a playing piece keeps reading "playing" and is never restarted. Unmuted, the
    // output comes back and the music goes on from there. Muted before the first open, the
    // service starts no synthesizer until it is unmuted.
    void set_muted(bool muted);
    bool muted() const { return muted_; }
    // While muted: gives back all the music holds (the audio output and its thread, the
    // players, the synthesizer and its soundfont's samples) and returns the freed memory to the
    // system. Each piece keeps its place; the unmute starts a synthesizer again and plays the
    // pieces on from there. Does nothing when not muted.
    void release_synthesizer();
    // Whether the music's engine runs: the output and what makes its samples (the synthesizer,
    // or the renderings alone).
    bool synthesizer_started() const { return engine_ != nullptr; }
    // Times an audio output was looked for. When none could be had, later opens fail at once
    // without looking again; an unmute looks again.
    int output_probes() const { return output_probes_; }
    // The preset each MIDI channel holds, as bank * 128 + program, or -1 for none: a channel
    // the open pieces play nothing on holds none, so its samples are not loaded.
    std::array<int, midi::channels> channel_presets() const;
    // Loudness in percent of the full gain: 25, 50, 75 or 100.
    void set_volume(int percent);
    int volume() const { return volume_percent_; }
    // A factor of the volume, 0 to 1, for fading the music out and in: the caller steps it,
    // and each rendering ramps smoothly to it (the gain is the square of the level).
    void set_fade(double level);
    double fade() const { return fade_; }
    // How long what has been rendered takes to reach the ears at most: the output's queue. A
    // fade has been heard whole this long after its last step.
    std::chrono::milliseconds output_queue() const;

  private:
    using Piece = MediaPiece;
    using Engine = MediaEngine;

    int32_t open(const std::vector<std::string>& words);
    int32_t play(const std::vector<std::string>& words);
    int32_t stop(const std::vector<std::string>& words);
    int32_t close(const std::vector<std::string>& words);
    int32_t status(const std::vector<std::string>& words, char* reply, int32_t reply_length);
    Piece* find(const std::string& alias);
    // The answer to an open of a file the service will not play: media_bad_file, and the
    // reason on standard error, once a file.
    int32_t refuse(const std::string& path, const std::string& reason);
    std::string locate(const std::string& file) const;
    // wait_for_output: an output that cannot be had at once fails the start. with_synth: the
    // synthesizer is made too (a piece that has no rendering needs it).
    bool start_engine(bool wait_for_output = true, bool with_synth = true);
    bool start_output(Engine& engine, bool wait);
    // Loads FluidSynth and the soundfont into the engine, when it has no synthesizer yet.
    bool make_synth(Engine& engine);
    // Gives the piece what plays it: its rendering when it has a good one, else a player (and
    // the synthesizer); a media error when neither can be had.
    int32_t attach(Piece& piece);
    int32_t attach_player(Piece& piece);
    // Opens the piece's rendering, if it has one made from its bytes; a damaged one is said once.
    bool open_rendering(Piece& piece);
    // Whether the piece has what plays it now (a player or an open rendering).
    static bool attached(const Piece& piece);
    double gain() const;
    bool is_playing(Piece& piece);
    // Starts the piece at its beginning, or at from_tick of it, on channels prepared as the piece
    // expects them (the player's seek replays every event but the notes up to from_tick).
    void start(Piece& piece, int from_tick = 0);
    // Starts a rendered piece at that frame of its rendering.
    void start_rendered(Piece& piece, int64_t from_frame = 0);
    // Every channel as a reset leaves it, except that each holds a preset only where the
    // piece sounds a note before choosing one.
    void prepare_channels(const Piece& piece);
    // Stops the piece and lets whatever it left sounding fade out.
    void silence(Piece& piece);

    std::string program_folder_;
    MediaOptions options_;
    std::unique_ptr<Engine> engine_;
    bool muted_ = false;
    // No audio output could be had: opens fail at once until the next unmute.
    bool output_failed_ = false;
    int output_probes_ = 0;
    int volume_percent_ = 100;
    double fade_ = 1.0;
    // Keyed by the alias in small letters.
    std::map<std::string, std::unique_ptr<Piece>> pieces_;
    // Closed pieces. The audio thread may be inside a player's callback at any moment, and
    // FluidSynth does not guard a player's deletion against that, so a closed player is kept,
    // silent, until the audio output has ended, and serves the next open of the same file.
    std::vector<std::unique_ptr<Piece>> closed_;
    // Files refused so far, each said once; and renderings found damaged, each said once.
    std::set<std::string> refused_;
    std::set<std::string> damaged_renderings_;
};

}  // namespace kolpin
