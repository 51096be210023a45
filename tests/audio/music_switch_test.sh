#!/usr/bin/env bash
# The music switch on the real sound path: music after Start Game, silence after M, silence
# again in the next run (the setting is kept), music back after M; the sound server lists the
# stream as the game's.
# Usage: music_switch_test.sh KOLPIN (the built game, with its pictures and tracks beside it).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
game="$1"

for tool in pulseaudio pactl pacat parec sox Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

# RMS amplitude (0 to 1) of a raw recording: signed 16-bit, mono, 32 kHz; 0 when empty.
rms_of() {
    [ -s "$1" ] || { echo 0; return; }
    sox -t raw -r 32000 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}
# Our quietest track measures about 0.04 RMS; a sink with nothing playing records zeros.
audible=0.003
silent=0.0001

cp -r "$(dirname "$game")" "$work/app"
rm -f "$work/app/HoF.dat"
mkdir -p "$work/config" "$work/data" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no --disallow-exit \
    --disallow-module-loading --use-pid-file=no \
    -L "module-null-sink sink_name=kolpin_test" -L module-native-protocol-unix \
    >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
server="unix:$work/runtime/pulse/native"
wait_for 20 test -S "$work/runtime/pulse/native" || fail "the sound server did not start"
export HOME="$work/home"
start_xvfb

# Records the null sink's monitor into $1 until stop_recording; a stream of zeros keeps the
# sink running, so the recording runs at the sink's clock from its start on.
start_recording() {
    recording="$1"
    PULSE_SERVER="$server" pacat --playback --format=s16le --rate=32000 --channels=1 --raw \
        --latency-msec=20 </dev/zero 2>>"$work/parec.log" &
    filler=$!
    pids+=("$filler")
    PULSE_SERVER="$server" parec --device=kolpin_test.monitor --format=s16le --rate=32000 \
        --channels=1 --raw --latency-msec=20 >"$recording" 2>>"$work/parec.log" &
    recorder=$!
    pids+=("$recorder")
    recorded_enough() { [ "$(stat -c %s "$recording")" -ge 48000 ]; }
    wait_for 10 recorded_enough || fail "the recording did not start"
}
stop_recording() {
    stop_process "$recorder"
    stop_process "$filler"
}
# The byte of the recording reached now (a second is 64000 bytes).
mark() { echo $(($(stat -c %s "$recording") / 2 * 2)); }
# RMS of the recording from byte $1 to byte $2.
rms_between() {
    tail -c +"$(($1 + 1))" "$recording" | head -c "$(($2 - $1))" >"$work/segment.raw"
    rms_of "$work/segment.raw"
}
louder() { awk -v v="$1" -v b="$2" 'BEGIN { exit !(v > b) }'; }

game_streams() { PULSE_SERVER="$server" pactl list sink-inputs | grep -c 'application.name = "Kolpin"' || true; }

start_game() {
    (cd "$work/app" && XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="$server" exec ./kolpin) \
        >>"$work/kolpin.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    wait_for 20 has_main || fail "the main window did not appear"
    xdotool windowfocus --sync "$(main_window)"
}
quit_game() {
    xdotool key ctrl+q
    ended() { ! kill -0 "$game_pid" 2>/dev/null; }
    wait_for 10 ended || fail "Ctrl+Q did not end the game"
}

# One recording for both runs.
start_recording "$work/recording.raw"

# First run: music after Start Game, listed as the game's stream; M silences it.
start_game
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
start_game
click_start
start_at="$(mark)"
sleep 1
[ "$(game_streams)" = 0 ] || fail "a muted run opened a stream"
xdotool key m
unmuted_at="$(mark)"
sleep 1
end_at="$(mark)"
[ "$(game_streams)" = 1 ] || fail "M did not bring the game's stream back"
stop_recording
still_muted="$(rms_between "$start_at" "$unmuted_at")"
back="$(rms_between "$unmuted_at" "$end_at")"
louder "$still_muted" "$silent" && fail "the next run played music though muted (RMS $still_muted)"
louder "$back" "$audible" || fail "M brought no music back (RMS $back)"
quit_game
grep -q '^on=true' "$work/config/kolpin/kolpin.ini" || fail "the music switch was not kept on"
echo "music RMS $playing, after M $muted; next run $still_muted, after M $back"
echo "PASS: M silences the music and brings it back, across runs; the stream is listed as Kolpin"
