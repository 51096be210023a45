// Fuzz target: the walk through a MIDI file's events, the channel scan and the measure of what
// the piece would cost, on any bytes. The bytes are copied into a buffer of exactly their size,
// so a read past the end is caught; a broken rule below traps.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "audio/midi_load.h"
#include "audio/midi_scan.h"

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::vector<char> file(bytes, bytes + size);

    size_t events = 0, track = 0, index = 0;
    uint64_t tick = 0;
    const bool midi = kolpin::walk_events(file, [&](const kolpin::MidiEvent& e) {
        check(events == 0 || e.track >= track, "tracks come in order");
        if (events > 0 && e.track == track) {
            check(e.index == index + 1, "a track's events counted one by one");
            check(e.tick >= tick, "a track's ticks never go back");
        } else {
            check(e.index == 0, "a track's first event is its first");
        }
        const char* begin = file.data();
        check(e.payload.empty() || (e.payload.data() >= begin &&
                                    e.payload.data() + e.payload.size() <= begin + size),
              "an event's bytes lie inside the file");
        check(e.data1 >= 0 && e.data1 < 256 && e.data2 >= 0 && e.data2 < 256, "data bytes");
        track = e.track;
        index = e.index;
        tick = e.tick;
        ++events;
    });
    check(midi || events == 0, "no events outside a MIDI file");

    const kolpin::ChannelUses uses = kolpin::scan_channels(file);
    for (const kolpin::ChannelUse& use : uses)
        check(use.plays || !use.default_preset, "a default preset only on a channel that plays");

    const kolpin::MidiLoad load = kolpin::measure_load(file);
    check(load.events == events, "the measure counts every event");
    check(std::isfinite(load.seconds) && load.seconds >= 0, "a length in seconds");
    check(std::isfinite(load.busiest_second) && load.busiest_second >= 0, "a busiest second");
    check(!load.timed || events == 0 || load.busiest_second >= 1, "an event is in some second");
    check(load.fastest_tempo_us >= 0, "a tempo");
    kolpin::why_refused(load);
    return 0;
}
