#!/usr/bin/env bash
# Builds the question bank file from schema.sql and sample_bank.sql.
#
#   data/build_bank.sh OUTFILE
#
# Works from any directory. The bank is built in a temporary file beside
# OUTFILE and moved into place only after SQLite's integrity check passed, so
# a failed build never leaves a half-written bank behind.
set -euo pipefail

if [[ $# -ne 1 || -z "$1" ]]; then
    echo "usage: $(basename "$0") OUTFILE" >&2
    exit 2
fi

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$1"
schema="$here/schema.sql"
data="$here/sample_bank.sql"

command -v sqlite3 >/dev/null 2>&1 || { echo "error: sqlite3 not found" >&2; exit 1; }
for f in "$schema" "$data"; do
    [[ -r "$f" ]] || { echo "error: cannot read $f" >&2; exit 1; }
done

out_dir="$(dirname "$out")"
[[ -d "$out_dir" ]] || { echo "error: no such directory: $out_dir" >&2; exit 1; }

tmp="$(mktemp "$out_dir/.bank.XXXXXX")"
trap 'rm -f "$tmp"' EXIT
# mktemp leaves an empty file; sqlite3 takes an empty file as a new database.

# A stale bank at the target path is removed before the new one is built.
rm -f -- "$out"

cat -- "$schema" "$data" | sqlite3 -bail "$tmp"

result="$(sqlite3 "$tmp" 'PRAGMA integrity_check;')"
if [[ "$result" != "ok" ]]; then
    echo "error: integrity check failed:" >&2
    echo "$result" >&2
    exit 1
fi

chmod 644 "$tmp"
mv -f -- "$tmp" "$out"
trap - EXIT
echo "built $out"
