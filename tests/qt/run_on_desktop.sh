#!/usr/bin/env bash
# Runs a Qt test program on a virtual X display as on a desktop: openbox frames, titles and
# places its windows, and the X server's key auto-repeat is on, so that keys held through xdotool
# repeat as a keyboard's do.
# Usage: run_on_desktop.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
scratch=$(mktemp -d)
cleanup() {
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
start_virtual_display "$scratch"
start_window_manager "$scratch"
repeat_held_keys
QT_QPA_PLATFORM=xcb "$@"
