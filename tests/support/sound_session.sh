# A private sound server with a null sink, and recordings of what reaches it, for the sound
# tests; sourced after x_session.sh (it uses work, pids, wait_for, fail and stop_process).

# RMS amplitude (0 to 1) of a raw recording: signed 16-bit, mono, 32 kHz. An empty recording
# (the null sink's monitor sends nothing while nothing plays) reads 0.
rms_of() {
    [ -s "$1" ] || { echo 0; return; }
    sox -t raw -r 32000 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

# Music is far above this bound (our quietest track measures about 0.04 RMS); a sink with
# nothing playing records exact zeros.
audible=0.003

# Whether the RMS amplitude $1 is above the bound $2.
louder() { awk -v v="$1" -v b="$2" 'BEGIN { exit !(v > b) }'; }

# A stopped sound server ignores the end of the test until it goes on again: let it go on first.
trap 'kill -CONT "${pulse_pid:-}" 2>/dev/null || true; cleanup' EXIT

# A private sound server in $work/runtime whose only output is a null sink, so nothing reaches
# a speaker, and a null sink for each name given, kolpin_test staying the default; sets server
# (its address) and pulse_pid.
start_sound_server() {
    # A socket left by an earlier server (one that was ended to test a restart) would read as
    # this one ready.
    rm -f "$work/runtime/pulse/native"
    "$support/start.sh" sound-server "$work" "$@" >"$work/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    pids+=("$pulse_pid")
    server="unix:$work/runtime/pulse/native"
    wait_for 20 test -S "$work/runtime/pulse/native" || fail "the sound server did not start"
    if [ $# -gt 0 ]; then
        wait_for 20 env PULSE_SERVER="$server" pactl set-default-sink kolpin_test ||
            fail "the sound server took no default sink"
    fi
}

# The start every sound test shares: a copy of the game's folder (of the built game $1) in
# $work/app without its Hall of Fame, a private sound server (with the further sinks named
# after $1), HOME in the work folder, and a private X server.
start_sound_session() {
    cp -r "$(dirname "$1")" "$work/app"
    rm -f "$work/app/HoF.dat"
    mkdir -p "$work/config/kolpin"
    start_sound_server "${@:2}"
    export HOME="$work/home"
    start_xvfb
}

# The game with its sound into the private sound server, its window holding the keyboard;
# the arguments are start_game's after its PULSE_SERVER.
start_game_with_sound() {
    start_game PULSE_SERVER="$server" "$@"
    xdotool windowfocus --sync "$(main_window)"
}
# Ctrl+Q to the window that has the keyboard: the program must end within 10 s.
quit_game() {
    xdotool key ctrl+q
    wait_for 10 game_ended || fail "Ctrl+Q did not end the game"
}
# Ctrl+Q to the main window while the sound server is stopped: the program must end all the
# same, within 10 s; sets quit_took, the seconds it took.
quit_with_server_stopped() {
    local quit_at quit_ok=""
    kill -STOP "$pulse_pid"
    xdotool windowfocus --sync "$(main_window)"
    quit_at="$(date +%s.%N)"
    xdotool key ctrl+q
    wait_for 10 game_ended && quit_ok=1
    quit_took="$(awk -v s="$quit_at" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }')"
    kill -CONT "$pulse_pid"
    [ -n "$quit_ok" ] || fail "Ctrl+Q with the sound server stopped did not end the program"
}

# Records the null sink's monitor into $1 until stop_recording, and returns once the first
# samples have come (they take about a second). A stream of zeros keeps the sink running, so the
# recording runs at the sink's clock from its start on: a second is 64000 bytes.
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

# The byte of the recording reached now.
mark() { echo $(($(stat -c %s "$recording") / 2 * 2)); }
# RMS of the recording from byte $1 to byte $2.
rms_between() {
    tail -c +"$(($1 + 1))" "$recording" | head -c "$(($2 - $1))" >"$work/segment.raw"
    rms_of "$work/segment.raw"
}
