#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch folder (never into the system), checks what it
# holds and declares (the Qt libraries and the fonts), and starts the unpacked program on a
# virtual display until its window shows.
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
build_dir=$1
scratch=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/kalmiseno_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/kalmiseno usr/share/applications/kalmiseno.desktop \
    usr/share/metainfo/kalmiseno.metainfo.xml usr/share/icons/hicolor/scalable/apps/kalmiseno.svg \
    usr/share/icons/hicolor/48x48/apps/kalmiseno.png; do
    [ -e "$scratch/root/$file" ] || { echo "missing from the package: $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "the Qt dependencies are not declared"; exit 1; }
# The faces' stand-ins, as dependencies: without them every face is DejaVu Sans.
for fonts in fonts-urw-base35 fonts-liberation; do
    grep -qE "(^|, )$fonts(,|\$)" <<<"$depends" || { echo "$fonts is not a dependency"; exit 1; }
done
# On a Wayland desktop, natively: Qt's Wayland platform, recommended.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
grep -qE "(^|, )qt6-wayland(,|\$)" <<<"$recommends" ||
    { echo "qt6-wayland is not recommended"; exit 1; }
desktop-file-validate "$scratch/root/usr/share/applications/kalmiseno.desktop"

# Start the unpacked program and wait for its window (bounded, not a fixed sleep).
start_virtual_display "$scratch"
"$scratch/root/usr/bin/kalmiseno" >"$scratch/program.log" 2>&1 &
program_pid=$!
if ! timeout 60 xdotool search --sync --name '^Kalmiseno$' >/dev/null; then
    echo "the unpacked program showed no window"
    cat "$scratch/program.log"
    exit 1
fi
kill -0 "$program_pid" || { echo "the program ended by itself"; exit 1; }
echo "the unpacked program opened its window"
