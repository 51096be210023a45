// What a piece would cost the player, read from its file before any player sees it, and the
// bounds past which no real music goes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kolpin {

struct MidiLoad {
    bool timed = true;  // false: the header's time division is 0, so no tick has a length
    // The shortest quarter note a tempo event sets, in microseconds; without tempo events the
    // player's default of 500,000.
    double fastest_tempo_us = 500000.0;
    double seconds = 0;  // from the start to the last event
    size_t events = 0;   // of every kind, meta and system-exclusive ones included
    // The most events the player meets within any one second. A piece shorter than a second
    // is counted as the game plays it: started again as soon as it ends.
    double busiest_second = 0;
};

MidiLoad measure_load(const std::vector<char>& data);

// Files larger than this are not read at all: our tracks are under 20 KB.
constexpr size_t largest_track_bytes = 1024 * 1024;
// A quarter note of 300 microseconds is 200,000 beats a minute.
constexpr double fastest_tempo_us = 300.0;
// A dense piece of sixteen parts holds a few hundred events a second; our busiest track 40.
constexpr double most_events_per_second = 2000.0;

// Empty when the piece is fit to play; otherwise why not, in a few words.
std::string why_refused(const MidiLoad& load);

}  // namespace kolpin
