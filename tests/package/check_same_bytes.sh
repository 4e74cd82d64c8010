#!/usr/bin/env bash
# Packs again and compares: the package made a second time, later and in another time zone, has
# the same bytes as the first, and every date inside it is the last commit's time
# (SOURCE_DATE_EPOCH where the caller sets one). Both packings run with the same umask, as
# scripts/package sets it.
#   check_same_bytes.sh CPACK_CONFIG [FIRST_PACKAGE]
# Without FIRST_PACKAGE the first package is made here too.
set -euo pipefail
shopt -s lastpipe # check_dates, at the end of a pipe, counts its failures in this shell
config=$1
first=${2:-}
source_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Packs into a folder of its own and prints the package's path.
pack() {
    local out=$scratch/$1
    cpack --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; return 1; }
    find "$out" -maxdepth 1 -name '*.deb' -o -maxdepth 1 -name '*.zip'
}
# The packages take the commit's time themselves (cmake/package_dates.cmake) unless the caller
# sets SOURCE_DATE_EPOCH. Where others commit in the same tree, a commit may land between the two
# packings: then both are made again.
commit_time() { git -C "$source_dir" log -1 --format=%ct; }
for attempt in 1 2 3; do
    epoch=${SOURCE_DATE_EPOCH:-$(commit_time)}
    [ -n "${2:-}" ] || first=$(pack "first$attempt")
    second=$(TZ=Pacific/Kiritimati pack "second$attempt")
    [ "$epoch" = "${SOURCE_DATE_EPOCH:-$(commit_time)}" ] && break
    echo "a commit landed while packing; packing again"
done
name=$(basename "$first")

failures=0
if cmp "$first" "$second"; then
    echo "ok: $name packed twice, the same bytes (sha256 $(sha256sum "$first" | cut -d' ' -f1))"
else
    echo "FAILED: $name packed a second time differs"
    failures=$((failures + 1))
fi

# Every date of one kind in the package, one a line on standard input, must read as the commit's
# time printed in the given format.
check_dates() {
    local what=$1 format=$2 time=${3:-$epoch} expected dates wrong
    expected=$(date -u -d "@$time" "+$format")
    dates=$(cat)
    wrong=$(grep -cvx -- "$expected" <<<"$dates" || true)
    if [ -n "$dates" ] && [ "$wrong" -eq 0 ]; then
        echo "ok: $what, $(wc -l <<<"$dates") dates, all $expected"
    else
        echo "FAILED: $what: $wrong dates are not the commit's time ($expected):"
        grep -vx -- "$expected" <<<"$dates" | sort | uniq -c
        failures=$((failures + 1))
    fi
}
export TZ=UTC
case "$name" in
*.deb)
    ar tv "$first" | awk '{ print $4, $5, $6, $7 }' |
        check_dates "the .deb's members" '%b %-d %H:%M %Y'
    dpkg-deb --ctrl-tarfile "$first" | tar -tv --full-time | awk '{ print $4, $5 }' |
        check_dates "its control files" '%F %T'
    dpkg-deb --fsys-tarfile "$first" | tar -tv --full-time | awk '{ print $4, $5 }' |
        check_dates "its installed files" '%F %T'
    ;;
*.zip)
    # A zip member has a DOS time, in steps of two seconds, and an exact one in UTC. zipinfo
    # writes the day of the month without a leading zero ("2027 Jan 4").
    zipinfo -v "$first" | sed -n 's/.*(DOS date\/time): *//p' |
        check_dates "the .zip's members" '%Y %b %-d %H:%M:%S' $((epoch - epoch % 2))
    zipinfo -v "$first" | sed -n 's/.*(UT extra field modtime): \(.*\) UTC$/\1/p' |
        check_dates "their exact times" '%Y %b %-d %H:%M:%S'
    ;;
esac
[ "$failures" -eq 0 ]
