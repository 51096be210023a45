// The walk through a MIDI file: what each channel plays, and what a piece would cost the player,
// with the bounds past which a track is refused.
#include "audio/midi_load.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/midi_scan.h"
#include "tests/audio/midi_bytes.h"

namespace kolpin::test {
namespace {

// At 480 ticks per quarter note and the default 500,000 microseconds per quarter note.
constexpr uint32_t ticks_per_second = 960;

struct LoadCase {
    const char* name;
    Bytes file;
    bool played;
};

// A tenth of a millisecond per tick: 9600 ticks per quarter note at the default tempo.
Bytes burst(int notes_in_burst) {
    Track t;
    t.tempo(0, 500000);
    for (int i = 0; i < notes_in_burst; ++i) t.note(i == 0 ? 0 : 4);
    // The piece goes on, quiet, for ten seconds: it is no short loop.
    return midi_file({t.end(96000)}, 9600);
}

// Notes that a tempo change in another track makes 100 times as dense after half a second.
Bytes sped_up_by_another_track() {
    Track tempo;
    tempo.tempo(0, 500000).tempo(480, 5000).end();
    Track notes;
    for (int i = 0; i < 3000; ++i) notes.note(i == 0 ? 0 : 40);
    return midi_file({tempo, notes.end()});
}

TEST(MidiLoad, TracksBeyondRealMusicAreRefused) {
    for (const LoadCase& c : {
             LoadCase{"forty notes a second", midi_file({notes(400, ticks_per_second / 40)}), true},
             LoadCase{"a tempo of 1 microsecond", midi_file({notes(1000, 10, 1)}), false},
             LoadCase{"a tempo of 0", midi_file({notes(3, 1, 0)}), false},
             LoadCase{"a tempo of 299 microseconds", midi_file({notes(3, 1, 299)}), false},
             LoadCase{"a tempo of 300 microseconds", midi_file({notes(3, 1, 300)}), true},
             // The tempo event and 1999 notes within one second, then 2000 notes.
             LoadCase{"2000 events in a second", burst(1999), true},
             LoadCase{"2001 events in a second", burst(2000), false},
             LoadCase{"dense after another track's tempo", sped_up_by_another_track(), false},
             // Started again at every turn of the game, 100 times a second.
             LoadCase{"thirty notes at one tick", midi_file({notes(30, 0)}), false},
             LoadCase{"a short tune", midi_file({notes(15, 60)}), true},
             LoadCase{"no time division", midi_file({notes(10, 10)}, 0), false},
             // 25 frames of 40 ticks: 1000 ticks a second, whatever the tempo.
             LoadCase{"SMPTE time",
                      midi_file({Track{}.note(0).note(10).note(10).note(10).end(3000)}, 0xe728),
                      true},
         }) {
        SCOPED_TRACE(c.name);
        const MidiLoad load = measure_load(c.file);
        const std::string refusal = why_refused(load);
        EXPECT_EQ(refusal.empty(), c.played)
            << refusal << " (" << load.busiest_second << " in the busiest second)";
    }
}

// The figures the bounds read: events of every kind, the piece's length through its tempo
// changes, and the busiest second.
TEST(MidiLoad, MeasuresEventsLengthAndDensity) {
    const MidiLoad steady = measure_load(midi_file({notes(400, ticks_per_second / 40)}));
    EXPECT_EQ(steady.events, 402u);  // the tempo, the notes and the end of the track
    EXPECT_NEAR(steady.seconds, 399 / 40.0, 1e-9);
    EXPECT_GE(steady.busiest_second, 40);
    EXPECT_LE(steady.busiest_second, 41);
    EXPECT_EQ(steady.fastest_tempo_us, 500000);

    // Half a second at the default tempo, then 480 ticks at twice the pace.
    Track tempo;
    tempo.tempo(0, 500000).tempo(480, 250000).end();
    Track two_notes;
    two_notes.note(0).note(960).end();
    const MidiLoad changed = measure_load(midi_file({tempo, two_notes}));
    EXPECT_NEAR(changed.seconds, 0.75, 1e-9);
    EXPECT_EQ(changed.fastest_tempo_us, 250000);

    // 25 frames of 40 ticks a second: 3030 ticks are 3.03 s, whatever the tempo says.
    const MidiLoad smpte =
        measure_load(midi_file({Track{}.tempo(0, 1000).note(30).end(3000)}, 0xe728));
    EXPECT_NEAR(smpte.seconds, 3.03, 1e-9);
}

struct ScanCase {
    const char* name;
    Bytes file;
    int channel;
    bool plays;
    bool default_preset;
};

TEST(MidiScan, FindsWhatEachChannelPlaysAndWhetherItChoseAnInstrumentFirst) {
    const Track program_first = Track{}.event(0, {0xc3, 5}).note(10, 3).end();
    const Track note_first = Track{}.note(0, 3).event(10, {0xc3, 5}).end();
    // A running status plays the second note; a system-exclusive and a text event in between
    // are stepped over.
    const Track running = Track{}
                              .event(0, {0x94, 60, 100})
                              .event(5, {61, 100})
                              .event(0, {0xf0, 0x03, 0x7e, 0x7f, 0xf7})
                              .event(0, {0xff, 0x01, 0x02, 'h', 'i'})
                              .note(0, 6)
                              .end();
    // A track cut inside an event ends there; the next track is still read.
    Track cut = Track{}.note(0, 1);
    cut.bytes.push_back(0);
    cut.bytes.push_back(char(0x92));
    const Track after_cut = Track{}.note(0, 2).end();
    Bytes not_midi = midi_file({note_first});
    not_midi[0] = 'X';

    for (const ScanCase& c : {
             ScanCase{"program, then note", midi_file({program_first}), 3, true, false},
             ScanCase{"note, then program", midi_file({note_first}), 3, true, true},
             ScanCase{"same tick, program in the earlier track",
                      midi_file({Track{}.event(0, {0xc3, 5}).end(), Track{}.note(0, 3).end()}), 3,
                      true, false},
             ScanCase{"same tick, note in the earlier track",
                      midi_file({Track{}.note(0, 3).end(), Track{}.event(0, {0xc3, 5}).end()}), 3,
                      true, true},
             ScanCase{"a note-on of velocity 0", midi_file({Track{}.note(0, 3, 60, 0).end()}), 3,
                      false, false},
             ScanCase{"running status", midi_file({running}), 4, true, true},
             ScanCase{"after a system-exclusive", midi_file({running}), 6, true, true},
             ScanCase{"before a cut", midi_file({cut, after_cut}), 1, true, true},
             ScanCase{"after a cut track", midi_file({cut, after_cut}), 2, true, true},
             ScanCase{"no MIDI header", not_midi, 3, false, false},
         }) {
        SCOPED_TRACE(c.name);
        const ChannelUses uses = scan_channels(c.file);
        EXPECT_EQ(uses[size_t(c.channel)].plays, c.plays);
        EXPECT_EQ(uses[size_t(c.channel)].default_preset, c.default_preset);
        int others = 0;
        for (size_t channel = 0; channel < uses.size(); ++channel)
            others += int(channel) != c.channel && uses[channel].plays;
        EXPECT_LE(others, 1) << "a channel the file never plays reads as played";
    }
}

}  // namespace
}  // namespace kolpin::test
