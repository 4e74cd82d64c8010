#!/usr/bin/env bash
# Validates the AppStream metainfo. The one warning allowed: the component ID is the program's
# plain name, not a reversed domain name, since the program has no domain of its own.
set -uo pipefail
output=$(appstreamcli validate --no-net --no-color "$1" 2>&1)
echo "$output"
problems=$(grep -E '^[EW]: ' <<<"$output" | grep -v 'cid-desktopapp-is-not-rdns')
[ -z "$problems" ]
