#!/usr/bin/env bash
# Installs the .deb on a clean Debian 12 root, without recommended packages, as a new user would,
# and starts the installed program there on a virtual display: its window must show, and every
# face must resolve to its intended family (fontconfig inside the root agrees, and the program
# warns about no face).
#   check_install.sh DEB
# The root is made once with debootstrap from the mirror this machine's apt uses and kept as a
# tarball in ~/.cache/kalmiseno (its first making takes a few minutes); every run unpacks a fresh
# copy, so nothing of a previous install is left. Needs root: it runs chroot and mounts, in a
# mount namespace of its own, so that no mount outlives it.
set -euo pipefail
deb=$(realpath "$1")
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=HOME,XDG_CACHE_HOME bash "$0" "$@"
fi
if [ -z "${KALMISENO_INSTALL_NAMESPACE:-}" ]; then
    KALMISENO_INSTALL_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"

suite=bookworm
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kalmiseno
tarball=$cache/debian-$suite-minbase.tar
scratch=$(mktemp -d /var/tmp/kalmiseno-install.XXXXXX)
root=$scratch/root
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    stop_virtual_display
    # The mounts belong to this namespace; they are undone first so that removing the root
    # cannot reach into the host's folders.
    grep -o " $root[^ ]*" /proc/self/mounts | sort -r | xargs -r -n1 umount -l
    rm -rf "$scratch"
}
trap cleanup EXIT

# The Debian repositories apt uses here for this suite (the main archive, its updates and
# security): the only ones this machine may reach, and those a Debian 12 system has.
repositories=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' \
    'Architecture: amd64' 'Component: main' | grep -E " $suite(-[a-z]+)?\$" | sort -u)
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$repositories")
[ -n "$mirror" ] || { echo "apt has no repository for $suite here"; exit 1; }

mkdir -p "$cache"
if [ ! -f "$tarball" ]; then
    echo "making a minimal Debian root with debootstrap from $mirror (once; it is kept in $cache)"
    started=$SECONDS
    debootstrap --variant=minbase "$suite" "$scratch/new" "$mirror" \
        >"$scratch/debootstrap.log" 2>&1 || { tail -n 30 "$scratch/debootstrap.log"; exit 1; }
    echo "debootstrap took $((SECONDS - started)) s"
    tar -C "$scratch/new" --numeric-owner -cf "$tarball.partial" .
    mv "$tarball.partial" "$tarball"
    rm -rf "$scratch/new"
fi
mkdir "$root"
tar -C "$root" --numeric-owner -xf "$tarball"

awk '{ print "deb " $1 " " $2 " main" }' <<<"$repositories" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service may start inside the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
# Downloaded packages are kept between runs: they are only files fetched, nothing installed. They
# are copied in and out, not shared, so that two runs at once never share apt's lock.
mkdir -p "$cache/apt-archives"
find "$cache/apt-archives" -maxdepth 1 -name '*.deb' -exec cp -t "$root/var/cache/apt/archives" {} +

cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
started=$SECONDS
if ! in_root sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        --no-install-recommends /tmp/$(basename "$deb")" >"$scratch/apt.log" 2>&1; then
    tail -n 30 "$scratch/apt.log"
    echo "the package did not install on a clean $suite root"
    exit 1
fi
for fetched in "$root"/var/cache/apt/archives/*.deb; do
    kept=$cache/apt-archives/$(basename "$fetched")
    [ -e "$kept" ] || { cp "$fetched" "$kept.partial.$$" && mv "$kept.partial.$$" "$kept"; }
done
echo "installed with its dependencies and no recommended packages in $((SECONDS - started)) s:" \
    "$(grep -c '^Setting up ' "$scratch/apt.log") packages set up"

failures=0
# Each stand-in family is there, and fontconfig inside the root picks it when asked by name.
for family in "URW Bookman" "Z003" "Liberation Sans"; do
    resolved=$(in_root fc-match -f '%{family[0]}' "$family")
    if [ "$resolved" = "$family" ]; then
        echo "ok: fontconfig in the root resolves $family"
    else
        echo "FAILED: fontconfig in the root resolves $family to $resolved"
        failures=$((failures + 1))
    fi
done

# The installed program on a virtual display whose socket the root shares.
start_virtual_display "$scratch"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -m 700 "$root/tmp/runtime"
chroot "$root" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME=/root \
    XDG_RUNTIME_DIR=/tmp/runtime /usr/bin/kalmiseno >"$scratch/program.log" 2>&1 &
program_pid=$!
if timeout 60 xdotool search --sync --pid "$program_pid" --name '^Kalmiseno$' >/dev/null &&
    kill -0 "$program_pid"; then
    echo "ok: the installed program shows its window"
else
    echo "FAILED: the installed program showed no window"
    failures=$((failures + 1))
fi
if grep -q "^kalmiseno: the face" "$scratch/program.log"; then
    echo "FAILED: the installed program draws a face in a fallback font"
    failures=$((failures + 1))
else
    echo "ok: the installed program finds a font for every face"
fi
[ "$failures" -eq 0 ] || { cat "$scratch/program.log"; exit 1; }
