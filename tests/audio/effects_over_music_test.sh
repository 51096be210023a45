#!/usr/bin/env bash
# The effects over the music at the defaults (the music at its highest volume), on the real
# sound path: the game's music is moved to a sink of its own, so that each landing and wave can
# be measured against the music around it: every one at least as loud as the music's RMS in
# the half second before it (within 1 dB), and the two together never at full scale.
# Usage: effects_over_music_test.sh KOLPIN (the built game, with its pictures, tracks and sounds).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"
here="$(dirname "${BASH_SOURCE[0]}")"

require_tools pulseaudio pactl pacat parec sox Xvfb xdotool python3

start_sound_session "$game" kolpin_music

# Records the monitor of sink $1 into $2, a stream of zeros keeping the sink running, so that
# the recording runs at the sink's clock; returns once it has begun.
record_sink() {
    PULSE_SERVER="$server" pacat --playback --device="$1" --format=s16le --rate=32000 \
        --channels=1 --raw --latency-msec=20 </dev/zero 2>>"$work/parec.log" &
    pids+=("$!")
    PULSE_SERVER="$server" parec --device="$1.monitor" --format=s16le --rate=32000 \
        --channels=1 --raw --latency-msec=20 >"$2" 2>>"$work/parec.log" &
    pids+=("$!")
    wait_for 10 recorded_at_least 48000 "$2" || fail "the recording of $1 did not start"
}
recorded_at_least() { [ "$(stat -c %s "$2")" -ge "$1" ]; }
# The game's music stream (its media name is "Music"), by its index.
music_stream() {
    PULSE_SERVER="$server" pactl list sink-inputs |
        awk '/^Sink Input #/ { id = substr($3, 2) } /media.name = "Music"/ { print id; exit }'
}
has_music_stream() { [ -n "$(music_stream)" ]; }
# Milliseconds by which the music's recording is ahead of the effects' at this moment.
shift_now() {
    local a b
    a="$(stat -c %s "$work/effects.raw")"
    b="$(stat -c %s "$work/music.raw")"
    echo $(((b - a) / 64))
}

record_sink kolpin_test "$work/effects.raw"
record_sink kolpin_music "$work/music.raw"
start_game_with_sound KOLPIN_TURN_LOG="$work/turns.log"
click_start
wait_for 10 has_music_stream || fail "the game played no music"
PULSE_SERVER="$server" pactl move-sink-input "$(music_stream)" kolpin_music ||
    fail "the music could not be moved to a sink of its own"
# The music runs a while before the first landing is measured against it.
sleep 1
shifts=("$(shift_now)")
# Each piece sent left or right by a held key (a fixed round of moves), then dropped with Down
# held, until the game is lost: a landing every second or so, and waves as the tiles meet.
moves=(Left:0.5 Right:0.3 none:0 Right:0.6 Left:0.2 Left:0.8 Right:0.9 none:0 Left:0.35)
lost=""
for turn in $(seq 0 99); do
    move="${moves[turn % ${#moves[@]}]}"
    [ "${move%:*}" = none ] || hold_key "${move%:*}" "${move#*:}"
    hold_key Down 1.2
    shifts+=("$(shift_now)")
    if has_dialog; then
        lost=1
        break
    fi
done
[ -n "$lost" ] || fail "no game-over message"
# The turn log is written out as the program ends: the message and the name prompt are
# answered, and the game is ended with Ctrl+Q.
message="$(dialog_window)"
xdotool windowfocus --sync "$message"
hold_key Return
other_dialog() { local w; w="$(dialog_window)"; [ -n "$w" ] && [ "$w" != "$message" ]; }
wait_for 20 other_dialog || fail "no name prompt after the game-over message"
xdotool windowfocus --sync "$(dialog_window)"
xdotool type --delay 60 "Ann"
hold_key Return
xdotool windowfocus --sync "$(main_window)"
quit_game
shift_ms="$(printf '%s\n' "${shifts[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
python3 "$here/effects_level.py" "$work/effects.raw" "$work/music.raw" "$shift_ms" \
    "$work/turns.log" 1 || fail "an effect was not heard over the music, or the sum clipped"
echo "PASS: every landing and wave at least as loud as the music before it; no sample at full scale"
