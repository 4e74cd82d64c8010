#!/usr/bin/env bash
# Runs a Qt test program as a screen reader's desktop would: a D-Bus session of its own with the
# AT-SPI accessibility bus on it, then the desktop-like display of run_on_desktop.sh, and Qt's
# accessibility switched on.
# Usage: with_accessibility_bus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
if [ -z "${KALMISENO_ACCESSIBILITY_SESSION:-}" ]; then
    exec env KALMISENO_ACCESSIBILITY_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# The bus is there once it tells its address; 30 s at most.
bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
for _ in $(seq 300); do
    bus_up && break
    sleep 0.1
done
bus_up || { echo "the accessibility bus did not come up within 30 s" >&2; exit 1; }
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 bash "$here/run_on_desktop.sh" "$@"
