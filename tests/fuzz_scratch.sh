#!/usr/bin/env bash
# The save-file fuzz replay leaves nothing behind, in /dev/shm or in the
# temporary folder, and runs where /dev/shm cannot be written.
# Usage: tests/fuzz_scratch.sh REPLAY CORPUS
set -euo pipefail
replay="$1" corpus="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp/tmp"
mkdir "$TMPDIR"

# What the run with this pid left in /dev/shm, and anything in TMPDIR.
leftovers() { ls -d /dev/shm/mofu-fuzz-save-"$1" /dev/shm/mofu-fuzz-save-"$1"-* "$TMPDIR"/* 2>/dev/null || true; }

"$replay" "$corpus" &
pid=$!
wait "$pid"
found="$(leftovers "$pid")"
[ -z "$found" ] || { echo "left behind: $found"; exit 1; }
echo "nothing left, /dev/shm writable"

# A /dev/shm that cannot be written, in a mount namespace of its own.
if ! unshare -rm true 2>/dev/null; then
  echo "no user namespaces here: a read-only /dev/shm is not tried"
  exit 77
fi
unshare -rm sh -c 'mount -t tmpfs -o ro tmpfs /dev/shm && exec "$0" "$1"' "$replay" "$corpus"
found="$(leftovers none)"
[ -z "$found" ] || { echo "left behind: $found"; exit 1; }
echo "nothing left, /dev/shm read-only"
