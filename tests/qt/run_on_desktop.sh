#!/usr/bin/env bash
# Runs a Qt test program on a virtual X display as on a desktop: openbox frames, titles and
# places its windows, and the X server's key auto-repeat is on, so that keys held through xdotool
# repeat as a keyboard's do.
# Usage: run_on_desktop.sh [--screen WIDTHxHEIGHT] [--monitors WIDTHxHEIGHT+X+Y...]
#                          [--slovak-keyboard] PROGRAM [ARGUMENTS...]
#   --screen           the screen's size (1024x768 unless given)
#   --monitors         the screen divided into monitors side by side, as a projector beside a
#                      laptop's
#   --slovak-keyboard  the keyboard of the program's users: the Slovak layout with its dead keys,
#                      and a spare key with two letters
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/slovak_keyboard.sh"
scratch=$(mktemp -d)
cleanup() {
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
screen=1024x768
monitors=()
slovak=no
while [ $# -gt 0 ]; do
    case "$1" in
    --screen) screen=$2 && shift 2 ;;
    --monitors) IFS=' ' read -r -a monitors <<<"$2" && shift 2 ;;
    --slovak-keyboard) slovak=yes && shift ;;
    *) break ;;
    esac
done
start_virtual_display "$scratch" "${screen}x24"
[ ${#monitors[@]} -eq 0 ] || split_into_monitors "${monitors[@]}"
start_window_manager "$scratch"
repeat_held_keys
[ "$slovak" = no ] || use_slovak_keyboard
QT_QPA_PLATFORM=xcb "$@"
