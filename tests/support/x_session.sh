# The shell side of the real-window tests: a work folder removed on exit, processes ended by
# their ids, waits, a private Xvfb, and the game's windows, clicks and held keys.
# Source it after `set -euo pipefail`. It sets $work, the work folder, and $pids, the processes
# started (append to it); every log "$work"/*.log is shown when a check fails.

work="$(mktemp -d)"
pids=()
support="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Fails unless every command named is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing"
    done
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$(($1 * 10)) n
    shift
    for ((n = 0; n < limit; n++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Ends one process this script started, by its id, and forgets it.
stop_process() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    local kept=() pid
    for pid in "${pids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    pids=("${kept[@]}")
}

# A private X server on a display it picks itself, of the size $1 (1024x768 if none); exports
# DISPLAY. A server that another one shadows on its number (see start.sh) is ended and another
# started; the last of $pids is the server.
start_xvfb() {
    local attempt number
    for attempt in 1 2 3; do
        rm -f "$work/display"
        "$support/start.sh" xvfb 3 "${1:-}" 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
        pids+=($!)
        wait_for 20 test -s "$work/display" || fail "Xvfb gave no display"
        number="$(head -n 1 "$work/display")"
        if "$support/start.sh" xvfb-owns "${pids[-1]}" "$number"; then
            xvfb_pid="${pids[-1]}"
            export DISPLAY=":$number"
            return
        fi
        echo "display :$number is not this Xvfb's alone (attempt $attempt)" >>"$work/xvfb.log"
        stop_process "${pids[-1]}"
    done
    fail "Xvfb found no display of its own"
}

# The version read from the build's generated header: version_of BUILD_DIR.
version_of() { sed -n 's/.* version\[\] = "\(.*\)";/\1/p' "$1/generated/kolpin_version.h"; }

# The game in folder $game_dir ($work/app unless set), its output added to $game_log
# ($work/kolpin.log unless set): start_game [NAME=VALUE ...] [COMMAND [ARGUMENT ...]], as
# start.sh game takes them. Sets game_pid and returns once the main window is shown.
start_game() {
    "$support/start.sh" game "$work" "${game_dir:-$work/app}" "$@" \
        >>"${game_log:-$work/kolpin.log}" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    if ! wait_for 20 has_main; then
        kill -0 "${xvfb_pid:-}" 2>/dev/null || fail "the main window did not appear: the X server has ended"
        fail "the main window did not appear"
    fi
}
# Whether the game started last has ended.
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# The main window's caption and its controls, as main_window.txt gives them.
main_title() { sed -n 's/^title //p' "$support/main_window.txt"; }
# The middle of a control in client pixels, "x y": point_of Start_Btn.
point_of() { awk -v name="$1" '$1 == name { print $2, $3 }' "$support/main_window.txt"; }

main_window() { xdotool search --onlyvisible --name "^$(main_title) " 2>/dev/null | head -n 1; }
# Message and input boxes have the title "Kolpin" alone.
dialog_window() { xdotool search --onlyvisible --name '^Kolpin$' 2>/dev/null | head -n 1; }
has_main() { [ -n "$(main_window)" ]; }
has_dialog() { [ -n "$(dialog_window)" ]; }

# A click in the middle of Start_Btn.
click_start() {
    local point
    read -ra point <<<"$(point_of Start_Btn)"
    xdotool mousemove --window "$(main_window)" "${point[0]}" "${point[1]}" click 1
}

# The game polls held keys once a turn, so a key is held across several turns, never tapped.
hold_key() {
    xdotool keydown "$1"
    sleep "${2:-0.2}"
    xdotool keyup "$1"
}

# Holds Down (or the key $2) in the running game until a piece rests above the board, closes
# the game-over message and types the name $1 into the Hall of Fame prompt. There is no window
# manager, so each window gets the keyboard explicitly.
lose_game_and_enter_name() {
    local push="${2:-Down}"
    xdotool windowfocus --sync "$(main_window)"
    xdotool keydown "$push"
    if ! wait_for 180 has_dialog; then
        xdotool keyup "$push"
        fail "no game-over message"
    fi
    xdotool keyup "$push"
    local message prompt
    message="$(dialog_window)"
    xdotool windowfocus --sync "$message"
    hold_key Return
    other_dialog() { local w; w="$(dialog_window)"; [ -n "$w" ] && [ "$w" != "$message" ]; }
    wait_for 20 other_dialog || fail "no name prompt after the game-over message"
    prompt="$(dialog_window)"
    xdotool windowfocus --sync "$prompt"
    xdotool type --delay 60 "$1"
    hold_key Return
}
