#!/usr/bin/env bash
# The 32-bit program, the product, on a host whose kernel runs no 32-bit code: Debian's wine32
# runs it under qemu's user-mode emulation, and this build's 64-bit test program uses it from
# outside, as a person and a screen reader do (its start, the intro read through Active
# Accessibility, the whole draw by mouse and keyboard, and its end). Runs on the display of the
# Wine session that ctest runs in, with a wineserver and a prefix of its own.
#
#   run_32bit_program_emulated.sh STATE_DIR TEST_PROGRAM PROGRAM [TEST_ARGUMENTS...]
#
# STATE_DIR keeps the loaders and the prefix; the prefix's first start makes it (about a minute
# and a half, most of it the emulated half that 32-bit programs use).
set -euo pipefail
state=$1 test_program=$2 program=$3
shift 3
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/windows_build.sh"

prepare_emulated_wine "$state/loaders"
use_emulated_wine "$state/loaders" "$state/wineprefix"
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
# Wine draws the frames itself, as in the other Windows tests; this first start makes the prefix.
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >"$state/wine.log" 2>&1

# Wine's helpers can keep a pipe open: the report goes to a file, then out.
status=0
KALMISENO_PROGRAM=$program "$WINE" "$test_program" "$@" >"$state/tests.log" 2>&1 || status=$?
cat "$state/tests.log"
exit "$status"
