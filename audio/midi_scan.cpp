// A walk through a Standard MIDI File's events, and the scan of its channel messages: the first
// note and the first program change of each channel, in the order the player sends them (by
// tick, then track, then place).
#include "audio/midi_scan.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "audio/midi_numbers.h"

namespace kolpin {

namespace {

// The header chunk: "MThd", its length, format, track count and time division.
constexpr size_t header_bytes = 14;
constexpr size_t chunk_head_bytes = 8;  // a chunk's type and length
constexpr size_t division_at = 12;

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
    // The next size bytes, cut at the end; the reader moves past all of them.
    std::span<const char> take(uint64_t size) {
        const size_t from = std::min(at, end);
        const size_t to = size > end - from ? end : from + size_t(size);
        at = size > end - from ? end + 1 : to;
        return {data.data() + from, to - from};
    }
};

bool is_midi(const std::vector<char>& data) {
    return data.size() >= header_bytes && std::memcmp(data.data(), "MThd", 4) == 0;
}

// One track's events, to the end of its chunk or to the first damaged or cut event.
void walk_track(Reader& r, size_t track, const std::function<void(const MidiEvent&)>& visit) {
    MidiEvent e;
    e.track = track;
    int status = 0;
    for (size_t index = 0; r.more(); ++index) {
        uint64_t delta, size;
        if (!r.vlq(delta))
            return;
        e.tick += delta;
        e.index = index;
        e.meta_type = e.data1 = e.data2 = 0;
        e.payload = {};
        int b = r.byte();
        if (b < 0)
            return;
        if (b == midi::meta_event) {
            e.meta_type = r.byte();
            if (e.meta_type < 0 || !r.vlq(size))
                return;
            e.status = b;
            e.payload = r.take(size);
            visit(e);
            continue;
        }
        if (b == midi::system_exclusive || b == midi::system_exclusive_escape) {
            if (!r.vlq(size))
                return;
            e.status = b;
            e.payload = r.take(size);
            visit(e);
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
            return;
        const int kind = status & midi::kind_mask;
        const bool one_byte = kind == midi::program_change || kind == midi::channel_pressure;
        const int second = one_byte ? 0 : r.byte();
        if (second < 0)
            return;
        e.status = status;
        e.data1 = first;
        e.data2 = second;
        visit(e);
    }
}

}  // namespace

bool walk_events(const std::vector<char>& data,
                 const std::function<void(const MidiEvent&)>& visit) {
    if (!is_midi(data))
        return false;
    Reader header{data, 4, data.size()};
    size_t chunk = chunk_head_bytes + header.be(4);
    for (size_t track = 0; chunk <= data.size() && data.size() - chunk >= chunk_head_bytes;) {
        Reader r{data, chunk + 4, data.size()};
        const uint32_t length = r.be(4);
        r.end = std::min(data.size(), r.at + length);
        const bool is_track = std::memcmp(data.data() + chunk, "MTrk", 4) == 0;
        chunk = r.at + length;
        if (!is_track)
            continue;
        walk_track(r, track++, visit);
    }
    return true;
}

int time_division(const std::vector<char>& data) {
    if (!is_midi(data))
        return 0;
    return int16_t(uint16_t(uint8_t(data[division_at]) << 8 | uint8_t(data[division_at + 1])));
}

ChannelUses scan_channels(const std::vector<char>& data) {
    using Place = std::tuple<uint64_t, size_t, size_t>;  // tick, track, event
    constexpr Place never{UINT64_MAX, 0, 0};
    std::array<Place, midi::channels> first_note, first_program;
    first_note.fill(never);
    first_program.fill(never);
    walk_events(data, [&](const MidiEvent& e) {
        if (e.status == midi::meta_event || e.status == midi::system_exclusive ||
            e.status == midi::system_exclusive_escape)
            return;
        const int kind = e.status & midi::kind_mask, channel = e.status & midi::channel_mask;
        const Place place{e.tick, e.track, e.index};
        if (kind == midi::note_on && e.data2 > 0)
            first_note[channel] = std::min(first_note[channel], place);
        else if (kind == midi::program_change)
            first_program[channel] = std::min(first_program[channel], place);
    });

    ChannelUses uses;
    for (size_t c = 0; c < uses.size(); ++c) {
        uses[c].plays = first_note[c] != never;
        uses[c].default_preset = uses[c].plays && first_note[c] < first_program[c];
    }
    return uses;
}

}  // namespace kolpin
