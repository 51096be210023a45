// TrackRendering: a rendering found, checked against its MIDI file and decoded through
// libvorbisfile, opened at run time (vorbis_library.cpp).
#include "audio/track_rendering.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>

#include "audio/vorbis_library.h"
#include "platform/local_files.h"

namespace kolpin {

namespace {

// These four let libvorbisfile work on a FILE through a plain pointer. The parameters are in the
// order of fread, and the result counts items, not bytes.
size_t read_file(void* buffer, size_t size, size_t count, void* file) {
    return std::fread(buffer, size, count, static_cast<FILE*>(file));
}
int seek_file(void* file, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<FILE*>(file), off_t(offset), whence);
}
// Called by ov_clear(), so an opened decoder owns its file and nobody else may close it.
int close_file(void* file) {
    return std::fclose(static_cast<FILE*>(file));
}
long tell_file(void* file) {
    return long(ftello(static_cast<FILE*>(file)));
}

// The comments "TAG=value" of the stream, by tag.
std::map<std::string, std::string> comments_of(const vorbis_comment* comment) {
    std::map<std::string, std::string> found;
    if (comment == nullptr)
        return found;
    for (int i = 0; i < comment->comments; ++i) {
        // The lengths come from the stream, so the text need not end in a zero. It is split at the
        // first equals sign only, since the settings' value has more of them ("rate=44100
        // interpolation=..."). Of a repeated tag the first value stays.
        const std::string text(comment->user_comments[i], size_t(comment->comment_lengths[i]));
        const size_t equals = text.find('=');
        if (equals != std::string::npos)
            found.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return found;
}

// At most 18 digits, the largest being 999999999999999999, fit an int64_t, so stoll cannot throw.
// A missing tag arrives as an empty text and is refused, as is a sign.
bool parse_frames(const std::string& text, int64_t& value) {
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return true;
}

}  // namespace

// 64-bit FNV-1a. The encoder and open() both use it, so any change here turns down every rendering
// made before.
uint64_t fnv1a64(const char* data, size_t size) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < size; ++i) {
        // Without the cast a byte from 0x80 up could be sign-extended, and the hash would differ
        // between platforms.
        hash ^= uint64_t(static_cast<unsigned char>(data[i]));
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Compared as a whole with the text stored in a rendering, so a change of wording or order makes
// the existing ones count as made from another source. The soundfont is added outside the fixed
// buffer and is not cut, however long.
std::string RenderingSettings::text() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "rate=%.0f interpolation=%d polyphony=%d reverb=%d soundfont=", sample_rate,
                  interpolation, polyphony, reverb ? 1 : 0);
    return line + soundfont;
}

std::string rendering_path(const std::string& midi_path) {
    const size_t dot = midi_path.rfind('.');
    const size_t slash = midi_path.rfind('/');
    // A dot before the last slash belongs to a folder: "my.music/song" becomes
    // "my.music/song.ogg", while "music/song.mid" becomes "music/song.ogg".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return midi_path + ".ogg";
    return midi_path.substr(0, dot) + ".ogg";
}

struct TrackRendering::Decoder {
    // Declared first, let go last: the decoder's code is the library's.
    std::shared_ptr<void> library;
    OggVorbis_File file{};
    // Set only once libvorbisfile has taken the file; before that there is nothing for ov_clear()
    // to release.
    bool open = false;

    ~Decoder() {
        if (open)
            ov_clear(&file);
    }
};

// why_not is set ahead of each stage, so that a plain return in it already carries the right
// reason. A step added here must fit the reason in force at its place.
std::unique_ptr<TrackRendering> TrackRendering::open(const std::string& path, const char* midi,
                                                     size_t midi_size,
                                                     const RenderingSettings& settings,
                                                     Opening& why_not) {
    why_not = Opening::absent;
    if (!is_regular_file(path))
        return nullptr;
    auto decoder = std::make_unique<Decoder>();
    // Held before the first call into libvorbisfile, as its functions are there only while the
    // library is loaded.
    decoder->library = hold_vorbis_library();
    if (!decoder->library) {
        why_not = Opening::no_decoder;
        return nullptr;
    }
    why_not = Opening::damaged;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    const ov_callbacks callbacks{&read_file, &seek_file, &close_file, &tell_file};
    // When opening fails the file is still ours and is closed here. After success ov_clear()
    // closes it, on every later return too.
    if (ov_open_callbacks(file, &decoder->file, nullptr, 0, callbacks) != 0) {
        std::fclose(file);
        return nullptr;
    }
    decoder->open = true;
    const vorbis_info* info = ov_info(&decoder->file, -1);
    // read() copies exactly two channels.
    if (info == nullptr || info->channels != 2)
        return nullptr;
    auto comments = comments_of(ov_comment(&decoder->file, -1));
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, fnv1a64(midi, midi_size));
    RenderingSettings wanted = settings;
    // A missing tag reads as an empty text and so never matches. The stream's own rate is checked
    // besides the one in the settings, which is rounded to a whole number there.
    if (comments[midi_hash_tag] != hash || comments[settings_tag] != wanted.text() ||
        double(info->rate) != settings.sample_rate) {
        why_not = Opening::other_source;
        return nullptr;
    }
    std::unique_ptr<TrackRendering> rendering(new TrackRendering());
    // The stream's real length must equal the one noted by the encoder, so a file cut short counts
    // as damaged. The end may equal the total when there is no tail.
    if (!parse_frames(comments[end_frame_tag], rendering->end_frame_) ||
        !parse_frames(comments[frames_tag], rendering->total_frames_) ||
        rendering->end_frame_ > rendering->total_frames_ ||
        ov_pcm_total(&decoder->file, -1) != rendering->total_frames_)
        return nullptr;
    rendering->decoder_ = std::move(decoder);
    why_not = Opening::opened;
    return rendering;
}

// Defined here because Decoder is a complete type only in this file.
TrackRendering::~TrackRendering() = default;

// One call to the decoder may give fewer frames than asked, so it is repeated: 1000 frames may
// come as 576 and 424. A result below frames means the end or a fault, and the rest of both
// buffers is left as it was.
int TrackRendering::read(float* left, float* right, int frames) {
    int done = 0;
    // A damaged page is a hole, skipped; any other fault ends what can be read.
    for (int holes = 0; done < frames && holes < 8;) {
        float** channels = nullptr;
        int stream = 0;
        // channels then points into the decoder's memory, which the next call may reuse, so the
        // samples are copied at once.
        const long got = ov_read_float(&decoder_->file, &channels, frames - done, &stream);
        if (got == OV_HOLE) {
            // The limit of eight holes is for one call and keeps a badly damaged file from holding
            // the caller here.
            ++holes;
            continue;
        }
        if (got <= 0)
            break;
        std::memcpy(left + done, channels[0], size_t(got) * sizeof(float));
        std::memcpy(right + done, channels[1], size_t(got) * sizeof(float));
        done += int(got);
    }
    return done;
}

// Exact to the frame: the next read() starts at it. False for a position outside the stream.
bool TrackRendering::seek(int64_t frame) {
    return ov_pcm_seek(&decoder_->file, frame) == 0;
}

}  // namespace kolpin
