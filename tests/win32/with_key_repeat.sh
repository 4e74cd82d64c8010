#!/usr/bin/env bash
# Runs a Windows test program under Wine with the display's key auto-repeat on, at the rate the
# tests of held keys count on. The display is the Wine session's; Wine draws its own frames.
# Usage: with_key_repeat.sh <emulator> <program> [arguments]
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
repeat_held_keys
"$@"
