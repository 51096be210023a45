// The numbers of MIDI the media service uses: status bytes, controllers and their reset values.
#pragma once

namespace kolpin::midi {

constexpr int channels = 16;
// The General MIDI drum channel (channel 10, counted from 1), and the bank of its kits.
constexpr int drum_channel = 9;
constexpr int drum_bank = 128;
// A preset is numbered bank x programs_per_bank + program.
constexpr int programs_per_bank = 128;

// Status bytes. A byte with the high bit set starts a message; a channel message keeps its kind
// in the high four bits and its channel in the low four.
constexpr int status_bit = 0x80;
constexpr int kind_mask = 0xf0;
constexpr int channel_mask = 0x0f;
constexpr int note_on = 0x90;
constexpr int program_change = 0xc0;
constexpr int channel_pressure = 0xd0;
constexpr int system_exclusive = 0xf0;
constexpr int system_exclusive_escape = 0xf7;
constexpr int meta_event = 0xff;
// A variable-length quantity carries seven bits a byte; the high bit says another follows.
constexpr int data_bits = 0x7f;

// Controllers, with the values a reset of all controllers leaves (centre 64 for the ones that
// sit in the middle).
constexpr int bank_select = 0;
constexpr int volume = 7;
constexpr int balance = 8;
constexpr int pan = 10;
constexpr int bank_select_lsb = 32;
constexpr int volume_lsb = 39;
constexpr int balance_lsb = 40;
constexpr int pan_lsb = 42;
constexpr int first_sound_controller = 70;
constexpr int last_sound_controller = 79;
constexpr int first_effect_depth = 91;
constexpr int last_effect_depth = 95;
constexpr int reset_all_controllers = 121;
constexpr int centre = 64;
constexpr int default_volume = 100;
// Semitones the pitch wheel bends at full travel.
constexpr int default_bend_range = 2;

}  // namespace kolpin::midi
