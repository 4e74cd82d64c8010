#!/usr/bin/env bash
# Runs a Windows test program under Wine on a display of three monitors side by side: a laptop's
# 1024x768, a projector's 1920x1080 and a large screen's 3840x2160. They are the screens of one
# Xephyr joined by Xinerama, which Wine reports as three monitors (Xvfb's Xinerama stacks its
# screens at one corner, and with RandR on Wine would read one monitor only, so RandR is left
# out). Xephyr shows its screens in windows on a small virtual display of its own. The program
# runs in a Wine prefix of its own: a Wine server reads the monitors once, when it starts, so
# this one starts on this display (and the session's server stays on the session's display).
# Usage: on_three_monitors.sh PREFIX_DIR <wine loader> <program> [arguments]
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
prefix=$1
shift
scratch=$(mktemp -d)
xephyr=
server=
cleanup() {
    if [ -n "$server" ]; then "$server" -k 2>/dev/null || true; fi
    if [ -n "$xephyr" ]; then
        kill "$xephyr" 2>/dev/null || true
        wait "$xephyr" 2>/dev/null || true
    fi
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT

# Wine's X11 driver reads the monitors through the Xinerama library of its own architecture, which
# it opens at run time: without it, it quietly sees one monitor and presenting covers all three.
# Say that plainly before the test fails on a wrong frame. The program's PE header tells which Wine
# runs it: machine 0x14c is the 32-bit one.
pe_header=$(od -An -tu4 -j60 -N4 "$2" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe_header + 4)) -N2 "$2" | tr -d ' ')
case "$machine" in
014c) architecture=i386 package=libxinerama1:i386 ;;
*) architecture=x86_64 package=libxinerama1 ;;
esac
if [ ! -e "/usr/lib/$architecture-linux-gnu/libXinerama.so.1" ]; then
    echo "The $architecture Wine cannot see more than one monitor: its Xinerama library" \
        "(/usr/lib/$architecture-linux-gnu/libXinerama.so.1, Debian package $package) is" \
        "missing. scripts/setup installs it." >&2
    exit 1
fi

start_virtual_display "$scratch" 640x480x24
mkfifo "$scratch/monitors"
Xephyr -displayfd 3 -screen 1024x768 -origin 1024,0 -screen 1920x1080 -origin 2944,0 \
    -screen 3840x2160 +xinerama -extension RANDR -nolisten tcp 3>"$scratch/monitors" \
    >"$scratch/xephyr.log" 2>&1 &
xephyr=$!
if ! read -r -t 30 number <"$scratch/monitors"; then
    echo "Xephyr did not start within 30 s:" >&2
    cat "$scratch/xephyr.log" >&2
    exit 1
fi
export DISPLAY=":$number" WINEPREFIX=$prefix WINEDEBUG=-all
# The session's variables name the server of the loader's kind (wineserver64 with wine64).
server=${WINESERVER:-wineserver}
fresh=
[ -d "$prefix" ] || fresh=1
mkdir -p "$prefix"
"$server" -p 2>/dev/null || true
if [ -n "$fresh" ]; then
    # Wine draws the frames itself, as in the session's prefix.
    "$1" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >"$scratch/wine.log" 2>&1
fi
"$@"
