#!/usr/bin/env bash
# Starts the program with some of the fonts it draws with hidden from fontconfig and checks that
# it names, once each on standard error, every face left without a stand-in together with the
# Debian package that provides one, and that it still shows its window. With the system's fonts
# it says nothing.
#   check_font_warning.sh PROGRAM
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"
program=$1
scratch=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT

# A fontconfig configuration that shows only the fonts of the given Debian packages.
write_font_config() {
    local config=$1 package
    shift
    {
        echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo "<fontconfig><cachedir>$scratch/fontconfig-cache</cachedir>"
        for package in "$@"; do
            dpkg -L "$package" | grep -E '\.(ttf|otf|pfb|t1)$' | xargs -n1 dirname | sort -u |
                sed 's|.*|<dir>&</dir>|'
        done
        echo '</fontconfig>'
    } >"$config"
}

# Starts the program, waits for its window (bounded, not a fixed sleep), checks that it still
# runs, ends it and prints its warnings as "face|package" lines, sorted.
warnings_of_a_start() {
    local log=$scratch/program.log
    "$program" >"$log" 2>&1 &
    program_pid=$!
    if ! timeout 60 xdotool search --sync --pid "$program_pid" --name '^Kalmiseno$' >/dev/null; then
        echo "the program showed no window" >&2
        cat "$log" >&2
        return 1
    fi
    kill -0 "$program_pid" || { echo "the program ended by itself" >&2; return 1; }
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    sed -n -e 's/^kalmiseno: the face "\(.*\)" and its stand-ins are not installed;/\1|/' \
        -e 's/|.*The Debian package \([^ ]*\) provides a stand-in\.$/|\1/p' "$log" | sort
}

start_virtual_display "$scratch"
failures=0
check_case() {
    local name=$1 expected=$2 seen
    seen=$(warnings_of_a_start)
    if [ "$seen" = "$expected" ]; then
        echo "ok: $name"
    else
        printf 'FAILED: %s\n  expected:\n%s\n  seen:\n%s\n' "$name" "$expected" "$seen"
        failures=$((failures + 1))
    fi
}

write_font_config "$scratch/dejavu-only.conf" fonts-dejavu-core
FONTCONFIG_FILE=$scratch/dejavu-only.conf check_case "only DejaVu installed" \
    "$(printf '%s\n' 'Arial CE|fonts-liberation' 'Bookman Old Style|fonts-urw-base35' \
        'MS Sans Serif|fonts-liberation' 'Phyllis ATT|fonts-urw-base35')"

# Liberation Sans serves both sans faces; the Bookman and the script face need URW's fonts.
write_font_config "$scratch/without-urw.conf" fonts-dejavu-core fonts-liberation
FONTCONFIG_FILE=$scratch/without-urw.conf check_case "fonts-urw-base35 missing" \
    "$(printf '%s\n' 'Bookman Old Style|fonts-urw-base35' 'Phyllis ATT|fonts-urw-base35')"

check_case "the system's fonts" ""

[ "$failures" -eq 0 ]
