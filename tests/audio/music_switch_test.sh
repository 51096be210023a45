#!/usr/bin/env bash
# The music switch on the real sound path: music after Start Game, silence after M, silence
# again in the next run (the setting is kept), music back after M, and again after M, M; the
# sound server lists the stream as the game's.
# Usage: music_switch_test.sh KOLPIN (the built game, with its pictures and tracks beside it).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"

require_tools pulseaudio pactl pacat parec sox Xvfb xdotool

# A muted game sends nothing at all: the sink records exact zeros.
silent=0.0001

start_sound_session "$game"

game_streams() { PULSE_SERVER="$server" pactl list sink-inputs | grep -c 'application.name = "Kolpin"' || true; }

# One recording for both runs.
start_recording "$work/recording.raw"

# First run: music after Start Game, listed as the game's stream; M silences it.
start_game_with_sound
click_start
start_at="$(mark)"
sleep 1
PULSE_SERVER="$server" pactl list sink-inputs >"$work/sink-inputs.txt"
for property in 'application.name = "Kolpin"' 'application.icon_name = "kolpin"' \
    'media.role = "game"'; do
    grep -qF "$property" "$work/sink-inputs.txt" || fail "the sink input lacks $property"
done
xdotool key m
muted_at="$(mark)"
sleep 1
end_at="$(mark)"
playing="$(rms_between "$start_at" "$muted_at")"
# What was already on its way to the sink may still sound for a moment after M.
muted="$(rms_between $((muted_at + 24000)) "$end_at")"
louder "$playing" "$audible" || fail "no music after Start Game (RMS $playing)"
louder "$muted" "$silent" && fail "music still sounds after M (RMS $muted)"
[ "$(game_streams)" = 0 ] || fail "the game's stream stays open while muted"
quit_game
grep -q '^on=false' "$work/config/kolpin/kolpin.ini" || fail "the music switch was not kept"

# Second run: still silent after Start Game; M brings the music back.
start_game_with_sound
click_start
start_at="$(mark)"
sleep 1
[ "$(game_streams)" = 0 ] || fail "a muted run opened a stream"
# Marked before the key: a rendered track sounds within milliseconds of M.
unmuted_at="$(mark)"
xdotool key m
sleep 1
end_at="$(mark)"
[ "$(game_streams)" = 1 ] || fail "M did not bring the game's stream back"
# M gives the synthesizer back; M again makes a new one, and the music plays on.
xdotool key m
sleep 1
[ "$(game_streams)" = 0 ] || fail "the game's stream stays open after the second M"
xdotool key m
again_at="$(mark)"
sleep 1
again_end="$(mark)"
[ "$(game_streams)" = 1 ] || fail "M, M again did not bring the game's stream back"
stop_recording
still_muted="$(rms_between "$start_at" "$unmuted_at")"
back="$(rms_between "$unmuted_at" "$end_at")"
again="$(rms_between "$again_at" "$again_end")"
louder "$still_muted" "$silent" && fail "the next run played music though muted (RMS $still_muted)"
louder "$back" "$audible" || fail "M brought no music back (RMS $back)"
louder "$again" "$audible" || fail "M, M again brought no music back (RMS $again)"
quit_game
grep -q '^on=true' "$work/config/kolpin/kolpin.ini" || fail "the music switch was not kept on"
echo "music RMS $playing, after M $muted; next run $still_muted, after M $back, after M M $again"
echo "PASS: M silences the music and brings it back, across runs; the stream is listed as Kolpin"
