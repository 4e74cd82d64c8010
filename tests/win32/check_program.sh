#!/usr/bin/env bash
# Reads the built Windows program: a 32-bit PE for the GUI subsystem that imports nothing but
# DLLs every Windows system has.
set -uo pipefail
exe=$1
objdump=${2:-i686-w64-mingw32-objdump}
headers=$("$objdump" -p "$exe") || exit 1
failures=0
check() {
    if eval "$2"; then echo "ok: $1"; else echo "WRONG: $1"; failures=$((failures + 1)); fi
}
check "32-bit PE" 'grep -q "file format pei-i386" <<<"$headers" && grep -Eq "^Magic\s+010b" <<<"$headers"'
check "GUI subsystem" 'grep -Eq "^Subsystem\s+00000002" <<<"$headers"'
system_dlls="^(kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|uxtheme)\.dll$"
imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers")
echo "imports:" $imports
foreign=$(grep -Ev "$system_dlls" <<<"$imports")
check "only system DLLs" '[ -z "$foreign" ]'
[ -z "$foreign" ] || echo "not a system DLL: $foreign"
exit $((failures > 0))
