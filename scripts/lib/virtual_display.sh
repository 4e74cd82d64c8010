# A virtual X display of one's own, for scripts and tests that show real windows. Source it.
#
#   start_virtual_display SCRATCH_DIR [WIDTHxHEIGHTxDEPTH [XVFB_OPTION...]]
#       starts Xvfb on a free display, waits until it takes clients, exports DISPLAY, and keeps
#       Qt on the X display (QT_QPA_PLATFORM unset); the server's log is SCRATCH_DIR/xvfb.log.
#       The server keeps its keyboard, key repeat and monitors when its last client leaves
#       (-noreset): a setting made before the programs start is there when they do
#   split_into_monitors WIDTHxHEIGHT+X+Y...
#       divides the display's one screen into monitors side by side (RandR 1.5 monitors, which
#       the server's Xinerama reports too, so that window managers and toolkits see them)
#   start_window_manager SCRATCH_DIR
#       starts openbox on that display and waits until it manages the screen, so that windows get
#       a frame and a title as on a desktop; its log is SCRATCH_DIR/openbox.log
#   repeat_held_keys
#       switches the display's key auto-repeat on, at the quick rate that tests of held keys count
#       on: the first repeat after 250 ms, then 30 a second (Xvfb's own: 660 ms, then 25)
#   stop_virtual_display
#       stops it again, with its window manager (safe to call twice, or when none was started)

VIRTUAL_DISPLAY_PID=
WINDOW_MANAGER_PID=

start_virtual_display() {
    local scratch=$1 screen=${2:-1024x768x24} number
    shift $(($# < 2 ? $# : 2))
    # Xvfb picks a free display and writes its number into the pipe once it is ready. A scratch
    # folder may serve one display after another: the pipe is made anew each time.
    rm -f "$scratch/display"
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    # A server that neither comes up nor dies is given 30 s, then stopped: an error, not a hang.
    if ! read -r -t 30 number <"$scratch/display"; then
        echo "Xvfb did not start within 30 s:" >&2
        cat "$scratch/xvfb.log" >&2
        stop_virtual_display
        return 1
    fi
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM
}

split_into_monitors() {
    local index=0 monitor size
    for monitor in "$@"; do
        size=${monitor%%+*}
        # The physical size only names a dpi: 96, as the layout is made for.
        local width=${size%x*} height=${size#*x}
        local geometry="$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+${monitor#*+}"
        # The first monitor takes the screen's one output; the others have none.
        local output=none
        [ "$index" -eq 0 ] && output=$(xrandr --listmonitors | awk 'NR == 2 { print $NF }')
        xrandr --setmonitor "monitor-$index" "$geometry" "$output" >/dev/null
        index=$((index + 1))
    done
}

start_window_manager() {
    local scratch=$1
    # Openbox runs its start-up command once it manages the screen: that command says so.
    rm -f "$scratch/window-manager"
    mkfifo "$scratch/window-manager"
    openbox --sm-disable --startup "sh -c 'echo ready >\"$scratch/window-manager\"'" \
        >"$scratch/openbox.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
    if ! read -r -t 30 _ <"$scratch/window-manager"; then
        echo "openbox did not start within 30 s:" >&2
        cat "$scratch/openbox.log" >&2
        return 1
    fi
}

repeat_held_keys() {
    xset r on && xset r rate 250 30
}

stop_virtual_display() {
    if [ -n "$WINDOW_MANAGER_PID" ]; then
        kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
        wait "$WINDOW_MANAGER_PID" 2>/dev/null || true
    fi
    WINDOW_MANAGER_PID=
    if [ -n "$VIRTUAL_DISPLAY_PID" ]; then
        kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    fi
    VIRTUAL_DISPLAY_PID=
}
