#!/usr/bin/env bash
# Three games in a real X window, each lost with Down held: the record holds their three lines,
# and Ctrl+I shows the Statistics window with their chart; Escape closes it.
# Usage: record_window_test.sh APP_FOLDER. With KOLPIN_DOCS_PICTURES set, the window's picture
# is also kept there as statistics-three-games.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
require_tools Xvfb xdotool import

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid

start_xvfb
start_game
record="$work/data/kolpin/games.csv"
for game in 1 2 3; do
    xdotool windowfocus --sync "$(main_window)"
    click_start
    sleep 0.3
    lose_game_and_enter_name "Player $game"
    lines() { [ -f "$record" ] && [ "$(wc -l <"$record")" -eq $((game + 1)) ]; }
    wait_for 20 lines || fail "the record does not hold game $game"
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Kolpin\$' >/dev/null 2>&1" ||
        fail "a dialog is still open after game $game"
done

echo "--- $record"
cat "$record"
head -n 1 "$record" | grep -qx 'when,games,start_level,picture_set,rolling,end,score,stage,tiles,pieces,longest_chain,biggest_wave,sweeps,sweep_tiles,seconds' ||
    fail "the record's header"
[ "$(grep -c ',1,1,1,yes,lost,' "$record")" -eq 3 ] || fail "three lost games at Level 1"
[ ! -e "$work/app/games.csv" ] || fail "the record was written into the game's folder"

xdotool windowfocus --sync "$(main_window)"
xdotool key ctrl+i
stats_window() { xdotool search --onlyvisible --name '^Statistics$' 2>/dev/null | head -n 1; }
wait_for 20 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Statistics\$" 2>/dev/null)" ]' ||
    fail "Ctrl+I showed no Statistics window"
sleep 0.5
import -window "$(stats_window)" "$work/statistics.png"
if [ -n "${KOLPIN_DOCS_PICTURES:-}" ]; then
    cp "$work/statistics.png" "$KOLPIN_DOCS_PICTURES/statistics-three-games.png"
fi
# The chart's bars are its one green: three games draw three bars' worth of it.
green="$(convert "$work/statistics.png" -fill black +opaque 'rgb(0,200,0)' -fill white -opaque 'rgb(0,200,0)' \
    -format '%[fx:round(mean*w*h)]' info:)"
[ "$green" -gt 100 ] || fail "the chart shows no bars ($green green pixels)"
xdotool windowfocus --sync "$(stats_window)"
xdotool key Escape
wait_for 10 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Statistics\$" 2>/dev/null)" ]' ||
    fail "Escape did not close the Statistics window"
kill -0 "$game_pid" || fail "the game ended"
echo "PASS: three games recorded, the Statistics window shows their chart and closes with Escape"
