#!/usr/bin/env bash
# Reads the installed Wine of one architecture, without running it: every X library that its X11
# driver opens at run time must be installed for that architecture, and named by scripts/setup.
#   check_wine_x_libraries.sh ARCHITECTURE    i386 (the 32-bit Wine) or x86_64 (the 64-bit one)
#
# Wine's X11 driver links only libX11 and libXext; the X extensions (Xinerama and RandR for the
# monitors, XFixes for the clipboard, XInput2, Xcursor, XRender, ...) it opens itself when it
# starts, and without one it carries on quietly with less: one monitor where the display has
# three, no clipboard notifications. Debian's wine32:i386 recommends those libraries for i386
# without depending on them, and the setup installs without recommended packages, so only their
# amd64 twins came with the 64-bit side. A host that runs no 32-bit code cannot show the fault by
# running the 32-bit Wine; reading the installed files shows it on every host. The names come
# from the installed driver itself, so a newer Wine that opens one more library is checked too.
set -uo pipefail
architecture=$1
here=$(dirname "${BASH_SOURCE[0]}")
setup=$here/../../scripts/setup
case "$architecture" in
i386) dpkg_architecture=i386 ;;
x86_64) dpkg_architecture=amd64 ;;
*)
    echo "unknown architecture '$architecture' (i386 or x86_64)" >&2
    exit 2
    ;;
esac
libraries=/usr/lib/$architecture-linux-gnu
driver=$libraries/wine/$architecture-unix/winex11.so
# What no part of the programs or their tests uses: Wine draws the windows with GDI, and the
# programs ask for no OpenGL and no Vulkan (the 32-bit Mesa drivers would add hundreds of MB).
not_needed="libGL.so.1 libvulkan.so.1"

failures=0
wrong() {
    echo "WRONG: $*"
    failures=$((failures + 1))
}

if [ ! -f "$driver" ]; then
    wrong "no X11 driver of the $architecture Wine at $driver: scripts/setup installs" \
        "wine32:i386 and wine64 on every host, whether it runs 32-bit programs or not"
    exit 1
fi

opened=$(grep -aoE 'lib[A-Za-z0-9_+-]+\.so(\.[0-9]+)+' "$driver" | sort -u)
[ -n "$opened" ] || wrong "no library names read from $driver"
for library in $opened; do
    case " $not_needed " in *" $library "*)
        echo "not needed: $library"
        continue
        ;;
    esac
    if [ ! -e "$libraries/$library" ] && [ ! -e "/lib/$architecture-linux-gnu/$library" ]; then
        owner=$(dpkg -S "/usr/lib/x86_64-linux-gnu/$library" 2>/dev/null | head -1 | cut -d: -f1)
        wrong "$library is not installed for $architecture, though Wine's X11 driver opens it" \
            "(Debian package ${owner:-unknown}:$dpkg_architecture)"
        continue
    fi
    owner=$(dpkg -S "$libraries/$library" "/lib/$architecture-linux-gnu/$library" 2>/dev/null |
        head -1 | cut -d: -f1)
    # The 64-bit packages are named plainly, the 32-bit ones with ":i386".
    named=$owner
    [ "$dpkg_architecture" = amd64 ] || named=$owner:i386
    case "$owner" in
    libc6 | libx11-6 | libxext6) # the C library, and what Wine's own packages depend on
        echo "ok: $library ($owner, a dependency of Wine's package)"
        ;;
    *)
        if grep -qE "(^|[[:space:]])$named([[:space:]]|$)" "$setup"; then
            echo "ok: $library ($named, named by scripts/setup)"
        else
            wrong "$library is installed ($owner:$dpkg_architecture) but scripts/setup does" \
                "not name $named: a fresh machine would lack it"
        fi
        ;;
    esac
done
exit $((failures > 0))
