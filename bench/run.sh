#!/usr/bin/env bash
# Benchmarks the release build of the game under Xvfb: start-up, CPU at Idle and in a game,
# memory in a game and the length of a loop turn. Prints medians of several runs.
# Usage: bench/run.sh [RUNS] [--with-sound | --muted]   (default 3 runs of about 50 seconds each;
# BENCH_SECONDS sets the length of each CPU reading, 20 by default)
# Without an option no sound server is reachable and the game runs silent; with --with-sound the
# music plays into a private PulseAudio null sink, so the synthesizer's cost is counted.
# --muted compares, in interleaved rounds, the CPU of a running game without any sound server
# against a game muted with M after its music started and a game started with --no-music,
# both beside a reachable sound server.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=3
with_sound=0
muted=0
for argument in "$@"; do
    case "$argument" in
        --with-sound) with_sound=1 ;;
        --muted) with_sound=1; muted=1 ;;
        *) runs="$argument" ;;
    esac
done
# Seconds of each CPU reading; the kernel counts CPU time in ticks of 10 ms, so a longer
# reading resolves a game's 1 % of a core more finely.
seconds="${BENCH_SECONDS:-20}"

cmake --preset release >/dev/null
cmake --build --preset release --parallel --target kolpin kolpin_assets >/dev/null
app="$PWD/build-release/app"

source tests/support/x_session.sh
start_xvfb
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$app" "$work/app"
no_server="unix:$work/no-sound-server"
sound_server="unix:$work/pulse-native"
export PULSE_SERVER="$sound_server"
[ "$with_sound" = 1 ] || PULSE_SERVER="$no_server"
if [ "$with_sound" = 1 ]; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no --disallow-exit \
        -L module-null-sink -L "module-native-protocol-unix socket=$work/pulse-native" \
        >"$work/pulse.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$work/pulse-native" ] && break; sleep 0.1; done
fi

hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Starts the game; prints its pid, and the milliseconds until its window was mapped.
launch() {
    local log="$1" start now pid
    start="$(date +%s%N)"
    (cd "$work/app" && KOLPIN_TURN_LOG="$log" XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" exec ./kolpin) \
        >>"$work/kolpin.log" 2>&1 &
    pid=$!
    until [ -n "$(main_window)" ]; do :; done
    now="$(date +%s%N)"
    echo "$pid $(( (now - start) / 1000000 ))"
}

quit_game() {
    local pid="$1"
    # Q held across a few turns ends the game and the program.
    xdotool keydown q
    sleep 0.3
    xdotool keyup q
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# CPU (% of one core) of a running game over $seconds seconds: $1 the sound server, $2 "m" to
# press M a second after Start Game, the rest the game's arguments.
game_cpu() {
    local server="$1" press="$2" pid window a b
    shift 2
    (cd "$work/app" && PULSE_SERVER="$server" XDG_CONFIG_HOME="$work/config"         XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" exec ./kolpin "$@")         >>"$work/kolpin.log" 2>&1 &
    pid=$!
    until [ -n "$(main_window)" ]; do sleep 0.05; done
    window="$(main_window)"
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" 360 412 click 1
    sleep 1
    if [ "$press" = m ]; then
        xdotool key m
    fi
    sleep 1
    a="$(cpu_ticks "$pid")"; sleep "$seconds"; b="$(cpu_ticks "$pid")"
    quit_game "$pid"
    awk -v t=$((b - a)) -v hz="$hz" -v s="$seconds" 'BEGIN {print 100 * t / hz / s}'
}

if [ "$muted" = 1 ]; then
    : >"$work/silent"; : >"$work/by-m"; : >"$work/no-music"; : >"$work/ratio-m"; : >"$work/ratio-start"
    for run in $(seq "$runs"); do
        # The order turns each round, so a drift of the machine weighs on every mode alike.
        order=(silent by-m no-music)
        for ((i = 0; i < (run - 1) % 3; i++)); do order=("${order[@]:1}" "${order[0]}"); done
        for mode in "${order[@]}"; do
            # Each run starts from the music switched on in the settings.
            rm -rf "$work/config"
            case "$mode" in
                silent) game_cpu "$no_server" - >>"$work/silent" ;;
                by-m) game_cpu "$sound_server" m >>"$work/by-m" ;;
                no-music) game_cpu "$sound_server" - --no-music >>"$work/no-music" ;;
            esac
        done
        s="$(tail -n 1 "$work/silent")"; m="$(tail -n 1 "$work/by-m")"; n="$(tail -n 1 "$work/no-music")"
        awk -v m="$m" -v s="$s" 'BEGIN {print (s > 0 ? m / s : 0)}' >>"$work/ratio-m"
        awk -v n="$n" -v s="$s" 'BEGIN {print (s > 0 ? n / s : 0)}' >>"$work/ratio-start"
        echo "round $run (${order[*]}): without sound $s%, muted by M $m%, started --no-music $n%"
    done
    echo
    echo "Medians of $runs interleaved rounds of ${seconds} s, CPU of a running game (% of one core):"
    printf '  %-46s %8.2f\n' "without any sound server" "$(median <"$work/silent")"
    printf '  %-46s %8.2f\n' "muted with M after the music started" "$(median <"$work/by-m")"
    printf '  %-46s %8.2f\n' "started with --no-music" "$(median <"$work/no-music")"
    printf '  %-46s %8.2f   goal 1\n' "ratio muted by M / without sound" "$(median <"$work/ratio-m")"
    printf '  %-46s %8.2f   goal 1\n' "ratio --no-music / without sound" "$(median <"$work/ratio-start")"
    exit 0
fi

# A first start warms the file cache; it is not counted.
read -r pid _ < <(launch /dev/null)
kill "$pid"; wait "$pid" 2>/dev/null || true

: >"$work/startup"; : >"$work/idle"; : >"$work/game"; : >"$work/rss"; : >"$work/mean"; : >"$work/p99"
for run in $(seq "$runs"); do
    log="$work/turns-$run.log"
    read -r pid startup_ms < <(launch "$log")
    pids+=("$pid")
    echo "$startup_ms" >>"$work/startup"
    sleep 1
    a="$(cpu_ticks "$pid")"; sleep "$seconds"; b="$(cpu_ticks "$pid")"
    awk -v t=$((b - a)) -v hz="$hz" -v s="$seconds" 'BEGIN {print 100 * t / hz / s}' >>"$work/idle"

    window="$(main_window)"
    xdotool mousemove --window "$window" 360 412 click 1
    sleep 1
    a="$(cpu_ticks "$pid")"; sleep "$seconds"; b="$(cpu_ticks "$pid")"
    awk -v t=$((b - a)) -v hz="$hz" -v s="$seconds" 'BEGIN {print 100 * t / hz / s}' >>"$work/game"
    awk '/^VmRSS/ {print $2 / 1024}' "/proc/$pid/status" >>"$work/rss"

    xdotool windowfocus --sync "$window"
    quit_game "$pid"
    # Turn lengths in milliseconds, from the turn log (microseconds), without the first turns.
    awk 'NR > 1 {print ($1 - last) / 1000} {last = $1}' "$log" | tail -n +10 >"$work/turns"
    awk '{s += $1} END {print s / NR}' "$work/turns" >>"$work/mean"
    sort -g "$work/turns" | awk '{v[NR] = $1} END {i = int(NR * 0.99); if (i < 1) i = 1; print v[i]}' >>"$work/p99"
    echo "run $run: start-up $startup_ms ms, idle $(tail -n 1 "$work/idle")%," \
         "game $(tail -n 1 "$work/game")%, RSS $(tail -n 1 "$work/rss") MiB," \
         "turns $(wc -l <"$work/turns"), mean $(tail -n 1 "$work/mean") ms, p99 $(tail -n 1 "$work/p99") ms"
done

echo
echo "Medians of $runs runs ($([ "$with_sound" = 1 ] && echo "music into a null sink" || echo "silent")):"
printf '  %-46s %8s   goal\n' "measure" "median"
printf '  %-46s %8.2f   <= 1\n' "CPU, game running, no input (% of one core)" "$(median <"$work/game")"
printf '  %-46s %8.2f   0\n' "CPU at Idle (% of one core)" "$(median <"$work/idle")"
printf '  %-46s %8.1f   <= 60\n' "resident memory during a game (MiB)" "$(median <"$work/rss")"
printf '  %-46s %8.0f   <= 150\n' "start to window mapped, warm (ms)" "$(median <"$work/startup")"
printf '  %-46s %8.3f   15.625\n' "turn length, mean (ms)" "$(median <"$work/mean")"
printf '  %-46s %8.3f   <= 16.5\n' "turn length, 99th percentile (ms)" "$(median <"$work/p99")"
