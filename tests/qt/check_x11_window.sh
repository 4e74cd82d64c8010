#!/usr/bin/env bash
# What the X server sees of the program's window, with no window manager: title, class, outer
# size 645 x 444 centred on the screen, no maximise function or button, and the coin as its
# icon. Usage: check_x11_window.sh <the kalmiseno executable>
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
program=$1
scratch=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

start_virtual_display "$scratch"
"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!

window=
for _ in $(seq 300); do # bounded: at most 30 s
    window=$(xdotool search --onlyvisible --name '^Kalmiseno$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log"; fail "the program ended"; }
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Kalmiseno"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y, $WIDTH x $HEIGHT"
[ "$WIDTH x $HEIGHT" = "645 x 444" ] || fail "the outer size is $WIDTH x $HEIGHT"
[ "$X,$Y" = "189,162" ] || fail "not centred on the 1024 x 768 screen: $X,$Y"

xprop -id "$window" WM_CLASS | grep -q '"kalmiseno"' || fail "WM_CLASS is not kalmiseno"
# _MOTIF_WM_HINTS: flags, functions, decorations; 0x10 is maximise among the functions and 0x40
# the maximise button among the decorations.
read -r _ _ flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | tr ',' ' ')
echo "motif hints: flags $flags, functions $functions, decorations $decorations"
((functions & 0x10)) && fail "the window can be maximised"
((decorations & 0x40)) && fail "the window shows a maximise button"
((functions & 0x08)) || fail "the window cannot be minimised"
# Read whole: grep -q would stop reading early, and pipefail would take xprop's broken pipe for
# a failure.
icons=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icons" || fail "no 32 x 32 icon"
echo "the window is as the layout says"
