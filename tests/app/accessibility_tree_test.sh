#!/usr/bin/env bash
# The game as a screen reader meets it over AT-SPI, in a private session bus and Xvfb: the
# logo named, the preview's three tiles told during a game, and the menu opened by Shift+F10
# in the tree, under the main window, until it closes.
# Usage: accessibility_tree_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The session bus, for the accessibility tree, is the test's own.
source "$here/../support/own_bus.sh"
run_on_own_bus "$@"

source "$here/../support/x_session.sh"
cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
start_xvfb
tree() { /usr/bin/python3 "$here/accessibility_tree.py" "$1" >"$work/tree-$1.log" 2>&1; }

start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
window="$(main_window)"
tree menu-closed || fail "a menu is in the tree before any was opened"
xdotool windowfocus --sync "$window"
xdotool key shift+F10
tree menu-open || fail "the open menu is not in the tree under the main window"
xdotool key Escape
tree menu-closed || fail "the closed menu is still in the tree"
xdotool windowfocus --sync "$window"
hold_key ctrl+n 0.3
tree named || fail "the logo is not named, or the preview does not tell its tiles"
hold_key ctrl+q 0.3
wait_for 10 game_ended || fail "Ctrl+Q did not end the program"
echo "PASS: the menu, the logo and the preview as a screen reader reads them"
