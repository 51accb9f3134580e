#!/usr/bin/env bash
# Whole-program figures under one Xvfb: time to the first shown window,
# resident memory, and CPU used while idling, for the pet and for a minimal
# Qt window of the same size. Usage: bench/desktop.sh BUILD_DIR [IDLE_SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
idle="${2:-60}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/xdg"; mkdir -m700 -p "$XDG_RUNTIME_DIR"
cd "$work"

measure() {  # name, window title, command...
  local name="$1" title="$2"; shift 2
  local t0 t1 pid
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name "$title" >/dev/null
  t1=$(date +%s.%N)
  sleep 1
  local tck; tck=$(getconf CLK_TCK)
  read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
  sleep "$idle"
  read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
  local rss; rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v st="$(echo "$t1 - $t0" | bc)" -v cpu="$(( (u1 - u0) + (s1 - s0) ))" -v tck="$tck" \
      -v idle="$idle" -v rss="$rss" \
      'BEGIN { printf "%-12s first window %.3f s  idle CPU %.2f s in %d s (%.2f%% of a core)  RSS %d KiB\n", n, st, cpu/tck, idle, 100*cpu/tck/idle, rss }'
}

# A saved pet, so the pet's start goes straight to its window.
cp "$here/fixtures/home.sav" Mofuppi.sav
measure qt-baseline qt-baseline "$build/qt_baseline"
measure mofuppi "モフっぴ" "$build/mofuppi"
