#!/usr/bin/env bash
# The benchmark: the release build of the game against its floors, in one interleaved run under Xvfb.
# Usage: bench/run.sh [ROUNDS] [--before DIR] [--before-tool PATH] [--pin | --no-pin]
#        (default 5 rounds)
#
# Each round measures, in an order that turns from round to round so that a drift of the machine
# weighs on every item alike:
#   silent  the game with no reachable sound server: start-up to its mapped window, CPU at Idle,
#           then CPU, resident and locked memory in a running game (Start Game clicked, no input);
#   music   the game with its music into a private PulseAudio null sink: the same, and the
#           sound server's CPU;
#   muted   the game muted with M once its music has started, with the turn log on, and its
#           resident memory 3 s after M;
#   render  the offline rendering of BGM01.mid, the first track of a game, by the build's
#           kolpin_media_tool with the game's synthesizer settings, as CPU per second of music
#           (the synthesizer's: the track is rendered from a folder without its Ogg rendering);
#   played  a played game, the same keys for every build and round (Down held all the way, Left
#           and Right in a fixed order), the music off, once with its sound effects on and once
#           off: the game's CPU and the sound server's, and the sounds played a second;
#   floor   a timer floor: an empty window of the game's size that wakes 64 times a second;
#   empty   an empty window: start-up to mapped window, resident memory while idle.
# It then prints medians of the rounds: the ratios of the game to its floors, each computed
# within a round, and the absolute figures beside them; each row gives the lowest and highest
# round beside its median, and its verdict is taken on that spread: "met" when every round is
# within the goal, "not met" when none is, "within noise" when the rounds fall on both sides.
# --before DIR also measures the game folder DIR of another build, in the same rounds and against
# the same floors, and prints both side by side; its kolpin_media_tool is taken from
# DIR/../audio/ unless --before-tool PATH names it.
# --pin (the default on a machine of four cores or more) runs the X server, the sound server and
# each measured program on cores of their own (taskset), so that neither a neighbour on the
# machine nor the servers move the game's figures from round to round; --no-pin leaves them free.
# Start-up is timed to the window's map event, as the X server reports it (bench/map_time.py).
# BENCH_SECONDS sets each CPU reading (20 s), BENCH_IDLE_SECONDS the reading at Idle (5 s) and
# BENCH_STARTS the starts timed per program and round (3), BENCH_RENDERS the renderings per build
# and round (3), BENCH_RENDER_REPEATS the times the track is rendered in one of them (8);
# BENCH_READINGS=FILE keeps every reading of the run ("ROUND KEY VALUE" lines), and
# `awk -v builds="after before" -v rounds=N -v seconds=S -f bench/report.awk FILE` prints its table.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
usage="usage: bench/run.sh [ROUNDS] [--before DIR] [--before-tool PATH] [--pin | --no-pin]"
rounds=5
pin=""
before_app=""
before_tool=""
while [ $# -gt 0 ]; do
    case "$1" in
        --before)
            [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
            before_app="$(cd "$2" && pwd)"
            shift 2
            ;;
        --before-tool)
            [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
            before_tool="$(readlink -f "$2")"
            shift 2
            ;;
        --pin) pin=yes; shift ;;
        --no-pin) pin=no; shift ;;
        *[!0-9]* | "") echo "$usage" >&2; exit 2 ;;
        *) rounds="$1"; shift ;;
    esac
done
[ "$rounds" -ge 1 ] || { echo "$usage" >&2; exit 2; }
[ "$rounds" -ge 5 ] || echo "note: $rounds rounds; medians of fewer than 5 are rough" >&2
seconds="${BENCH_SECONDS:-20}"
idle_seconds="${BENCH_IDLE_SECONDS:-5}"
starts="${BENCH_STARTS:-3}"
renders="${BENCH_RENDERS:-3}"
repeats="${BENCH_RENDER_REPEATS:-8}"
cores="$(nproc)"
[ -n "$pin" ] || { [ "$cores" -ge 4 ] && pin=yes || pin=no; }
if [ "$pin" = yes ]; then
    command -v taskset >/dev/null || { echo "taskset is missing (util-linux)" >&2; exit 2; }
    [ "$cores" -ge 4 ] || { echo "--pin needs four cores or more" >&2; exit 2; }
    # The last cores: the measured program, the X server, the sound server, and one for the rest.
    measured_core=$((cores - 1))
    x_core=$((cores - 2))
    sound_core=$((cores - 3))
    pinned() { taskset -c "$measured_core" "$@"; }
else
    pinned() { "$@"; }
fi
run_start="$EPOCHSECONDS"

bench_dir="$PWD/bench"
cmake --preset release >/dev/null
cmake --build --preset release --parallel \
    --target kolpin kolpin_assets kolpin_media_tool kolpin_timer_floor >/dev/null
floor_program="$PWD/build-release/bench/kolpin_timer_floor"

source tests/support/x_session.sh
source tests/support/sound_session.sh
start_xvfb
xvfb_pid="${pids[-1]}"
[ "$pin" = yes ] && taskset -pc "$x_core" "$xvfb_pid" >/dev/null
mkdir -p "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
# Every program of the run keeps its configuration and data in the work folder.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
# A client that finds no sound server gives up; it never starts one of its own.
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"
no_server="unix:$work/no-sound-server"
start_sound_server
sound_server="$server"
[ "$pin" = yes ] && taskset -apc "$sound_core" "$pulse_pid" >/dev/null

# Each build's game runs from a copy of its folder, so its Hall of Fame stays in the work folder.
declare -A game_dir tool_of
builds=(after)
game_dir[after]="$work/game-after"
tool_of[after]="$PWD/build-release/audio/kolpin_media_tool"
cp -r build-release/app "${game_dir[after]}"
if [ -n "$before_app" ]; then
    builds+=(before)
    game_dir[before]="$work/game-before"
    tool_of[before]="${before_tool:-$(readlink -f "$before_app/../audio/kolpin_media_tool")}"
    [ -x "${tool_of[before]}" ] || fail "no kolpin_media_tool for $before_app (give --before-tool)"
    cp -r "$before_app" "${game_dir[before]}"
fi
# The track the media tools render, each build's copy alone in a folder of its own: a build that
# keeps a ready rendering beside its tracks would play that instead of synthesising the track.
declare -A render_track
for build in "${builds[@]}"; do
    [ -x "${game_dir[$build]}/kolpin" ] || fail "no kolpin in the game folder of $build"
    mkdir -p "$work/render-$build"
    cp "${game_dir[$build]}/BGM01.mid" "$work/render-$build/"
    render_track[$build]="$work/render-$build/BGM01.mid"
done

game_title="^$(main_title) "
floor_title='^Timer floor$'
empty_title='^Empty window$'
hz="$(getconf CLK_TCK)"

window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
no_window() { [ -z "$(window_of "$1")" ]; }
now_us() { echo "${EPOCHREALTIME/./}"; }
# Whether process $1, a child of this script, has ended (it stays a zombie until it is waited for).
ended() {
    local state=""
    { read -r _ _ state _ <"/proc/$1/stat"; } 2>/dev/null || true
    [ "$state" = Z ] || [ -z "$state" ]
}
median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# One reading of the round: "ROUND KEY VALUE".
record() { echo "$round $1 $2" >>"$readings"; }

# Starts "$@" in folder $1 (on the measured core when pinned) and waits for the map event of a
# window whose title matches $2; sets $launched, the process, and $startup_ms, the time from the
# start to that event.
launch() {
    local folder="$1" title="$2" out
    shift 2
    kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server of this run (pid $xvfb_pid) is gone"
    out="$(cd "$folder" && /usr/bin/python3 "$bench_dir/map_time.py" "$title" 30 -- \
        $([ "$pin" = yes ] && echo taskset -c "$measured_core") "$@" 2>>"$work/programs.log")" ||
        fail "$* mapped no window: $(tail -n 1 "$work/programs.log")"
    read -r launched startup_ms <<<"$out"
    pids+=("$launched")
}

# Ends a program this run started and waits until its window is gone from the screen. The
# programs are the map timer's children, not this shell's: they are ended by their process id.
stop_program() {
    stop_process "$1"
    wait_for 10 ended "$1" || kill -9 "$1" 2>/dev/null || true
    wait_for 10 no_window "$2" || fail "a window matching $2 stayed after its program ended"
}

# A reading of process $1's CPU time: a line "MICROSECONDS CLOCK_TICKS MAIN_THREAD_WAKES", then
# "TID NANOSECONDS" for each of its threads.
snapshot() {
    local task ns _
    echo "$(now_us) $(awk '{print $14 + $15}' "/proc/$1/stat")" \
        "$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/task/$1/status")"
    for task in /proc/"$1"/task/*; do
        { read -r ns _ <"$task/schedstat" && echo "${task##*/} $ns"; } 2>/dev/null || true
    done
}

# Between two snapshots: "CPU WAKES", the CPU as % of one core and the main thread's wake-ups a
# second. The threads' own counts are exact to the nanosecond; if a thread ended in between, its
# time is only in the process's count, in clock ticks, which is then taken instead.
between() {
    awk -v hz="$hz" '
        FNR == 1 { if (NR == 1) { t0 = $1; k0 = $2; w0 = $3 } else { t1 = $1; k1 = $2; w1 = $3 }; next }
        NR == FNR { a[$1] = $2; next }
        { b[$1] = $2 }
        END {
            ended = 0
            for (t in a) if (!(t in b)) ended = 1
            ns = 0
            if (ended) ns = (k1 - k0) * 1e9 / hz
            else for (t in b) ns += b[t] - ((t in a) ? a[t] : 0)
            us = t1 - t0
            printf "%.4f %.2f\n", 100 * ns / (us * 1000), (w1 - w0) * 1e6 / us
        }' "$1" "$2"
}

# CPU of process $1 over $2 seconds: "CPU WAKES", as between() gives them.
cpu_over() {
    snapshot "$1" >"$work/a"
    sleep "$2"
    snapshot "$1" >"$work/b"
    between "$work/a" "$work/b"
}

# Resident and locked memory of process $1, in MiB: "RSS LOCKED".
memory() { awk '/^VmRSS/ {r = $2} /^VmLck/ {l = $2} END {printf "%.2f %.2f\n", r / 1024, l / 1024}' "/proc/$1/status"; }

quit_game() {
    local pid="$1" window="$2"
    # Q held across a few turns ends the game and the program.
    xdotool windowfocus --sync "$window"
    hold_key q 0.3
    wait_for 5 ended "$pid" || echo "note: the game did not quit on Q; it was ended" >&2
    stop_program "$pid" "$game_title"
}

# The game of build $2 in mode $1 (silent, music or muted).
game_slot() {
    local mode="$1" build="$2" server="$no_server" turn_log="" count=1 i pid window cpu wakes rss locked
    local times=()
    [ "$mode" = silent ] || server="$sound_server"
    [ "$mode" = muted ] && turn_log="$work/turns.log"
    [ "$mode" = silent ] && count="$starts"
    for ((i = 1; i <= count; i++)); do
        # Each game starts from the default settings, music on.
        rm -rf "$XDG_CONFIG_HOME/kolpin"
        launch "${game_dir[$build]}" "$game_title" \
            env PULSE_SERVER="$server" KOLPIN_TURN_LOG="$turn_log" ./kolpin
        times+=("$startup_ms")
        ((i == count)) || stop_program "$launched" "$game_title"
    done
    pid="$launched"
    window="$(window_of "$game_title")"
    if [ "$mode" = silent ]; then
        record "$build.startup" "$(printf '%s\n' "${times[@]}" | median)"
        sleep 1
        read -r cpu _ < <(cpu_over "$pid" "$idle_seconds")
        record "$build.idle" "$cpu"
    fi
    xdotool mousemove --window "$window" 360 412 click 1
    sleep 1
    if [ "$mode" = muted ]; then
        xdotool key m
        # What the game keeps a few seconds after M, read beside the CPU reading.
        rm -f "$work/rss-after-m"
        (sleep 3 && memory "$pid" >"$work/rss-after-m") &
        after_m_reader=$!
    fi
    sleep 1
    snapshot "$pid" >"$work/a"
    snapshot "$pulse_pid" >"$work/server-a"
    sleep "$seconds"
    snapshot "$pid" >"$work/b"
    snapshot "$pulse_pid" >"$work/server-b"
    # The sound server untouched by a silent game: what it costs when nothing plays.
    [ "$mode" = silent ] && record "$build.server_idle_cpu" "$(between "$work/server-a" "$work/server-b" | cut -d' ' -f1)"
    if [ "$mode" = music ] && [ -z "$(PULSE_SERVER="$sound_server" pactl list short sink-inputs)" ]; then
        echo "note: round $round, $build: the game sent no stream to the sound server" >&2
    fi
    read -r cpu wakes < <(between "$work/a" "$work/b")
    read -r rss locked < <(memory "$pid")
    record "$build.${mode}_cpu" "$cpu"
    record "$build.${mode}_wakes" "$wakes"
    record "$build.${mode}_rss" "$rss"
    record "$build.${mode}_lck" "$locked"
    if [ "$mode" = muted ]; then
        wait "$after_m_reader" || true
        if read -r rss _ <"$work/rss-after-m"; then
            record "$build.after_m_rss" "$rss"
        fi
    fi
    [ "$mode" = music ] && record "$build.server_cpu" "$(between "$work/server-a" "$work/server-b" | cut -d' ' -f1)"
    quit_game "$pid" "$window"
    if [ "$mode" = muted ]; then
        # Turn lengths in milliseconds from the turn log (microseconds since the game's clock
        # started), of the turns within the CPU reading, which began about 2 s after the first
        # turn: the turns of the press of M and of the quit are left out.
        # Lines of two fields are the sounds played, not turns.
        awk -v s="$seconds" 'NF != 1 {next}
            !seen {first = $1; last = $1; seen = 1; next}
            $1 - first > 2e6 && $1 - first <= (2 + s) * 1e6 {print ($1 - last) / 1000}
            {last = $1}' "$turn_log" >"$work/turns"
        record "$build.turn_mean" "$(awk '{s += $1} END {print NR ? s / NR : 0}' "$work/turns")"
        record "$build.turn_p99" "$(sort -g "$work/turns" |
            awk '{v[NR] = $1} END {i = int(NR * 0.99); if (i < 1) i = 1; print v[i] + 0}')"
    fi
}

# CPU seconds (user and system) of "$@", then the length in seconds of each piece it rendered.
render_run() {
    local TIMEFORMAT='%3U %3S'
    { time "$@" >"$work/render.out" 2>>"$work/render.log"; } 2>"$work/render.time" ||
        fail "$* failed: $(cat "$work/render.out")"
    awk '{print $1 + $2}' "$work/render.time"
    sed -n 's/^.*: \([0-9.]*\) s, RMS .*$/\1/p' "$work/render.out"
}

# The offline rendering of BGM01.mid by build $1's media tool, as CPU per second of music, on the
# measured core. One short rendering is a burst that swings by a fifth between rounds: the whole
# track is rendered $repeats times in one process, long enough to be steady, and the median of
# $renders such runs is taken. The same runs with the track rendered once give the tool's
# start-up (loading the soundfont), which is taken out: render_cpu is the steady rendering alone,
# render_once the plain single rendering beside it.
render_slot() {
    local build="$1" track="${render_track[$1]}" once many i one all seconds tracks=()
    for ((i = 0; i < repeats; i++)); do tracks+=("$track"); done
    : >"$work/once"
    : >"$work/many"
    for ((i = 0; i < renders; i++)); do
        mapfile -t once < <(render_run pinned "${tool_of[$build]}" render "$track")
        mapfile -t many < <(render_run pinned "${tool_of[$build]}" render "${tracks[@]}")
        [ "${#once[@]}" -ge 2 ] && [ "${#many[@]}" -ge $((repeats + 1)) ] ||
            fail "unexpected output of ${tool_of[$build]} render"
        echo "${once[0]}" >>"$work/once"
        echo "${many[0]}" >>"$work/many"
    done
    one="$(median <"$work/once")"
    all="$(median <"$work/many")"
    seconds="${once[1]}"
    record "$build.render_cpu" "$(awk -v a="$one" -v b="$all" -v s="$seconds" -v n="$repeats" \
        'BEGIN {print 100 * (b - a) / ((n - 1) * s)}')"
    record "$build.render_once" "$(awk -v a="$one" -v s="$seconds" 'BEGIN {print 100 * a / s}')"
}

# The keys of a played game, one step of 0.2 s a line: 0 holds Left, 1 holds Right, 2 neither,
# while Down stays held all the way, so that a piece lands about every 1.4 s. The steps come from
# a fixed seed and every played game of the run plays them alike; they spread the pieces over
# the board, so that a game lasts about 40 s, longer than a reading.
play_steps() { awk -v n="$1" 'BEGIN {srand(33); for (i = 0; i < n; i++) print int(rand() * 3)}'; }

# Closes the game's message and input boxes (a lost game's message, the Hall of Fame's prompt)
# with Return, each in turn; returns 0 if there was any.
close_dialogs() {
    local closed=1 dialog
    while dialog="$(dialog_window)" && [ -n "$dialog" ]; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        hold_key Return
        closed=0
        wait_for 5 gone "$dialog" || break
    done
    return "$closed"
}
gone() { [ -z "$(xdotool search --onlyvisible --name '^Kolpin$' 2>/dev/null | grep -x "$1")" ]; }

# Plays the steps of $work/steps into the game's window $1 until $work/stop-playing appears; a
# lost game is closed and another started, so that the reading sees a game all along.
play() {
    local window="$1" step
    xdotool windowfocus --sync "$window"
    xdotool keydown Down
    while read -r step && [ ! -e "$work/stop-playing" ]; do
        case "$step" in
            0) hold_key Left 0.2 ;;
            1) hold_key Right 0.2 ;;
            *) sleep 0.2 ;;
        esac
        if [ -n "$(dialog_window)" ]; then
            echo lost >>"$work/games-lost"
            xdotool keyup Down
            close_dialogs || true
            xdotool windowfocus --sync "$window"
            xdotool mousemove --window "$window" 360 412 click 1
            sleep 0.5
            xdotool keydown Down
        fi
    done <"$work/steps"
    xdotool keyup Down
    # Steps run out: the game goes on by itself until the reading ends.
    wait_for $((seconds + 20)) test -e "$work/stop-playing" || true
}

# The same played game of build $2 with its sound effects on or off ($1: on or off), the music
# off, into the sound server: the game's CPU and the sound server's over the same seconds, and
# with effects on, how many sounds a second it played.
played_slot() {
    local mode="$1" build="$2" pid window player cpu _
    local turn_log="$work/played-turns.log"
    rm -rf "$XDG_CONFIG_HOME/kolpin"
    mkdir -p "$XDG_CONFIG_HOME/kolpin"
    printf '[music]\non=false\n\n[sound]\neffects=%s\n' \
        "$([ "$mode" = on ] && echo true || echo false)" >"$XDG_CONFIG_HOME/kolpin/kolpin.ini"
    launch "${game_dir[$build]}" "$game_title" \
        env PULSE_SERVER="$sound_server" KOLPIN_TURN_LOG="$turn_log" ./kolpin
    pid="$launched"
    window="$(window_of "$game_title")"
    xdotool mousemove --window "$window" 360 412 click 1
    sleep 1
    rm -f "$work/stop-playing" "$work/games-lost"
    play "$window" &
    player=$!
    # The reading begins once the first pieces have landed.
    sleep 3
    snapshot "$pid" >"$work/a"
    snapshot "$pulse_pid" >"$work/server-a"
    sleep "$seconds"
    snapshot "$pid" >"$work/b"
    snapshot "$pulse_pid" >"$work/server-b"
    touch "$work/stop-playing"
    wait "$player" || true
    read -r cpu _ < <(between "$work/a" "$work/b")
    record "$build.effects_${mode}_cpu" "$cpu"
    record "$build.effects_${mode}_games_lost" "$([ -e "$work/games-lost" ] && wc -l <"$work/games-lost" || echo 0)"
    record "$build.effects_${mode}_server_cpu" "$(between "$work/server-a" "$work/server-b" | cut -d' ' -f1)"
    close_dialogs || true
    # Q is held until the program ends: a landing's waves hold the game's key polls for half a
    # second each, longer than quit_game's press.
    xdotool windowfocus --sync "$window"
    xdotool keydown q
    wait_for 10 ended "$pid" || echo "note: the played game did not quit on Q; it was ended" >&2
    xdotool keyup q
    stop_program "$pid" "$game_title"
    # A lost game may have entered the Hall of Fame: the next games start from the folder as built.
    rm -f "${game_dir[$build]}/HoF.dat"
    # The turn log holds a line for each turn and, with effects on, one of two fields for each
    # sound played; it is written out as the game ends.
    if [ "$mode" = on ] && [ -s "$turn_log" ]; then
        # The reading began about 4 s after the first turn (the click on Start Game).
        record "$build.effects_played" "$(awk -v s="$seconds" '
            first == "" {first = $1}
            NF == 2 && $1 - first > 4e6 && $1 - first <= (4 + s) * 1e6 {n++}
            END {printf "%.3f\n", n / s}' "$turn_log")"
    fi
}

floor_slot() {
    local pid cpu wakes rss _
    launch "$(dirname "$floor_program")" "$floor_title" env "$floor_program"
    pid="$launched"
    sleep 2
    read -r cpu wakes < <(cpu_over "$pid" "$seconds")
    read -r rss _ < <(memory "$pid")
    record floor.cpu "$cpu"
    record floor.wakes "$wakes"
    record floor.rss "$rss"
    stop_program "$pid" "$floor_title"
}

empty_slot() {
    local i rss _ times=()
    for ((i = 1; i <= starts; i++)); do
        launch "$(dirname "$floor_program")" "$empty_title" env "$floor_program" --empty
        times+=("$startup_ms")
        ((i == starts)) || stop_program "$launched" "$empty_title"
    done
    sleep 1
    read -r rss _ < <(memory "$launched")
    record empty.startup "$(printf '%s\n' "${times[@]}" | median)"
    record empty.rss "$rss"
    stop_program "$launched" "$empty_title"
}

# A first start of each program warms the file cache; it is not counted.
round=0
for build in "${builds[@]}"; do
    launch "${game_dir[$build]}" "$game_title" env PULSE_SERVER="$no_server" ./kolpin
    stop_program "$launched" "$game_title"
    render_run "${tool_of[$build]}" render "${render_track[$build]}" >/dev/null
done
launch "$(dirname "$floor_program")" "$empty_title" env "$floor_program" --empty
stop_program "$launched" "$empty_title"

# Items whose figures are divided by each other stand next to each other.
items=()
for build in "${builds[@]}"; do items+=("silent $build"); done
items+=(floor)
for build in "${builds[@]}"; do items+=("music $build" "render $build"); done
items+=(empty)
for build in "${builds[@]}"; do items+=("muted $build"); done
for build in "${builds[@]}"; do items+=("played_off $build" "played_on $build"); done

play_steps $(((seconds + 30) * 5)) >"$work/steps"

# Readings go straight to their file, so a run that fails part way keeps the rounds it made.
readings="${BENCH_READINGS:-$work/readings}"
: >"$readings"
for ((round = 1; round <= rounds; round++)); do
    shift_by=$(((round - 1) % ${#items[@]}))
    order=("${items[@]:shift_by}" "${items[@]:0:shift_by}")
    round_start="$EPOCHSECONDS"
    for item in "${order[@]}"; do
        read -r kind build <<<"$item"
        case "$kind" in
            silent | music | muted) game_slot "$kind" "$build" ;;
            render) render_slot "$build" ;;
            played_off) played_slot off "$build" ;;
            played_on) played_slot on "$build" ;;
            floor) floor_slot ;;
            empty) empty_slot ;;
        esac
    done
    echo "round $round of $rounds, $((EPOCHSECONDS - round_start)) s, order: $(IFS=,; echo "${order[*]}")"
    for build in "${builds[@]}"; do
        awk -v r="$round" -v b="$build" '$1 == r {v[$2] = $3}
            function ratio(n, d) { return (n in v) && v[d] > 0 ? sprintf("%.2f", v[n] / v[d]) : "-" }
            END {
                if ((b ".music_cpu") in v && (b ".silent_cpu") in v && (b ".server_cpu") in v)
                    v[b ".music_added_server"] = v[b ".music_cpu"] - v[b ".silent_cpu"] + v[b ".server_cpu"] - v[b ".server_idle_cpu"]
                printf "  %-6s silent/floor CPU %s, music/render CPU %s, music added (server too)/render %s,",
                    b, ratio(b ".silent_cpu", "floor.cpu"), ratio(b ".music_cpu", b ".render_cpu"),
                    ratio(b ".music_added_server", b ".render_cpu")
                printf " RSS music %.1f MiB, silent %.1f MiB,", v[b ".music_rss"], v[b ".silent_rss"]
                printf " start-up/empty %s,", ratio(b ".startup", "empty.startup")
                printf " effects on/off CPU %s\n", ratio(b ".effects_on_cpu", b ".effects_off_cpu")
            }' "$readings"
    done
done

echo
awk -v builds="${builds[*]}" -v rounds="$rounds" -v seconds="$seconds" -f bench/report.awk "$readings"
echo "run time $((EPOCHSECONDS - run_start)) s"
