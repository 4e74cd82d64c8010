#!/usr/bin/env bash
# Turns the screenshots that the Windows test program wrote as BMP into PNG.
set -euo pipefail
cd "$1"
shopt -s nullglob
shots=(win32-*.bmp)
[ ${#shots[@]} -gt 0 ] || { echo "no screenshots in $PWD"; exit 1; }
for shot in "${shots[@]}"; do
    convert "$shot" "${shot%.bmp}.png"
    rm "$shot"
    echo "${PWD}/${shot%.bmp}.png"
done
