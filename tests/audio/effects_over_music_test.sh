#!/usr/bin/env bash
# The effects over the music at the defaults (the music at its highest volume), on the real
# sound path: the game's music is moved to a sink of its own, so that each landing and wave can
# be measured against the music around it: every one at least as loud as the music's RMS in
# the half second before it (within 1 dB), and the two together never at full scale. With the
# music's volume at 25 % the effects keep their level.
# Usage: effects_over_music_test.sh KOLPIN (the built game, with its pictures, tracks and sounds).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"
here="$(dirname "${BASH_SOURCE[0]}")"

require_tools pulseaudio pactl pacat parec Xvfb xdotool python3

start_sound_session "$game" kolpin_music

# Records the monitor of sink $1 into $2, a stream of zeros keeping the sink running, so that
# the recording runs at the sink's clock; returns once it has begun.
recorders=()
record_sink() {
    PULSE_SERVER="$server" pacat --playback --device="$1" --format=s16le --rate=32000 \
        --channels=1 --raw --latency-msec=20 </dev/zero 2>>"$work/parec.log" &
    pids+=("$!")
    recorders+=("$!")
    PULSE_SERVER="$server" parec --device="$1.monitor" --format=s16le --rate=32000 \
        --channels=1 --raw --latency-msec=20 >"$2" 2>>"$work/parec.log" &
    pids+=("$!")
    recorders+=("$!")
    wait_for 10 recorded_at_least 48000 "$2" || fail "the recording of $1 did not start"
}
recorded_at_least() { [ "$(stat -c %s "$2")" -ge "$1" ]; }
# The game's music stream (its media name is "Music"), by its index.
music_stream() {
    LC_ALL=C PULSE_SERVER="$server" pactl list sink-inputs |
        awk '/^Sink Input #/ { id = substr($3, 2) } /media.name = "Music"/ { print id; exit }'
}
has_music_stream() { [ -n "$(music_stream)" ]; }
# Milliseconds by which the music's recording is ahead of the effects' at this moment.
shift_now() {
    local a b
    a="$(stat -c %s "$effects_file")"
    b="$(stat -c %s "$music_file")"
    echo $(((b - a) / 64))
}

# A game recorded on both sinks, $1 naming its files in $work; $2: "moves" sends each piece
# left or right before it drops (many landings, and waves as the tiles meet), "drop" drops
# them all where they appear (the game is lost at the fifth). Measures it into $work/$1.txt.
play_measured_game() {
    local tag="$1" effects="$work/$1-effects.raw" music="$work/$1-music.raw" log="$work/$1.log"
    rm -f "$work/app/HoF.dat"
    record_sink kolpin_test "$effects"
    record_sink kolpin_music "$music"
    effects_file="$effects" music_file="$music"
    start_game_with_sound KOLPIN_TURN_LOG="$log"
    click_start
    wait_for 10 has_music_stream || fail "the game played no music"
    PULSE_SERVER="$server" pactl move-sink-input "$(music_stream)" kolpin_music ||
        fail "the music could not be moved to a sink of its own"
    # The music runs a while before the first landing is measured against it.
    sleep 1
    local shifts=("$(shift_now)") moves=(none:0) lost="" turn move message
    # A fixed round of moves, so every run plays alike.
    [ "$2" = moves ] && moves=(Left:0.5 Right:0.3 none:0 Right:0.6 Left:0.2 Left:0.8 Right:0.9
        none:0 Left:0.35)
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
    local pid
    for pid in "${recorders[@]}"; do stop_process "$pid"; done
    recorders=()
    local shift_ms
    shift_ms="$(printf '%s\n' "${shifts[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
    python3 "$here/effects_level.py" "$effects" "$music" "$shift_ms" "$log" 1 >"$work/$tag.txt" ||
        { cat "$work/$tag.txt"; fail "$tag: an effect was not heard over the music, or the sum clipped"; }
    cat "$work/$tag.txt"
}
median_of() { sed -n "s/^median: landing \(.*\) dBFS, music \(.*\) dBFS$/\\$2/p" "$work/$1.txt"; }

# At the defaults: the music at its highest volume.
play_measured_game defaults moves
# The music at 25 %: the effects as loud as before, the music some 12 dB down.
printf '[music]\nvolume=25\n' >"$work/config/kolpin/kolpin.ini"
play_measured_game quiet_music drop
landing_change="$(awk -v a="$(median_of defaults 1)" -v b="$(median_of quiet_music 1)" 'BEGIN { printf "%.1f", b - a }')"
music_change="$(awk -v a="$(median_of defaults 2)" -v b="$(median_of quiet_music 2)" 'BEGIN { printf "%.1f", b - a }')"
echo "the music at 25 %: the landings change by $landing_change dB, the music by $music_change dB"
awk -v l="$landing_change" -v m="$music_change" 'BEGIN { exit !(l > -1 && l < 1 && m < -9) }' ||
    fail "the effects' level follows the music's volume, or the volume did not act"
echo "PASS: every landing and wave at least as loud as the music before it, whatever its volume; no sample at full scale"
