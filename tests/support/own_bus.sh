# The real-window tests that read the game over AT-SPI: their session bus is their own. Source
# it first, then call run_on_own_bus "$@": the script runs itself again inside dbus-run-session,
# or is skipped (exit 77) where the bus, pyatspi or the accessibility bus launcher is missing.
run_on_own_bus() {
    [ -n "${KOLPIN_OWN_BUS:-}" ] && return 0
    skip() { echo "SKIPPED: $1"; exit 77; }
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (dbus)"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (python3-pyatspi)"
    compgen -G "/usr/lib*/at-spi2-core/at-spi-bus-launcher" >/dev/null ||
        [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is missing (at-spi2-core)"
    KOLPIN_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
}
