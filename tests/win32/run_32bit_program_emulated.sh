#!/usr/bin/env bash
# The 32-bit program, the product, on a host whose kernel runs no 32-bit code: Debian's wine32
# runs it under qemu's user-mode emulation, and this build's 64-bit test program uses it from
# outside, as a person and a screen reader do (its start, the intro read through Active
# Accessibility, the whole show by mouse and keyboard, its end). Runs on the display of the Wine
# session that ctest runs in, with a wineserver and a prefix of its own.
#
#   run_32bit_program_emulated.sh STATE_DIR TEST_PROGRAM PROGRAM [TEST_ARGUMENTS...]
#
# STATE_DIR keeps the loaders and the prefix; the prefix's first start makes it (about a minute
# and a half, most of it the emulated half that 32-bit programs use).
#
# Wine's 32-bit process does not always survive qemu while another process reads its accessible
# objects (measured here: about one run in four). It has died of a signal that qemu could not
# deliver, of an illegal instruction at the start of a fresh page (Wine writes code for its COM
# stubs at run time) or of an exception with a made-up code, and it has stopped answering with
# two of its threads reading the same pipe. Such a run says so in qemu's or Wine's own words, or
# runs out of its time, and is tried again while the budget lasts; a program that fails a check
# fails at once, and one that hangs every time fails when the budget is spent.
set -euo pipefail
state=$1 test_program=$2 program=$3
shift 3
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/windows_build.sh"

budget=290      # seconds, within ctest's 300
attempt_time=90 # a run that passes takes 20 to 55 s here, on a busy machine too
emulator_failed='qemu: uncaught target signal|wine: Unhandled|wine client error'

prepare_emulated_wine "$state/loaders"
use_emulated_wine "$state/loaders" "$state/wineprefix"
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
# Wine draws the frames itself, as in the other Windows tests. A process that dies would wait for
# Wine's debugger, which under emulation takes minutes to come: the debugger named here does not
# exist, so such a process ends at once. This first start makes the prefix.
cat >"$state/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Debugger"="no-debugger"

[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Debugger"="no-debugger"
REG
"$WINE" regedit /s "$state/settings.reg" >"$state/wine.log" 2>&1
echo "prefix ready after ${SECONDS} s"

attempt=1
while :; do
    # Wine's helpers can keep a pipe open: the report goes to a file, then out.
    status=0
    time_left=$((budget - SECONDS))
    KALMISENO_PROGRAM=$program timeout $((time_left < attempt_time ? time_left : attempt_time)) \
        "$WINE" "$test_program" "$@" >"$state/tests.log" 2>&1 || status=$?
    cat "$state/tests.log"
    echo "attempt $attempt ended with status $status after ${SECONDS} s"
    [ "$status" -ne 0 ] || exit 0
    if [ "$status" -ne 124 ] && ! grep -qE "$emulator_failed" "$state/tests.log"; then
        exit "$status"
    fi
    if [ $((budget - SECONDS)) -lt 60 ]; then
        echo "The emulator failed, and too little of the budget is left to try again."
        exit "$status"
    fi
    echo "The emulator failed, not a check of the program: trying again."
    # Ends whatever the failed attempt left running in this prefix.
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    "$WINESERVER" -p 2>/dev/null || true
    attempt=$((attempt + 1))
done
