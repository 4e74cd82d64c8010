#!/usr/bin/env bash
# Runs a Qt test program on a virtual X display with a window manager (openbox), so that its
# windows are framed, titled and placed as on a desktop.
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
QT_QPA_PLATFORM=xcb "$@"
