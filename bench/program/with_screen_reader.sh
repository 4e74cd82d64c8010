#!/usr/bin/env bash
# Runs a Linux program with a screen reader listening: a D-Bus session of its own with the AT-SPI
# accessibility bus, a listener registered for every event, and Qt's accessibility switched on.
# Usage: with_screen_reader.sh PROGRAM [ARGUMENTS...]   (the program's output passes through)
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
if [ -z "${KALMISENO_BENCH_SESSION:-}" ]; then
    exec env KALMISENO_BENCH_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
scratch=$(mktemp -d)
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
listener=
cleanup() {
    [ -z "$listener" ] || { kill -TERM "$listener" 2>/dev/null; wait "$listener" 2>/dev/null; }
    kill "$launcher" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
/usr/bin/python3 "$here/screen_reader_listener.py" "$scratch/ready" >&2 &
listener=$!
# Registered once it says so; it gives up by itself if the bus never comes (30 s at most here).
for _ in $(seq 300); do
    [ -s "$scratch/ready" ] && break
    kill -0 "$listener" 2>/dev/null || { echo "the screen reader's listener failed" >&2; exit 1; }
    sleep 0.1
done
[ -s "$scratch/ready" ] || { echo "no screen reader listening within 30 s" >&2; exit 1; }
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
