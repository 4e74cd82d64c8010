#!/usr/bin/env bash
# Start-up time to the first paint and peak resident memory of the Linux program on a virtual
# display, over five starts. A measurement for the notes, not a test: the figures depend on the
# machine. Usage: tests/qt/measure_startup.sh [build folder, default build/linux]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/linux}
cmake --build "$build" --target kalmiseno_startup_probe >/dev/null

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 display_number <"$scratch/display"
export DISPLAY=":$display_number"
unset QT_QPA_PLATFORM

probe="$build/tests/qt/kalmiseno_startup_probe"
"$probe" "$(date +%s%N)" >/dev/null 2>&1 # a first start fills the disk cache
for run in 1 2 3 4 5; do
    echo "start $run: $("$probe" "$(date +%s%N)" 2>/dev/null | paste -sd ';')"
done
