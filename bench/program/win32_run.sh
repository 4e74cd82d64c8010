#!/usr/bin/env bash
# Runs a Windows benchmark program under Wine ($WINE, else wine) for run_program_bench.py:
#   win32_run.sh [--screen-reader] PROGRAM.exe startup|race LAUNCH_NS [SECONDS]
# With --screen-reader, a screen reader listens to the program from another process
# (kalmiseno_win32_screen_reader.exe, built beside the benchmark programs).
# LAUNCH_NS is Linux's CLOCK_MONOTONIC, which a Windows program cannot read. The program prints
# the wall-clock moment its first frame was complete ("first_frame_unix_ns"); this script, which
# reads both clocks at once, turns it into "first_paint_ms" since the launch. Wine's output goes
# to a file, never through a pipe that its helper processes would keep open.
set -euo pipefail
listener=()
if [ "$1" = --screen-reader ]; then
    shift
    listener=("$(dirname "$1")/kalmiseno_win32_screen_reader.exe")
fi
program=$1 mode=$2 launch_ns=$3
shift 3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"${WINE:-wine}" "${listener[@]}" "$program" "$mode" "$launch_ns" "$@" >"$out" 2>/dev/null </dev/null
python3 - "$launch_ns" "$out" <<'EOF'
import sys
import time

launch_ns = int(sys.argv[1])
realtime_minus_monotonic = time.clock_gettime_ns(time.CLOCK_REALTIME) - time.monotonic_ns()
for line in open(sys.argv[2], encoding="utf-8"):
    key, _, value = line.strip().partition(" ")
    if key == "first_frame_unix_ns":
        first_frame_ns = int(value) - realtime_minus_monotonic
        print(f"first_paint_ms {(first_frame_ns - launch_ns) / 1e6:.3f}")
    elif key:
        print(key, value)
EOF
