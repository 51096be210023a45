// Standard MIDI Files written byte by byte, for tests that need a tempo, a density or a damage
// no tune of ours has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kolpin::test {

using Bytes = std::vector<char>;

inline Bytes vlq(uint32_t value) {
    Bytes out{char(value & 0x7f)};
    while (value >>= 7) out.insert(out.begin(), char(0x80 | (value & 0x7f)));
    return out;
}

// The events of one track: delta ticks and the bytes of each event.
struct Track {
    Bytes bytes;

    Track& event(uint32_t delta, std::initializer_list<int> message) {
        const Bytes d = vlq(delta);
        bytes.insert(bytes.end(), d.begin(), d.end());
        for (int b : message) bytes.push_back(char(b));
        return *this;
    }
    Track& tempo(uint32_t delta, uint32_t us_per_quarter) {
        return event(delta, {0xff, 0x51, 0x03, int(us_per_quarter >> 16 & 0xff),
                             int(us_per_quarter >> 8 & 0xff), int(us_per_quarter & 0xff)});
    }
    Track& note(uint32_t delta, int channel = 0, int key = 60, int velocity = 100) {
        return event(delta, {0x90 | channel, key, velocity});
    }
    Track& end(uint32_t delta = 0) { return event(delta, {0xff, 0x2f, 0x00}); }
};

inline void append_be(Bytes& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(char(value >> (8 * i) & 0xff));
}

// A file of format 1 with the given time division (ticks per quarter note, or an SMPTE word).
inline Bytes midi_file(const std::vector<Track>& tracks, uint16_t division = 480) {
    Bytes out{'M', 'T', 'h', 'd'};
    append_be(out, 6, 4);
    append_be(out, 1, 2);
    append_be(out, uint32_t(tracks.size()), 2);
    append_be(out, division, 2);
    for (const Track& t : tracks) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        append_be(out, uint32_t(t.bytes.size()), 4);
        out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    }
    return out;
}

// count notes on channel 0, gap ticks apart, at the given tempo.
inline Track notes(int count, uint32_t gap, uint32_t tempo = 500000) {
    Track t;
    t.tempo(0, tempo);
    for (int i = 0; i < count; ++i) t.note(i == 0 ? 0 : gap, 0, 40 + i % 40, i % 2 ? 0 : 100);
    return t.end();
}

}  // namespace kolpin::test
