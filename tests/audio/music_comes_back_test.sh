#!/usr/bin/env bash
# The music comes back by itself after the sound server restarts: no press of M, within a few
# seconds of the new server, once after a short outage and once after a long one.
# Usage: music_comes_back_test.sh KOLPIN (the built game, with its pictures and tracks beside it).
set -euo pipefail

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../support/x_session.sh"
source "$here/../support/sound_session.sh"
game="$1"

require_tools pulseaudio pactl pacat parec sox Xvfb xdotool

# Seconds from the new server's start to the game's stream on it, at most: the game looks again
# at most four seconds after its last look.
limit=5

start_sound_session "$game"

start_game_with_sound
click_start


now() { date +%s.%N; }
game_stream() {
    PULSE_SERVER="$server" pactl list sink-inputs 2>/dev/null | grep -qF 'application.name = "Kolpin"'
}
# Sets took to the seconds from $1 (seconds since the epoch) until the game's stream is on the
# server, and checks that it plays music; false when it is not there within the limit.
seconds_to_music() {
    local started="$1" from
    wait_for "$limit" game_stream || return 1
    took="$(awk -v s="$started" -v n="$(now)" 'BEGIN { printf "%.1f", n - s }')"
    start_recording "$work/recording.raw"
    for _ in 1 2 3 4 5 6; do
        from="$(mark)"
        sleep 0.5
        if louder "$(rms_between "$from" "$(mark)")" "$audible"; then
            stop_recording
            return 0
        fi
    done
    stop_recording
    fail "the game's stream is back but plays no music"
}

# The music plays on the first server.
seconds_to_music "$(now)" || fail "no music after Start Game"
first="$took"

# A short outage: the server ends and a new one starts at once.
stop_process "$pulse_pid"
started="$(now)"
start_sound_server
seconds_to_music "$started" || fail "no music within $limit s of a restarted sound server"
short="$took"

# A long one: ten seconds without a server, long enough for the longest wait between looks.
stop_process "$pulse_pid"
sleep 10
kill -0 "$game_pid" 2>/dev/null || fail "the game ended without its sound server"
started="$(now)"
start_sound_server
seconds_to_music "$started" ||
    fail "no music within $limit s of a sound server that was gone for ten seconds"
long="$took"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
echo "the game's stream with music $first s after Start Game; $short s after a new server" \
    "started at once; $long s after one started ten seconds later"
echo "PASS: the music comes back by itself after the sound server restarts"
