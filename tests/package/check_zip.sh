#!/usr/bin/env bash
# Unpacks a Windows .zip into a scratch folder and checks what a user finds there: Kalmiseno.exe
# and the two readmes, nothing else, and a program built for the named processor.
#   check_zip.sh ZIP i386|x86-64
# A CPack configuration may stand for the ZIP: it is packed into the scratch folder first.
set -euo pipefail
zip=$1
machine=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [[ "$zip" == *.cmake ]]; then
    cpack --config "$zip" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log"; exit 1; }
    zip=$(ls "$scratch"/out/*.zip)
fi
echo "package: $(basename "$zip"), $(stat -c %s "$zip") bytes"
unzip -q "$zip" -d "$scratch/unpacked"

failures=0
contents=$(cd "$scratch/unpacked" && find . -mindepth 1 -printf '%P\n' | sort | paste -sd' ')
if [ "$contents" = "Kalmiseno.exe readme-en.txt readme-sk.txt" ]; then
    echo "ok: it holds $contents"
else
    echo "FAILED: it holds $contents, not Kalmiseno.exe and the two readmes"
    failures=$((failures + 1))
fi

# The PE header starts where the 32-bit number at 0x3c points: "PE\0\0", then the machine.
exe=$scratch/unpacked/Kalmiseno.exe
case "$machine" in
i386) expected=014c ;;
x86-64) expected=8664 ;;
*) echo "unknown processor: $machine"; exit 2 ;;
esac
if [ -f "$exe" ]; then
    header=$(od -An -tu4 -j 60 -N4 "$exe" | tr -d ' ')
    signature=$(od -An -tx1 -j "$header" -N4 "$exe" | tr -d ' ')
    found=$(od -An -tx2 -j $((header + 4)) -N2 "$exe" | tr -d ' ')
    if [ "$signature" = 50450000 ] && [ "$found" = "$expected" ]; then
        echo "ok: Kalmiseno.exe is built for $machine (PE machine 0x$found)"
    else
        echo "FAILED: Kalmiseno.exe is not built for $machine" \
            "(signature $signature, machine 0x$found)"
        failures=$((failures + 1))
    fi
fi
[ "$failures" -eq 0 ]
