#!/usr/bin/env bash
# A game folder that other users may write (the superuser's, 1777): a plugin and a qt.conf that
# another user puts beside the program never run or count, and the player is told once.
# Usage: planted_plugin_test.sh APP_FOLDER PLUGIN (the built kolpin's folder, the planted plugin)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../support/x_session.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: acting as two users takes the superuser"
    exit 77
fi
require_tools setpriv
player=61001
other=61002
as() {
    local user="$1"
    shift
    setpriv --reuid="$user" --regid="$user" --clear-groups "$@"
}

chmod 755 "$work"
game="$work/game"
mkdir "$game"
cp -r "$1/kolpin" "$1/Images" "$1/logo.png" "$game/"
chmod 1777 "$game"
home="$work/home"
mkdir -p "$home" "$work/marks"
chown "$player:$player" "$home"
chmod 700 "$home"
chmod 1777 "$work/marks"

# What the other user puts in the shared folder: an image-format plugin where Qt looks beside
# the program, and a qt.conf that sends Qt's own plugin folder to another copy of it.
# The built plugin is first put where the other user can read it: the build tree may sit in a
# folder only root may enter (a chroot's /root).
cp "$2" "$work/libplanted.so"
chmod 644 "$work/libplanted.so"
as "$other" mkdir -p "$game/imageformats" "$game/elsewhere/imageformats"
as "$other" cp "$work/libplanted.so" "$game/imageformats/libplanted.so"
as "$other" cp "$work/libplanted.so" "$game/elsewhere/imageformats/libplanted.so"
as "$other" sh -c "printf '[Paths]\nPrefix=%s\nPlugins=%s\n' '$game' '$game/elsewhere' >'$game/qt.conf'"

# Run in the background only: the game takes the place of the background shell (exec), so the
# id the cleanup ends is the game's own, not that of a shell that would leave it running.
run_as_player() {
    exec setpriv --reuid="$player" --regid="$player" --clear-groups \
        env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
        PULSE_SERVER="unix:$home/no-sound-server" QT_QPA_PLATFORM=offscreen \
        KOLPIN_PLANTED_MARK="$work/marks/ran" "$@"
}
as "$player" mkdir -m 700 "$home/runtime"

# Where the planted code would run: at the start, as the logo and the pictures are read.
run_as_player "$game/kolpin" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
told() { grep -q "other users may change the game's folder" "$work/game.log"; }
wait_for 30 bash -c "[ -e '$work/marks/ran' ] || grep -q \"other users may change\" '$work/game.log'" ||
    fail "the game neither started nor told of the shared folder"
# The notice comes after the pictures are read; a moment more for anything loaded late.
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
[ ! -e "$work/marks/ran" ] || fail "a plugin another user planted ran as the player"
told || fail "the player was not told that other users may change the game's folder"
[ "$(grep -c "other users may change" "$work/game.log")" -eq 1 ] || fail "told more than once"
echo "PASS: the planted plugin and qt.conf were never loaded; the shared folder was said once"
