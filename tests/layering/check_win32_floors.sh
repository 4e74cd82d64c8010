#!/usr/bin/env bash
# The Windows front end stands on floors, from the bottom up (src/ui/win32/README.md): each file
# may include its own floor and the floors below, never one above. Fails, naming each include
# that runs back up, and each file that stands on no floor.
#   check_win32_floors.sh SOURCE_DIR
set -euo pipefail
front_end=$1/src/ui/win32
floors=(window controls form app) # from the bottom up
declare -A floor_of
for i in "${!floors[@]}"; do floor_of[${floors[$i]}]=$i; done
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/win32/([^"]*)"'

failures=0
while IFS= read -r -d '' file; do
    relative=${file#"$front_end"/}
    folder=${relative%%/*}
    if [ "$folder" = "$relative" ] || [ -z "${floor_of[$folder]:-}" ]; then
        echo "$relative: stands on no floor (${floors[*]})"
        failures=$((failures + 1))
        continue
    fi
    own=${floor_of[$folder]}
    number=0
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        [[ $line =~ $include_pattern ]] || continue
        included=${BASH_REMATCH[1]}
        other=${floor_of[${included%%/*}]:-}
        if [ -z "$other" ] || [ "$other" -gt "$own" ]; then
            echo "$relative:$number: includes ui/win32/$included, above the ${floors[$own]} floor"
            failures=$((failures + 1))
        fi
    done <"$file"
done < <(find "$front_end" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) or file(s) break the floors"
    exit 1
fi
echo "the floors hold: ${floors[*]}"
