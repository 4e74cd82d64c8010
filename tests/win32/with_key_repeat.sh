#!/usr/bin/env bash
# Runs a Windows test program under Wine with the display's key auto-repeat on, at the rate the
# tests of held keys count on, and the keyboard of the program's users (the Slovak layout with its
# dead keys, and a spare key with two letters), set before the program starts: Wine reads the
# keyboard once, when a program starts. The display is the Wine session's, shared with the tests
# that follow: its keyboard is set back afterwards. Wine draws its own frames.
# Usage: with_key_repeat.sh <emulator> <program> [arguments]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=/dev/null
source "$here/../../scripts/lib/virtual_display.sh"
# shellcheck source=/dev/null
source "$here/../../scripts/lib/slovak_keyboard.sh"
repeat_held_keys
saved=$(mktemp)
trap 'restore_keyboard "$saved"; rm -f "$saved"' EXIT
save_keyboard "$saved"
use_slovak_keyboard
"$@"
