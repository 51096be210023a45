#!/usr/bin/env bash
# Under a real Wayland compositor (weston, nested in a private Xvfb that gives it a keyboard),
# with Qt's Wayland platform and no X display for the game: the main window maps with the app id
# of the desktop entry, Ctrl+N starts a game, another client taking the focus pauses it until
# Enter, F11 shows it fullscreen with the preview drawn, Ctrl+Q ends the program.
# Usage: wayland_test.sh APP_FOLDER [PICTURE]   PICTURE: where to keep a shot of the running game;
# FULLSCREEN_PICTURE, if set, where to keep the shot taken right after F11.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# Without a compositor or Qt's Wayland plugin there is nothing to test: skipped (77) with the
# reason, except in CI, which installs both.
missing() {
    [ "${CI:-}" = true ] && fail "$1"
    echo "SKIPPED: $1"
    exit 77
}
for tool in Xvfb weston weston-flower xdotool import compare; do
    command -v "$tool" >/dev/null || missing "$tool is missing (scripts/install-deps test)"
done
plugins="$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo "/usr/lib/*/qt6/plugins")"
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null ||
    missing "Qt's Wayland platform plugin is not installed (qt6-wayland)"

cp -r "$1" "$work/app"
picture="${2:-}"
# No tracks: silent whatever sound the machine has.
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

start_xvfb

# No panel (its clock would change the picture) and a plain background.
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff203040
EOF
weston --backend=x11-backend.so --use-pixman --width=640 --height=540 --socket=kolpin-wayland \
    --config="$work/weston.ini" --log="$work/weston.log" >"$work/weston-out.log" 2>&1 &
pids+=($!)
weston_window() { sed -n 's/.*x11 output .*window id \([0-9][0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null; }
has_weston() { [ -S "$work/runtime/kolpin-wayland" ] && [ -n "$(weston_window)" ]; }
wait_for 20 has_weston || fail "weston did not start"
# The compositor's X window takes the keys xdotool sends; weston hands them to its focused client.
xdotool windowfocus --sync "$(weston_window)"

# Wayland only: no X display for the game. WAYLAND_DEBUG logs the protocol the game speaks.
(cd "$work/app" && env -u DISPLAY WAYLAND_DISPLAY=kolpin-wayland QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=1 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    PULSE_SERVER="unix:$work/no-sound-server" ./kolpin) >"$work/kolpin.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# Objects are written wl_surface@16 by libwayland 1.21 and wl_surface#16 by 1.23.
# Keyboard focus entering and leaving the game's surfaces, as the compositor reports it.
entered() { grep -c 'wl_keyboard[@#][0-9]*\.enter(' "$work/kolpin.log" || true; }
left() { grep -c 'wl_keyboard[@#][0-9]*\.leave(' "$work/kolpin.log" || true; }
has_app_id() { grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org\.kolpin\.Kolpin")' "$work/kolpin.log"; }
mapped() { grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$work/kolpin.log" && [ "$(entered)" -ge 1 ]; }
wait_for 20 has_app_id || fail "no toplevel with the app id org.kolpin.Kolpin"
wait_for 20 mapped || fail "the main window did not map and take the keyboard"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Kolpin Ver 2\.20  by the Kolpin developers")' \
    "$work/kolpin.log" || fail "the main window has not its title"

# The compositor's whole output (its X window); the game's window is the only thing on it that
# moves.
shot() { import -window "$(weston_window)" "$1"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
screen_moves() { shot "$work/now.png"; ! same "$1" "$work/now.png"; }

# The window settles (first frames, the background) and then stands still before any game.
settled() { shot "$work/start-1.png"; sleep 1; shot "$work/start-2.png"; same "$work/start-1.png" "$work/start-2.png"; }
wait_for 20 settled || fail "the start screen did not settle"
hold_key ctrl+n 0.3
wait_for 10 screen_moves "$work/start-2.png" || fail "Ctrl+N started no game"
shot "$work/run.png"
# A fall step at stage 1 is about 1.6 seconds.
wait_for 4 screen_moves "$work/run.png" || fail "the board stood still in a running game"
[ -z "$picture" ] || shot "$picture"

# Another client maps a window: the compositor moves the focus to it and the game pauses.
before="$(left)"
(env -u DISPLAY WAYLAND_DISPLAY=kolpin-wayland weston-flower) >"$work/flower.log" 2>&1 &
flower_pid=$!
pids+=("$flower_pid")
focus_left() { [ "$(left)" -gt "$before" ]; }
wait_for 20 focus_left || fail "the other client's window did not take the focus"
sleep 0.5
shot "$work/away-1.png"; sleep 2; shot "$work/away-2.png"
same "$work/away-1.png" "$work/away-2.png" || fail "the board moved while another client had the focus"

# The other client goes away and the focus comes back: still paused until Enter.
before="$(entered)"
stop_process "$flower_pid"
focus_back() { [ "$(entered)" -gt "$before" ]; }
wait_for 20 focus_back || fail "the focus did not come back to the game"
sleep 0.5
shot "$work/back-1.png"; sleep 1; shot "$work/back-2.png"
same "$work/back-1.png" "$work/back-2.png" || fail "the game went on before Enter"
hold_key Return 0.3
wait_for 4 screen_moves "$work/back-2.png" || fail "Enter did not resume the game"

# F11 during the game: fullscreen, the window at the centre of the 640 x 540 output (its
# content at 113, 43), the preview drawn at once, not only when the next piece comes, and the
# line under the score, which nothing draws again during a game, drawn too.
hold_key F11 0.2
lit() { [ "$(convert "$work/fullscreen.png" -crop "$1" +repage -format '%[fx:maxima]' info:)" != 0 ]; }
drawn_after_f11() {
    shot "$work/fullscreen.png"
    lit 30x94+425+243 && lit 105x1+417+211
}
# Five seconds: on a loaded machine (a package build running its tests beside others) two
# were once not enough.
wait_for 5 drawn_after_f11 || fail "after F11 the preview or the line under the score is blank"
[ -z "${FULLSCREEN_PICTURE:-}" ] || cp "$work/fullscreen.png" "$FULLSCREEN_PICTURE"

hold_key ctrl+q 0.3
wait_for 10 game_ended || fail "Ctrl+Q did not end the program"
echo "PASS: on Wayland the window maps as org.kolpin.Kolpin, takes keys, and pauses when away"
