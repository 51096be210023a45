#!/usr/bin/env bash
# Takes the screenshots of docs/ in a private Xvfb: the window at 200 %, fullscreen on a
# 1280 x 1024 screen, and the start screen and How to play in German and French.
# Usage: tools/take_screenshots.sh APP_FOLDER [OUT_FOLDER]   (default out: docs/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tests/support/x_session.sh"
out="$(cd "${2:-$here/docs}" && pwd)"

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/config/kolpin"

start_xvfb 1280x1024

# Runs the game in language $1 with the settings lines $2; sets $game_pid and $window.
run_game() {
    printf '[window]\n%s\n' "$2" >"$work/config/kolpin/kolpin.ini"
    start_game LANGUAGE="$1"
    window="$(main_window)"
    sleep 1
}

# A game a few seconds in, at 200 %: Start_Btn's middle, twice its place in window units.
read -ra start <<<"$(point_of Start_Btn)"
run_game en "size=200"
xdotool mousemove --window "$window" $((2 * start[0])) $((2 * start[1])) click 1
sleep 4
import -window "$window" "$out/screenshot-200.png"
stop_process "$game_pid"

# Fullscreen: the 200 % window, 828 x 908 pixels, centred on the 1280 x 1024 screen.
run_game en "fullscreen=true"
xdotool mousemove --window "$window" $((226 + 2 * start[0])) $((58 + 2 * start[1])) click 1
sleep 4
import -window root "$out/screenshot-fullscreen.png"
stop_process "$game_pid"

for language in de fr; do
    run_game "$language" "size=100"
    import -window "$window" "$out/start-$language.png"
    xdotool windowfocus --sync "$window"
    hold_key F1 0.1
    help_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
    case "$language" in
        de) title='^Spielanleitung$' ;;
        fr) title='^Comment jouer$' ;;
    esac
    wait_for 10 test -n "$(help_window "$title")" || fail "$language: no How to play window"
    sleep 0.5
    import -window "$(help_window "$title")" "$out/help-$language.png"
    stop_process "$game_pid"
done
echo "screenshots written to $out"
