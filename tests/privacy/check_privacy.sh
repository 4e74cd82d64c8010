#!/usr/bin/env bash
# Plays the whole demonstration on the Linux program under strace, from the keyboard alone, and
# fails if the program wrote a file, opened a network socket or started a process.
#   check_privacy.sh PROGRAM
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
[ -n "${TRACE_STEPS:-}" ] && set -x
program=$1
scratch=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && pkill -KILL -P "$program_pid" 2>/dev/null
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
[ -n "${KEEP_TRACE:-}" ] && trap "cp \"\$scratch/trace\" /tmp/privacy.trace; cleanup" EXIT

start_virtual_display "$scratch"
# A home and a runtime folder of the test's own, so that anything written there is seen.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
# A desktop session names its message bus. Without any, the D-Bus library under Qt's platform
# plugin would try to start a bus of its own (dbus-launch): here the bus named does not answer.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/runtime/no-bus"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

strace -f -qq -o "$scratch/trace" -e trace=%file,%network,%process "$program" \
    >"$scratch/program.log" 2>&1 &
program_pid=$!

# Bounded waits for what the user would see: a window, yellow pixels on the screen.
wait_for() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.1
    done
}
windows() { xdotool search --onlyvisible --name '^kalmiseno$' 2>/dev/null | wc -l; }
at_least_windows() { [ "$(windows)" -ge "$1" ]; }
congratulation_shown() { # the yellow of the congratulation line is on the screen
    import -window root "$scratch/screen.png" 2>/dev/null &&
        [ "$(convert "$scratch/screen.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
            -format '%[fx:mean>0]' info:)" = 1 ]
}
congratulation_gone() { ! congratulation_shown; }

wait_for 60 at_least_windows 1 || { echo "no window"; cat "$scratch/program.log"; exit 1; }
window=$(xdotool search --onlyvisible --name '^kalmiseno$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key Tab Return          # Next: the winners page, the first name selected
xdotool type 'Ľubica'
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab space # on to Next, and press it
wait_for 30 at_least_windows 2 || { echo "the message box did not open"; exit 1; }
box=$(xdotool search --onlyvisible --name '^kalmiseno$' | grep -vx "$window" | head -n 1)
xdotool windowfocus --sync "$box"
xdotool key Return
xdotool windowfocus --sync "$window"
xdotool key space space space space space space # three starts, three stops
wait_for 30 congratulation_shown || { echo "the draw did not finish"; exit 1; }
xdotool key Tab Return # Back to the winners page
wait_for 30 congratulation_gone || { echo "Back did not leave the draw page"; exit 1; }
# End the program itself; strace ends with it, its log complete.
pkill -TERM -P "$program_pid"
timeout 30 tail --pid="$program_pid" -f /dev/null || { echo "the program did not end"; exit 1; }
program_pid=

trace="$scratch/trace"
echo "system calls traced: $(wc -l <"$trace")"
failures=0
report() { # title, matching lines
    if [ -n "$2" ]; then
        echo "$1:"
        sed 's/^/    /' <<<"$2" | head -n 20
        failures=$((failures + 1))
    else
        echo "ok: $3"
    fi
}
# Each line: PID SYSCALL(ARGUMENTS) = RESULT. Failed calls changed nothing and are skipped.
calls() { grep -E "^[0-9]+ +($1)\(" "$trace" | grep -vE '= -1 E' || true; }
writes=$(
    calls 'open|openat|openat2' | grep -E 'O_(WRONLY|RDWR|CREAT|TRUNC)' | grep -v '"/dev/' || true
    calls 'creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|utimensat'
)
report "files written" "$writes" "no file written"
sockets=$(calls socket | grep -v 'socket(AF_UNIX' || true)
report "network sockets" "$sockets" "no network socket (only the display's local socket)"
# The first execve is the program's own start; threads share the process.
processes=$(grep -E '^[0-9]+ +(execve|execveat|fork|vfork|clone|clone3)\(' "$trace" | grep -v CLONE_THREAD |
    tail -n +2 || true)
report "processes started" "$processes" "no process started"
exit $((failures > 0))
