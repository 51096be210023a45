// Stereo WAV files of 32-bit float samples, written and read back in little-endian order.
#include "audio/wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace kolpin {

namespace {

// Builds a whole WAV image in a string and writes it in one go; reading loads the whole file and
// walks its chunks until a data chunk follows a valid format chunk. put and get mirror each other,
// low byte first, so the host's byte order does not matter. Samples travel as raw 32-bit patterns,
// so none is rounded.
void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

uint32_t get(const std::string& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return value;
}

constexpr uint16_t format_float = 3;

}  // namespace

bool write_wav(const std::string& path, const StereoSound& sound) {
    // The left channel sets the frame count, so right must hold at least as many samples.
    const uint32_t frames = uint32_t(sound.left.size());
    const uint32_t data_bytes = frames * 8;
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples; one frame gives 44.
    put(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, format_float, 2);
    put(out, 2, 2);
    put(out, uint32_t(sound.rate), 4);
    put(out, uint32_t(sound.rate) * 8, 4);
    put(out, 8, 2);   // bytes a frame
    put(out, 32, 2);  // bits a sample
    out += "data";
    put(out, data_bytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        for (float v : {sound.left[i], sound.right[i]}) {
            uint32_t bits;
            std::memcpy(&bits, &v, 4);
            put(out, bits, 4);
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

bool read_wav(const std::string& path, StereoSound& sound) {
    std::ifstream file(path, std::ios::binary);
    std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        return false;
    bool have_format = false;
    for (size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        const size_t size = get(in, at + 4, 4);
        const size_t body = at + 8;
        // get checks no bounds, so a chunk claiming more than the file holds is refused before its
        // body is read.
        if (body + size > in.size())
            return false;
        if (id == "fmt ") {
            if (size < 16 || get(in, body, 2) != format_float || get(in, body + 2, 2) != 2 ||
                get(in, body + 14, 2) != 32)
                return false;
            // Stored at once, so a later failure still leaves the new rate in sound.
            sound.rate = get(in, body + 4, 4);
            have_format = true;
        } else if (id == "data" && have_format) {
            // A trailing partial frame is dropped: 20 bytes give 2 frames.
            const size_t frames = size / 8;
            sound.left.resize(frames);
            sound.right.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                uint32_t l = get(in, body + 8 * i, 4), r = get(in, body + 8 * i + 4, 4);
                std::memcpy(&sound.left[i], &l, 4);
                std::memcpy(&sound.right[i], &r, 4);
            }
            return true;
        }
        // Chunks are padded to even length: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace kolpin
