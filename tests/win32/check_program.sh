#!/usr/bin/env bash
# Reads the built Windows program without running it: a PE of the expected machine (i686: the
# 32-bit program, x86_64: the 64-bit one) for the GUI subsystem, named Kalmiseno.exe, that
# imports nothing but system DLLs, within the size budget. Which functions it imports from them
# is check_imports.py's.
#   check_program.sh PROGRAM.exe OBJDUMP PROCESSOR
set -uo pipefail
exe=$1
objdump=$2
processor=$3
headers=$("$objdump" -p "$exe") || exit 1
failures=0
check() {
    if eval "$2"; then echo "ok: $1"; else echo "WRONG: $1"; failures=$((failures + 1)); fi
}
case "$processor" in
i686) check "32-bit PE" 'grep -q "file format pei-i386" <<<"$headers" && grep -Eq "^Magic\s+010b" <<<"$headers"' ;;
x86_64) check "64-bit PE" 'grep -q "file format pei-x86-64" <<<"$headers" && grep -Eq "^Magic\s+020b" <<<"$headers"' ;;
*) check "a known processor ($processor)" false ;;
esac
check "GUI subsystem" 'grep -Eq "^Subsystem\s+00000002" <<<"$headers"'
size=$(stat -c %s "$exe")
check "within the 400 KB budget ($size bytes)" '[ "$size" -le 400000 ]'
check "named Kalmiseno.exe" '[ "$(basename "$exe")" = Kalmiseno.exe ]'
system_dlls="^(kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|uxtheme|oleacc|ole32|oleaut32)\.dll$"
imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers")
echo "imports:" $imports
foreign=$(grep -Ev "$system_dlls" <<<"$imports")
check "only system DLLs" '[ -z "$foreign" ]'
[ -z "$foreign" ] || echo "not a system DLL: $foreign"
exit $((failures > 0))
