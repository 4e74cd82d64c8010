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
# The compiler records its options in each compilation unit's debug information.
producers=$(readelf --debug-dump=info "$binary" 2>/dev/null | grep 'DW_AT_producer.*GNU C++')
every_unit() { [ -n "$producers" ] && ! grep -v -- "$1" <<<"$producers" | grep -q .; }

expect "position independent executable" grep -q 'Type: *DYN' <<<"$headers"
expect "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$headers"
expect "relocations read-only (RELRO)" grep -q 'GNU_RELRO' <<<"$headers"
expect "full RELRO (bind now)" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers"
expect "non-executable stack (NX)" grep -qE 'GNU_STACK +.* RW +0x' <<<"$headers"
expect "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
expect "fortified library calls" grep -qE '__[a-z_]+_chk' <<<"$symbols"
expect "stack-clash protection in every unit" every_unit -fstack-clash-protection
# Every unit of ours carries IBT and SHSTK marks. The linked file is marked only when the C
# library's start-up objects are too, which Debian 12's are not: that is reported, not failed.
expect "control-flow protection in every unit" every_unit -fcf-protection=full
if grep -qE 'x86 feature: IBT, SHSTK' <<<"$notes"; then
    echo "ok: the binary is marked for IBT and SHSTK"
else
    echo "note: the binary is not marked for IBT and SHSTK (the C library's start-up files are not)"
fi
exit $((failures > 0))
