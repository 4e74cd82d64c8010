# Which Windows build this host can run, and one Wine session on a virtual display. Source it
# after virtual_display.sh.
#
#   choose_windows_build
#       sets WINDOWS_PRESET to "windows" (the 32-bit program, the product) where this host runs
#       32-bit programs, else to "windows64" (the same sources as a 64-bit program, under
#       wine64), and WINDOWS_BUILD_REASON to one plain sentence saying which and why
#   host_runs_32bit_programs
#       true when a 32-bit x86 program runs here; found out by running one
#   start_wine_session PRESET SCRATCH_DIR [PREFIX_DIR]
#       starts a virtual display and one wineserver for the build of PRESET (windows64 and the
#       presets named after it are 64-bit), with a prefix of its own, build/PRESET/wineprefix
#       unless PREFIX_DIR is given (its first start creates it, about 20 s); exports
#       WINE (the loader to run programs with) and the WINE* variables that Wine reads
#   use_wine_for PRESET [PREFIX_DIR]
#       the same without starting a display, for a session on the display that is already there
#   stop_wine_session
#       ends the wineserver and the display, if one was started (safe to call twice)

WINE_SESSION_ACTIVE=

# Some x86-64 kernels run no 32-bit code at all (built or booted without IA-32 emulation), while
# the i386 packages still install. Asking dpkg or reading the kernel's configuration cannot tell
# that reliably; running a program can. This one is the smallest static i386 ELF: it calls exit(42)
# through int 0x80, so status 42 proves it really ran.
host_runs_32bit_programs() {
    local probe status
    probe=$(mktemp /tmp/kalmiseno-i386-probe.XXXXXX)
    printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$probe"       # ident
    printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00' >>"$probe" # exec, i386, entry
    printf '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00' >>"$probe" # one program header
    printf '\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08' >>"$probe" # load file at 0x08048000
    printf '\x00\x80\x04\x08\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00' >>"$probe" # 96 bytes, r-x
    printf '\x00\x10\x00\x00\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80' >>"$probe" # exit(42)
    chmod +x "$probe"
    status=0
    "$probe" 2>/dev/null || status=$?
    rm -f "$probe"
    [ "$status" -eq 42 ]
}

choose_windows_build() {
    if host_runs_32bit_programs; then
        WINDOWS_PRESET=windows
        WINDOWS_BUILD_REASON="This host runs 32-bit programs: the 32-bit Windows program's behaviour is tested under Wine."
    else
        WINDOWS_PRESET=windows64
        WINDOWS_BUILD_REASON="This host runs no 32-bit programs (a 32-bit test program failed to start): the 64-bit Windows program's behaviour is tested under wine64, and the 32-bit program gets every check that needs no execution."
    fi
}

start_wine_session() {
    start_virtual_display "$2" 1280x1024x24 || return 1
    use_wine_for "$1" "${3:-}"
    # Wine draws the window frames itself, so its windows look the same with or without a window
    # manager on the display.
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >"$2/wine.log" 2>&1
}

use_wine_for() {
    local preset=$1 prefix=${2:-}
    [ -n "$prefix" ] || prefix=$PWD/build/$preset/wineprefix
    export WINEPREFIX=$prefix WINEDEBUG=-all
    case "$preset" in
    windows64*)
        export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
        WINE=/usr/lib/wine/wine64
        ;;
    *)
        export WINEARCH=win32
        unset WINELOADER WINESERVER
        WINE=wine
        ;;
    esac
    export WINE
    mkdir -p "$WINEPREFIX"
    # One server for every program of the session, started before anything else uses the prefix.
    # It refuses to start when a server already runs for this prefix, which then serves us.
    "${WINESERVER:-wineserver}" -p 2>/dev/null || true
    WINE_SESSION_ACTIVE=1
}

stop_wine_session() {
    if [ -n "$WINE_SESSION_ACTIVE" ]; then
        "${WINESERVER:-wineserver}" -k 2>/dev/null || true
        WINE_SESSION_ACTIVE=
    fi
    stop_virtual_display
}
