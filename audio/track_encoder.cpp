// kolpin_track_encoder: renders one of our MIDI files through the media service, as a player
// hears it, and keeps the samples as Ogg Vorbis, for the game to stream instead of synthesising.
//   kolpin_track_encoder [--soundfont FILE] [--quality Q] IN.mid OUT.ogg
// The stream's serial number comes from the MIDI bytes, so the same sources give the same file.
#include <vorbis/vorbisenc.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/media_service.h"
#include "audio/track_rendering.h"

namespace {

// After the MIDI player has ended, the release of the last notes and the reverb go on: kept up
// to this long, or until a block is this quiet.
constexpr double longest_tail_seconds = 4.0;
// An amplitude of 1e-5 is 100 dB below one of 1.0. The peak of both channels in a block is held
// against it.
constexpr double quiet_tail = 1e-5;

// A refused command gives an empty text, which is not "playing", so render() then leaves its loop
// just as it does at the end of the piece. The buffer holds 24 characters and the closing zero.
std::string status_of(kolpin::MediaService& service) {
    char reply[25];
    if (service.command("status piece mode", reply, sizeof reply) != 0)
        return "";
    return reply;
}

// left and right have the same length, one sample a frame. end_frame is never beyond that length;
// the frames from it onwards are the tail.
struct Rendered {
    std::vector<float> left, right;
    int64_t end_frame = 0;
};

// Pulls the sound out of the service block by block, as fast as it is made, and asks for the
// player's state between blocks. False only when the piece cannot be opened or started.
bool render(const std::string& midi, const kolpin::MediaOptions& options, Rendered& out) {
    kolpin::MediaService service("", options);
    if (service.command("open \"" + midi + "\" alias piece", nullptr, 0) != 0 ||
        service.command("play piece from 0", nullptr, 0) != 0)
        return false;
    // The state is looked at once a block, so this is also how finely the end is known: end_frame
    // is a multiple of 64, within about 1.5 ms at 44100 frames a second.
    const int block = 64;
    std::vector<float> left(block), right(block);
    // Ten minutes of sound, so that a piece which never stops playing still ends the loop.
    // Reaching it is no failure: the tail follows and the result is kept.
    const auto limit = int64_t(options.sample_rate * 600);
    while (status_of(service) == "playing" && int64_t(out.left.size()) < limit) {
        service.render(left.data(), right.data(), block);
        out.left.insert(out.left.end(), left.begin(), left.end());
        out.right.insert(out.right.end(), right.begin(), right.end());
    }
    // Taken before the tail is added, since afterwards the length no longer tells where the
    // playing ended.
    out.end_frame = int64_t(out.left.size());
    // tail counts frames, not blocks: at 44100 frames a second the limit is 176400, reached after
    // 2757 blocks.
    for (int64_t tail = 0; tail < int64_t(options.sample_rate * longest_tail_seconds);
         tail += block) {
        service.render(left.data(), right.data(), block);
        double loudest = 0;
        for (int i = 0; i < block; ++i)
            loudest = std::max({loudest, double(std::fabs(left[i])), double(std::fabs(right[i]))});
        // The quiet block itself is dropped. If the first one is quiet already, there is no tail
        // and end_frame equals the whole length.
        if (loudest < quiet_tail)
            break;
        out.left.insert(out.left.end(), left.begin(), left.end());
        out.right.insert(out.right.end(), right.begin(), right.end());
    }
    return true;
}

// Remembers the first failed write and writes nothing after it, so the caller can write every page
// unchecked and ask ok() once at the end. The file stays the caller's to close.
class PageWriter {
  public:
    explicit PageWriter(FILE* file) : file_(file) {}
    void write(const ogg_page& page) {
        ok_ = ok_ && std::fwrite(page.header, 1, size_t(page.header_len), file_) ==
                         size_t(page.header_len);
        ok_ =
            ok_ && std::fwrite(page.body, 1, size_t(page.body_len), file_) == size_t(page.body_len);
    }
    bool ok() const { return ok_; }

  private:
    FILE* file_;
    bool ok_ = true;
};

// Turns the samples into packets and the packets into Ogg pages. The tags become the stream's
// comments, which TrackRendering::open() reads back. On false a partial file may be left at path;
// main() removes it.
bool encode(const Rendered& sound, const std::vector<std::pair<std::string, std::string>>& tags,
            double rate, float quality, bool coupling, long serial, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    PageWriter writer(file);
    vorbis_info info;
    vorbis_info_init(&info);
    int couple = coupling ? 1 : 0;
    // The order matters: the first call picks a mode for two channels, the control call changes
    // it, and the last one fixes it. Coupling can no longer be set after that.
    if (vorbis_encode_setup_vbr(&info, 2, long(rate), quality) != 0 ||
        vorbis_encode_ctl(&info, OV_ECTL_COUPLING_SET, &couple) != 0 ||
        vorbis_encode_setup_init(&info) != 0) {
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const auto& [tag, value] : tags)
        vorbis_comment_add_tag(&comment, tag.c_str(), value.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, int(serial));
    ogg_packet header, header_comment, header_code;
    // A Vorbis stream begins with these three packets in this order; without them no decoder can
    // read the audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // The flush forces the headers out even though their page is not full, so that the first audio
    // packet begins on a page of its own, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writer.write(page);

    const size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // 9000 frames go in as 4096, 4096 and 808; the next round finds 0 left, which tells the
        // encoder that the input has ended and lets it mark the last packet.
        const size_t count = std::min(chunk, sound.left.size() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // The buffer is the encoder's own memory. The call after the copy says how many of its
            // frames were filled.
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            std::memcpy(buffer[0], sound.left.data() + done, count * sizeof(float));
            std::memcpy(buffer[1], sound.right.data() + done, count * sizeof(float));
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        }
        // Blocks overlap and vary in size, so a chunk may give none or several. All that are ready
        // are taken before more samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, because the bitrate stage below hands them out.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                // Gives a page only once enough packets have gathered or the stream has ended;
                // until then they wait in the stream.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writer.write(page);
                    if (ogg_page_eos(&page) != 0)
                        ended = true;
                }
            }
        }
        // Nothing may be fed after the empty chunk, so the loop ends here even if no page carried
        // the end mark.
        if (count == 0)
            ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) writer.write(page);
    // The block and the analysis state refer to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing writes out what is still buffered, so a full disk may show only here. It is done
    // before ok() is looked at, so the file is closed in either case.
    const bool closed = std::fclose(file) == 0;
    return writer.ok() && closed;
}

// Gives the exit code for wrong arguments, 2; work that fails ends with 1.
int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--soundfont FILE] [--quality Q] IN.mid OUT.ogg\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    kolpin::MediaOptions options;
    options.audio_output = false;
    options.renderings = false;
    // The command line takes tenths of the encoder's scale: "--quality 5" becomes 0.5.
    float quality = 0.0f;
    bool coupling = true;
    std::vector<std::string> files;
    // An option without a value after it, or an unknown one, counts as a file name and so usually
    // ends in the usage text.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--soundfont") == 0 && i + 1 < argc)
            options.soundfont = argv[++i];
        else if (std::strcmp(argv[i], "--coupling") == 0 && i + 1 < argc)
            coupling = std::atoi(argv[++i]) != 0;
        else if (std::strcmp(argv[i], "--quality") == 0 && i + 1 < argc)
            quality = float(std::atof(argv[++i]) / 10.0);
        else
            files.push_back(argv[i]);
    }
    if (files.size() != 2)
        return usage(argv[0]);
    // These bytes serve the hash and the check for an unreadable or empty file; render() has the
    // service open the file by its path.
    std::ifstream in(files[0], std::ios::binary);
    const std::vector<char> midi((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    if (midi.empty()) {
        std::fprintf(stderr, "%s: cannot read\n", files[0].c_str());
        return 1;
    }
    Rendered sound;
    if (!render(files[0], options, sound)) {
        std::fprintf(stderr, "%s: cannot render (no soundfont or FluidSynth?)\n", files[0].c_str());
        return 1;
    }
    const uint64_t hash = kolpin::fnv1a64(midi.data(), midi.size());
    char hash_text[17];
    std::snprintf(hash_text, sizeof hash_text, "%016" PRIx64, hash);
    // The hash and settings must match, character for character, what TrackRendering::open() works
    // out for itself, or the rendering is turned down. The two frame counts are plain decimal
    // digits, as parse_frames() wants them.
    const std::vector<std::pair<std::string, std::string>> tags = {
        {kolpin::midi_hash_tag, hash_text},
        {kolpin::settings_tag, kolpin::rendering_settings(options).text()},
        {kolpin::end_frame_tag, std::to_string(sound.end_frame)},
        {kolpin::frames_tag, std::to_string(sound.left.size())},
    };
    // The mask keeps the low 31 bits, so the serial fits an int and is not negative: a hash ending
    // in 84222325 gives 0x04222325.
    if (!encode(sound, tags, options.sample_rate, quality, coupling, long(hash & 0x7fffffff),
                files[1])) {
        std::remove(files[1].c_str());
        std::fprintf(stderr, "%s: cannot write\n", files[1].c_str());
        return 1;
    }
    std::printf("%s: %.2f s to the end, %.2f s with the tail\n", files[1].c_str(),
                double(sound.end_frame) / options.sample_rate,
                double(sound.left.size()) / options.sample_rate);
    return 0;
}
