#!/usr/bin/env bash
# Start-up time to the first paint and peak resident memory of the Linux program on a virtual
# display, over five starts. A measurement for the notes, not a test: the figures depend on the
# machine. Usage: tests/qt/measure_startup.sh [build folder, default build/linux]
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
cd "$(dirname "$0")/../.."
build=${1:-build/linux}
cmake --build "$build" --target kalmiseno_startup_probe >/dev/null

scratch=$(mktemp -d)
cleanup() {
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
start_virtual_display "$scratch"

probe="$build/tests/qt/kalmiseno_startup_probe"
"$probe" "$(date +%s%N)" >/dev/null 2>&1 # a first start fills the disk cache
for run in 1 2 3 4 5; do
    echo "start $run: $("$probe" "$(date +%s%N)" 2>/dev/null | paste -sd ';')"
done
