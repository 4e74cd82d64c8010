# Which Windows build this host can run, and one Wine session on a virtual display. Source it
# after virtual_display.sh.
#
#   choose_windows_build
#       sets WINDOWS_PRESET to "windows" (the 32-bit program, the product) where this host runs
#       32-bit programs, else to "windows64" (the same sources as a 64-bit program, under
#       wine64), and WINDOWS_BUILD_REASON to one plain sentence saying which and why
#   host_runs_32bit_programs
#       true when a 32-bit x86 program runs here natively; found out by running one
#   host_emulates_32bit_programs
#       true when qemu's user-mode emulator for 32-bit x86 is installed
#   prepare_emulated_wine DIR
#       Wine's loaders in DIR, with the 32-bit one started through that emulator
#   use_emulated_wine LOADER_DIR PREFIX_DIR
#       like use_wine_for, for the 32-bit program under emulation in a 64-bit prefix
#   start_wine_session PRESET SCRATCH_DIR [PREFIX_DIR]
#       starts a virtual display and one wineserver for the build of PRESET (windows64 and the
#       presets named after it are 64-bit), with a prefix of its own, build/PRESET/wineprefix
#       unless PREFIX_DIR is given (its first start creates it, about 20 s); exports
#       WINE (the loader to run programs with) and the WINE* variables that Wine reads
#   use_wine_for PRESET [PREFIX_DIR]
#       the same without starting a display, for a session on the display that is already there;
#       every prefix gets the Marlett font, which Wine draws the frame buttons with
#   stop_wine_session
#       ends the wineserver and the display, if one was started (safe to call twice)

WINE_SESSION_ACTIVE=

# Some x86-64 kernels run no 32-bit code at all (built or booted without IA-32 emulation), while
# the i386 packages still install. Asking dpkg or reading the kernel's configuration cannot tell
# that reliably; running a program can. This one is the smallest static i386 ELF: it calls exit(42)
# through int 0x80, so status 42 proves it really ran.
host_runs_32bit_programs() {
    local probe status
    # A binfmt_misc entry for i386 programs (qemu-user-static registers one wherever binfmt_misc
    # is mounted) would run the probe through an emulator: such a host is taken as one without.
    if i386_programs_go_to_an_emulator; then
        return 1
    fi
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

# True when an enabled binfmt_misc entry matches 32-bit x86 ELF files: ELF, 32-bit, and machine
# 3 (i386) or 6 (i486) in bytes 18 and 19 of its magic.
i386_programs_go_to_an_emulator() {
    local entry
    for entry in /proc/sys/fs/binfmt_misc/*; do
        case "$entry" in */register | */status) continue ;; esac
        [ -f "$entry" ] && grep -qx enabled "$entry" || continue
        awk '$1 == "magic" { magic = $2 }
             END { machine = substr(magic, 37, 4)
                   exit !(substr(magic, 1, 10) == "7f454c4601" &&
                          (machine == "0300" || machine == "0600")) }' "$entry" && return 0
    done
    return 1
}

host_emulates_32bit_programs() {
    command -v qemu-i386-static >/dev/null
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
    make_marlett_available
    # One server for every program of the session, started before anything else uses the prefix.
    # It refuses to start when a server already runs for this prefix, which then serves us.
    "${WINESERVER:-wineserver}" -p 2>/dev/null || true
    WINE_SESSION_ACTIVE=1
}

# Wine draws the frame's minimise, maximise and close buttons with the Marlett font; without it
# they show as the letters "0 1 r". fonts-wine installs marlett.ttf in /usr/share/wine/fonts, but
# Debian's Wine 8 looks for its own fonts in "<its data folder>\..\fonts" and never opens that
# folder, and fontconfig does not list it either. A font in the prefix's own Fonts folder is
# always loaded, so each prefix gets a copy (before its first start too: Wine keeps the folder).
make_marlett_available() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    [ -f /usr/share/wine/fonts/marlett.ttf ] || return 0
    cmp -s /usr/share/wine/fonts/marlett.ttf "$fonts/marlett.ttf" && return 0
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/marlett.ttf"
}

# Debian's 32-bit Wine on a host whose kernel runs no 32-bit code: the 32-bit loader is started
# through qemu's user-mode emulator, everything else runs natively (the 64-bit loader and the
# wineserver). Each loader finds Wine's libraries and data relative to its own resolved path, and
# Wine starts every new process by running the loader of that process's bitness from the same
# folder again. So DIR/lib/wine holds copies of both loaders beside links to the system's Wine
# libraries and data, and "wine" there is a script that runs the 32-bit loader under qemu: only
# the programs started through it are emulated, and no binfmt_misc rule is needed (one for every
# i386 program would slow every 32-bit program on the machine).
prepare_emulated_wine() {
    local dir=$1 qemu
    qemu=$(command -v qemu-i386-static) || return 1
    mkdir -p "$dir/lib/wine" "$dir/share"
    ln -sfn /usr/lib/i386-linux-gnu "$dir/lib/i386-linux-gnu"
    ln -sfn /usr/lib/x86_64-linux-gnu "$dir/lib/x86_64-linux-gnu"
    ln -sfn /usr/share/wine "$dir/share/wine"
    cp /usr/lib/wine/wine "$dir/lib/wine/wine-i386"
    cp /usr/lib/wine/wine64 "$dir/lib/wine/wine64"
    # Without a reserved address space each 32-bit Wine process spends one to two minutes
    # reserving its own under qemu; with it, a window shows within a minute.
    cat >"$dir/lib/wine/wine" <<SCRIPT
#!/bin/sh
export QEMU_RESERVED_VA=0x81000000
exec "$qemu" -0 "$dir/lib/wine/wine" "$dir/lib/wine/wine-i386" "\$@"
SCRIPT
    chmod +x "$dir/lib/wine/wine"
}

# A 64-bit prefix whose 32-bit half is made and run by the emulated loader, as 64-bit Windows
# runs a 32-bit program: only the 32-bit programs are emulated, where a 32-bit prefix would run
# every one of Wine's own services under qemu too (about 5 minutes to make, against 1.5).
use_emulated_wine() {
    local loaders=$1
    export WINEPREFIX=$2 WINEDEBUG=-all WINEARCH=win64 WINESERVER=/usr/lib/wine/wineserver64
    export WINELOADER=$loaders/lib/wine/wine64
    WINE=$WINELOADER
    export WINE
    mkdir -p "$WINEPREFIX"
    make_marlett_available
    "$WINESERVER" -p 2>/dev/null || true
    WINE_SESSION_ACTIVE=1
}

stop_wine_session() {
    if [ -n "$WINE_SESSION_ACTIVE" ]; then
        "${WINESERVER:-wineserver}" -k 2>/dev/null || true
        WINE_SESSION_ACTIVE=
    fi
    stop_virtual_display
}
