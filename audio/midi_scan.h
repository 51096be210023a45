// What a MIDI file does with each of its 16 channels: which sound notes, and which sound one
// before choosing an instrument (they play the channel's default preset).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "audio/midi_numbers.h"

namespace kolpin {

// One event of a track, as the player meets it.
struct MidiEvent {
    uint64_t tick = 0;  // from the start of its track
    size_t track = 0;   // the track chunk's place among the file's track chunks
    size_t index = 0;   // the event's place in its track
    // A channel message's status byte (running status applied), midi::meta_event, or a
    // system-exclusive byte.
    int status = 0;
    int meta_type = 0;         // a meta event's type
    int data1 = 0, data2 = 0;  // a channel message's data bytes (data2 0 for one-byte messages)
    // A meta or system-exclusive event's bytes, cut at the end of its track.
    std::span<const char> payload;
};

// Calls visit for every event of every track chunk, track after track in the file's order; a
// track's walk ends at a damaged or cut event. False when the data is no Standard MIDI File.
bool walk_events(const std::vector<char>& data, const std::function<void(const MidiEvent&)>& visit);

// The header's time division: ticks per quarter note when positive; negative, the SMPTE frame
// rate in the high byte and ticks per frame in the low one. 0 without a header.
int time_division(const std::vector<char>& data);

struct ChannelUse {
    bool plays = false;           // sounds at least one note
    bool default_preset = false;  // sounds a note before its first program change
};

using ChannelUses = std::array<ChannelUse, midi::channels>;

// Reads a Standard MIDI File; what follows a damaged or cut event is ignored.
ChannelUses scan_channels(const std::vector<char>& data);

}  // namespace kolpin
