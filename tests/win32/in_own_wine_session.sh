#!/usr/bin/env bash
# Runs a Windows test program in a Wine session of its own: a virtual display and a wineserver of
# its own, on a copy of the session's prefix. It then shares no desktop, focus, pointer or
# clipboard with the tests that ctest runs beside it, so a long test need not wait for the others.
# Only listing a program's tests needs no session.
# Usage: in_own_wine_session.sh <wine loader> <program> [arguments]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=/dev/null
source "$here/../../scripts/lib/virtual_display.sh"
# shellcheck source=/dev/null
source "$here/../../scripts/lib/windows_build.sh"

for argument in "$@"; do
    [ "$argument" != --gtest_list_tests ] || exec "$@"
done

case "$(basename "$1")" in
wine64) preset=windows64 ;;
*) preset=windows ;;
esac
shared_prefix=${WINEPREFIX:-}
scratch=$(mktemp -d)
trap 'stop_wine_session; rm -rf "$scratch"' EXIT

# A prefix takes about 20 s to make and 700 MB, nearly all of it Wine's own files that no session
# writes: the copy links to those and takes the registry, which each wineserver rewrites, as files
# of its own.
if [ -n "$shared_prefix" ] && [ -f "$shared_prefix/system.reg" ]; then
    cp -al "$shared_prefix" "$scratch/prefix"
    for hive in "$scratch/prefix"/*.reg; do
        cp --remove-destination "$shared_prefix/$(basename "$hive")" "$hive"
    done
fi
start_wine_session "$preset" "$scratch" "$scratch/prefix"
"$@"
