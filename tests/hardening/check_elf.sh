#!/usr/bin/env bash
# Reads a built Linux binary and fails unless every hardening measure is in it.
set -uo pipefail
binary=$1
failures=0
expect() { # description, command...
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
    else
        echo "MISSING: $what"
        failures=$((failures + 1))
    fi
}

headers=$(readelf -W --file-header --program-headers --dynamic "$binary")
notes=$(readelf -W --notes "$binary")
symbols=$(readelf -W --dyn-syms "$binary")
producer=$(readelf --debug-dump=info "$binary" 2>/dev/null | grep -m1 DW_AT_producer)

expect "position independent executable" grep -q 'Type: *DYN' <<<"$headers"
expect "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$headers"
expect "relocations read-only (RELRO)" grep -q 'GNU_RELRO' <<<"$headers"
expect "full RELRO (bind now)" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers"
expect "non-executable stack (NX)" grep -qE 'GNU_STACK +.* RW +0x' <<<"$headers"
expect "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
expect "fortified library calls" grep -qE '__[a-z_]+_chk' <<<"$symbols"
expect "control-flow protection (IBT and SHSTK)" grep -qE 'x86 feature: IBT, SHSTK' <<<"$notes"
expect "stack-clash protection" grep -q 'fstack-clash-protection' <<<"$producer"
exit $((failures > 0))
