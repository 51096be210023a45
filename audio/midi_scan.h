// What a MIDI file does with each of its 16 channels: which sound notes, and which sound one
// before choosing an instrument (they play the channel's default preset).
#pragma once

#include <array>
#include <vector>

#include "audio/midi_numbers.h"

namespace kolpin {

struct ChannelUse {
    bool plays = false;           // sounds at least one note
    bool default_preset = false;  // sounds a note before its first program change
};

using ChannelUses = std::array<ChannelUse, midi::channels>;

// Reads a Standard MIDI File; what follows a damaged or cut event is ignored.
ChannelUses scan_channels(const std::vector<char>& data);

}  // namespace kolpin
