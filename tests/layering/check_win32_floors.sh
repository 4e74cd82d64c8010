#!/usr/bin/env bash
# The Windows front end stands on floors, from the bottom up (src/ui/win32/README.md): each file
# may include its own floor and the floors below, never one above. Fails, naming each include
# that runs back up, and each file that stands on no floor.
#   check_win32_floors.sh SOURCE_DIR
set -euo pipefail
front_end=$1/src/ui/win32
floors=(window controls form app) # from the bottom up

floor_of() { # folder -> its floor's number, or nothing
    local i
    for i in "${!floors[@]}"; do
        [ "${floors[$i]}" = "$1" ] && echo "$i" && return
    done
    return 0
}

failures=0
while IFS= read -r -d '' file; do
    relative=${file#"$front_end"/}
    folder=${relative%%/*}
    own=$(floor_of "$folder")
    if [ "$folder" = "$relative" ] || [ -z "$own" ]; then
        echo "$relative: stands on no floor (${floors[*]})"
        failures=$((failures + 1))
        continue
    fi
    while IFS= read -r line; do
        included=$(sed -E 's|.*"ui/win32/([^"]*)".*|\1|' <<<"${line#*:}")
        other=$(floor_of "${included%%/*}")
        if [ -z "$other" ] || [ "$other" -gt "$own" ]; then
            echo "$relative:${line%%:*}: includes ui/win32/$included, above the ${floors[$own]} floor"
            failures=$((failures + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/win32/' "$file" || true)
done < <(find "$front_end" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) or file(s) break the floors"
    exit 1
fi
echo "the floors hold: ${floors[*]}"
