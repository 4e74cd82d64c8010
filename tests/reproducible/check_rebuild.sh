#!/usr/bin/env bash
# Builds the program a second time from the same sources in another folder and compares the two
# binaries byte for byte.
#   check_rebuild.sh SOURCE_DIR BUILT_BINARY -- CMAKE_CONFIGURE_ARGUMENTS...
set -euo pipefail
source_dir=$1
built=$2
shift 3
second=$(mktemp -d /tmp/kalmiseno-rebuild.XXXXXX)
trap 'rm -rf "$second"' EXIT

cmake -S "$source_dir" -B "$second" -G Ninja -DBUILD_TESTING=OFF "$@" >"$second.log" 2>&1 ||
    { cat "$second.log"; exit 1; }
cmake --build "$second" --target kalmiseno >>"$second.log" 2>&1 || { cat "$second.log"; exit 1; }
rebuilt=$(find "$second/src" -maxdepth 1 -name "$(basename "$built")")
rm -f "$second.log"

if cmp "$built" "$rebuilt"; then
    echo "identical: $(basename "$built"), $(stat -c %s "$built") bytes, sha256 $(sha256sum "$built" | cut -c1-16)"
else
    echo "the second build differs from the first"
    exit 1
fi
