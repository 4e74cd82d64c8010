#!/usr/bin/env bash
# Reads a built Windows executable and fails unless ASLR and DEP are on and no section is both
# writable and executable.
set -uo pipefail
exe=$1
objdump=${2:-i686-w64-mingw32-objdump}
failures=0
headers=$("$objdump" -p "$exe")
sections=$("$objdump" -h "$exe")

check() {
    if eval "$2"; then echo "ok: $1"; else echo "MISSING: $1"; failures=$((failures + 1)); fi
}
check "dynamic base (ASLR)" 'grep -Eq "(IMAGE_DLL_CHARACTERISTICS_)?DYNAMIC_BASE" <<<"$headers"'
check "NX compatible (DEP)" 'grep -Eq "(IMAGE_DLL_CHARACTERISTICS_)?NX_COMPAT" <<<"$headers"'
# objdump -h lists each section's flags on the line after its name.
wx=$(awk '/^ *[0-9]+ /{name=$2; next} /CODE/ && !/READONLY/ {print name}' <<<"$sections")
check "no section both writable and executable" '[ -z "$wx" ]'
[ -z "$wx" ] || echo "writable code sections: $wx"
exit $((failures > 0))
