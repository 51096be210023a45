// A scan of a Standard MIDI File's channel messages: the first note and the first program change
// of each channel, in the order the player sends them (by tick, then track, then place).
#include "audio/midi_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "audio/midi_numbers.h"

namespace kolpin {

namespace {

using Place = std::tuple<uint64_t, size_t, size_t>;  // tick, track, event
constexpr Place never{UINT64_MAX, 0, 0};

struct Reader {
    const std::vector<char>& data;
    size_t at;
    size_t end;

    bool more() const { return at < end; }
    int byte() { return at < end ? uint8_t(data[at++]) : -1; }
    uint32_t be(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = (value << 8) | uint32_t(std::max(byte(), 0));
        return value;
    }
    // A variable-length quantity: seven bits a byte, the high bit set on all but the last.
    bool vlq(uint64_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = byte();
            if (b < 0)
                return false;
            value = (value << 7) | uint64_t(b & midi::data_bits);
            if ((b & midi::status_bit) == 0)
                return true;
        }
        return false;
    }
};

}  // namespace

ChannelUses scan_channels(const std::vector<char>& data) {
    std::array<Place, midi::channels> first_note, first_program;
    first_note.fill(never);
    first_program.fill(never);

    if (data.size() < 14 || std::memcmp(data.data(), "MThd", 4) != 0)
        return {};
    Reader header{data, 4, data.size()};
    size_t chunk = 8 + header.be(4);
    for (size_t track = 0; chunk + 8 <= data.size(); ++track) {
        Reader r{data, chunk + 4, data.size()};
        const uint32_t length = r.be(4);
        r.end = std::min(data.size(), r.at + length);
        const bool is_track = std::memcmp(data.data() + chunk, "MTrk", 4) == 0;
        chunk = r.at + length;
        if (!is_track)
            continue;
        uint64_t tick = 0;
        int status = 0;
        for (size_t event = 0; r.more(); ++event) {
            uint64_t delta, size;
            if (!r.vlq(delta))
                break;
            tick += delta;
            int b = r.byte();
            if (b < 0)
                break;
            if (b == midi::meta_event) {
                r.byte();
                if (!r.vlq(size))
                    break;
                r.at += size;
                continue;
            }
            if (b == midi::system_exclusive || b == midi::system_exclusive_escape) {
                if (!r.vlq(size))
                    break;
                r.at += size;
                continue;
            }
            int first;
            if (b & midi::status_bit) {
                status = b;
                first = r.byte();
            } else {
                first = b;  // running status
            }
            if (status == 0 || first < 0)
                break;
            const int kind = status & midi::kind_mask, channel = status & midi::channel_mask;
            const bool one_byte = kind == midi::program_change || kind == midi::channel_pressure;
            const int second = one_byte ? 0 : r.byte();
            if (second < 0)
                break;
            const Place place{tick, track, event};
            if (kind == midi::note_on && second > 0)
                first_note[channel] = std::min(first_note[channel], place);
            else if (kind == midi::program_change)
                first_program[channel] = std::min(first_program[channel], place);
        }
    }

    ChannelUses uses;
    for (size_t c = 0; c < uses.size(); ++c) {
        uses[c].plays = first_note[c] != never;
        uses[c].default_preset = uses[c].plays && first_note[c] < first_program[c];
    }
    return uses;
}

}  // namespace kolpin
