#!/usr/bin/env bash
# Starts what the real-window and sound tests need, one way for every test and the monkey.
# Each form ends in exec, so the caller's process id is that of the program started.
#   start.sh xvfb FD [WIDTHxHEIGHT]
#       Xvfb on a display it picks itself (never a fixed number); it writes the number to FD.
#   start.sh xvfb-owns PID NUMBER
#       Succeeds when the X server PID alone listens on the abstract socket of display NUMBER,
#       which a client of :NUMBER tries first, so that it reaches this server and no other.
#   start.sh sound-server FOLDER [SINK ...]
#       PulseAudio whose only outputs are null sinks, kolpin_test (the default) and each SINK
#       named, its socket at FOLDER/runtime/pulse/native, its home FOLDER/home; nothing reaches
#       a speaker.
#   start.sh game WORK FOLDER [NAME=VALUE ...] [COMMAND [ARGUMENT ...]]
#       The game (./kolpin, unless COMMAND is given) in FOLDER, with its settings, data and
#       runtime folders in WORK and no sound server unless PULSE_SERVER is named; each
#       NAME=VALUE adds to that environment or replaces a part of it.
set -euo pipefail

case "${1:-}" in
xvfb)
    # A client tries the display's abstract socket before its file, and abstract sockets are
    # shared by every root folder on the machine (a chroot's too). Listening there as well makes
    # the server skip a number whose abstract socket another server holds; without it, a server
    # of another root on the same number would take our clients. -noreset: a test that ends its
    # game and starts another leaves the server without a client in between, and a server
    # reset then (which some versions do not survive) would lose the display for the next.
    exec Xvfb -displayfd "$2" -screen 0 "${3:-1024x768}x24" -nolisten tcp -listen local -noreset
    ;;
xvfb-owns)
    pid="$2" number="$3"
    # Without the kernel's socket table (no /proc) there is nothing to check.
    [ -r /proc/net/unix ] || exit 0
    # The sockets listening on the display's abstract name, from the machine's socket table
    # (a file socket of another root folder lists the same path but is out of our clients'
    # reach): each must be one of the server's open files.
    inodes="$(awk -v name="@/tmp/.X11-unix/X$number" '$4 == "00010000" && $8 == name { print $7 }' \
        /proc/net/unix)"
    [ -n "$inodes" ] || exit 1
    owned="$(ls -l "/proc/$pid/fd" 2>/dev/null | sed -n 's/.*socket:\[\([0-9]*\)\]$/\1/p')"
    for inode in $inodes; do
        grep -qx "$inode" <<<"$owned" || exit 1
    done
    ;;
sound-server)
    folder="$2"
    shift 2
    sinks=()
    for sink in "$@"; do
        sinks+=(-L "module-null-sink sink_name=$sink")
    done
    mkdir -p "$folder/runtime" "$folder/home"
    chmod 700 "$folder/runtime"
    # In a process group of its own, as tests stall it (SIGSTOP): a stopped member of an
    # orphaned group is woken with SIGHUP and SIGCONT whenever another member ends.
    exec perl -e 'setpgrp(0, 0); exec @ARGV or die "$ARGV[0]: $!\n"' \
        env XDG_RUNTIME_DIR="$folder/runtime" HOME="$folder/home" \
        XDG_CONFIG_HOME="$folder/home/.config" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no --disallow-exit \
        --disallow-module-loading --use-pid-file=no \
        -L "module-null-sink sink_name=kolpin_test" "${sinks[@]}" -L module-native-protocol-unix
    ;;
game)
    work="$2" folder="$3"
    shift 3
    settings=()
    while [ $# -gt 0 ] && [[ "$1" == *=* ]]; do
        settings+=("$1")
        shift
    done
    [ $# -gt 0 ] || set -- ./kolpin
    mkdir -p "$work/config" "$work/data" "$work/runtime"
    chmod 700 "$work/runtime"
    cd "$folder"
    exec env XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="unix:$work/no-sound-server" \
        "${settings[@]}" "$@"
    ;;
*)
    echo "usage: start.sh xvfb FD [SIZE] | xvfb-owns PID NUMBER | sound-server FOLDER [SINK ...] | game WORK FOLDER [NAME=VALUE ...] [COMMAND ...]" >&2
    exit 2
    ;;
esac
