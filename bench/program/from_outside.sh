#!/usr/bin/env bash
# Times a program's first paint from outside, for run_program_bench.py --first-paint-only:
#   from_outside.sh PROGRAM [ARGUMENTS...] startup LAUNCH_NS
# runs PROGRAM [ARGUMENTS...] (a Windows program as "$WINE" PROGRAM.exe) under
# kalmiseno_first_damage, which prints "first_paint_ms", the time from LAUNCH_NS to the first
# X Damage on the program's window, and then ends the program.
set -euo pipefail
here=$(dirname "$0")
damage=${KALMISENO_FIRST_DAMAGE:-$here/../../build/bench/bench/kalmiseno_first_damage}
arguments=("$@")
count=${#arguments[@]}
mode=${arguments[count - 2]} launch_ns=${arguments[count - 1]}
[ "$mode" = startup ] || {
    echo "from_outside.sh times only a start" >&2
    exit 2
}
exec "$damage" "$launch_ns" "${arguments[@]:0:count-2}"
