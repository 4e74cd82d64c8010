#!/usr/bin/env bash
# Installing from a build into a prefix of one's own, as the user's guide says
# (cmake --install build/linux --prefix ~/.local): the program, its menu entry in the Education
# category, its icons and its metainfo land where desktops look for them.
#   check_install_prefix.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
for file in bin/kalmiseno share/applications/kalmiseno.desktop \
    share/icons/hicolor/scalable/apps/kalmiseno.svg share/metainfo/kalmiseno.metainfo.xml; do
    if [ ! -e "$prefix/$file" ]; then
        echo "not installed: $file" >&2
        fail=1
    fi
done
[ -x "$prefix/bin/kalmiseno" ] || { echo "bin/kalmiseno is not executable" >&2; fail=1; }
if ! grep -qx 'Categories=Education;' "$prefix/share/applications/kalmiseno.desktop"; then
    echo "the menu entry is not in the Education category" >&2
    fail=1
fi
find "$prefix/share/icons/hicolor" -name 'kalmiseno.png' | grep -q . ||
    { echo "no PNG icon under share/icons/hicolor" >&2; fail=1; }
[ "$fail" = 0 ] && echo "installed into a prefix: program, menu entry (Education), icons, metainfo"
exit "$fail"
