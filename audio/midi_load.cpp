// The cost of a piece, measured from its events and tempo changes as the player times them.
#include "audio/midi_load.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "audio/midi_numbers.h"
#include "audio/midi_scan.h"

namespace kolpin {

namespace {

constexpr int tempo_meta = 0x51;  // three bytes: microseconds per quarter note
constexpr double default_tempo_us = MidiLoad{}.fastest_tempo_us;
// The soonest the game starts a finished piece again: its next turn, 10 ms on.
constexpr double soonest_restart_seconds = 0.01;

}  // namespace

MidiLoad measure_load(const std::vector<char>& data) {
    MidiLoad load;
    std::vector<uint64_t> ticks;
    std::vector<std::pair<uint64_t, double>> tempos;  // tick, microseconds per quarter note
    walk_events(data, [&](const MidiEvent& e) {
        ticks.push_back(e.tick);
        if (e.status == midi::meta_event && e.meta_type == tempo_meta && e.payload.size() == 3) {
            const double tempo = double(uint8_t(e.payload[0]) << 16 | uint8_t(e.payload[1]) << 8 |
                                        uint8_t(e.payload[2]));
            tempos.emplace_back(e.tick, tempo);
            load.fastest_tempo_us =
                tempos.size() == 1 ? tempo : std::min(load.fastest_tempo_us, tempo);
        }
    });
    load.events = ticks.size();

    // Seconds per tick at a tempo: the division counts ticks per quarter note, or (negative)
    // frames a second and ticks per frame, which no tempo changes.
    const int division = time_division(data);
    const int smpte_ticks = division < 0 ? -int(int8_t(division >> 8)) * (division & 0xff) : 0;
    if (division == 0 || (division < 0 && smpte_ticks <= 0)) {
        load.timed = false;
        return load;
    }
    auto tick_seconds = [&](double tempo_us) {
        return division > 0 ? tempo_us / division / 1e6 : 1.0 / smpte_ticks;
    };

    // Every event's time, in the order the player meets them; a later track's tempo change at
    // the same tick comes last, and holds.
    std::sort(ticks.begin(), ticks.end());
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<double> times;
    times.reserve(ticks.size());
    double tempo = default_tempo_us, time = 0;
    uint64_t at = 0;
    size_t next_tempo = 0;
    for (const uint64_t tick : ticks) {
        while (next_tempo < tempos.size() && tempos[next_tempo].first <= tick) {
            time += double(tempos[next_tempo].first - at) * tick_seconds(tempo);
            at = tempos[next_tempo].first;
            tempo = tempos[next_tempo].second;
            ++next_tempo;
        }
        time += double(tick - at) * tick_seconds(tempo);
        at = tick;
        times.push_back(time);
    }
    load.seconds = times.empty() ? 0 : times.back();

    size_t first = 0, most = 0;
    for (size_t last = 0; last < times.size(); ++last) {
        while (times[last] - times[first] >= 1.0) ++first;
        most = std::max(most, last - first + 1);
    }
    load.busiest_second = double(most);
    if (load.seconds < 1.0)
        load.busiest_second =
            std::max(load.busiest_second,
                     double(load.events) / std::max(load.seconds, soonest_restart_seconds));
    return load;
}

std::string why_refused(const MidiLoad& load) {
    char text[120];
    if (!load.timed)
        return "its header gives no time division";
    if (load.fastest_tempo_us < fastest_tempo_us) {
        std::snprintf(text, sizeof text, "a tempo of %.0f microseconds per quarter note",
                      load.fastest_tempo_us);
        return text;
    }
    if (load.busiest_second > most_events_per_second) {
        std::snprintf(text, sizeof text, "%.0f events in one second", load.busiest_second);
        return text;
    }
    return "";
}

}  // namespace kolpin
