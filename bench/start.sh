#!/usr/bin/env bash
# Start to the first shown window: the pet against a minimal Qt window of the
# same size (bench/qt_baseline), in turns (baseline, pet, pet with ten years to
# replay, baseline, ...) so that a machine busy for a while slows all of them.
# Each start is timed by bench/start_time from the exec to the X server mapping
# the window, and to the first frame drawn in it; the program's processor time
# up to that frame (all threads) is the figure a busy machine moves least. Every pet starts from the saved pet in bench/fixtures in a folder
# of its own, under a pinned clock (libfaketime, as in desktop.sh; the baseline
# gets the same preload). Like a desktop session it has a session bus (the tray
# is looked for there); without one, every look would first try to start a bus.
# The plain baseline never lays out text before its first frame; the pet must,
# so the ratios are also given against the baseline showing a line of text
# (qt_baseline --text, the pet's font).
# Prints the medians and the median of the ratios taken start by start.
# Usage: bench/start.sh BUILD_DIR [STARTS]
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
starts="${2:-15}"
timer="$build/start_time"
[[ -x "$timer" ]] || { echo "start.sh: $timer is missing (needs libxcb1-dev and BUILD_TESTING)" >&2; exit 1; }
faker=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r "$faker" ]] || { echo "start.sh: needs libfaketime (apt-get install faketime)" >&2; exit 1; }
work="$(mktemp -d)"
# The session's runtime folder, where the pet's one-copy lock goes, lives in
# memory on a desktop (/run/user/UID): here too.
runtime="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work" "$runtime"' EXIT

# The saved pet: 2026-12-12 12:00.
readonly AWAKE="@2026-12-12 12:05:00" DECADE="@2036-12-12 12:05:00"

once() {  # clock, title, command... -> prints seconds to the window, to its first frame, CPU seconds
  local clock="$1" title="$2" d; shift 2
  d="$(mktemp -d "$work/run.XXXX")"
  local xdg; xdg="$(mktemp -d "$runtime/xdg.XXXX")"
  chmod 700 "$xdg"
  cp "$here/fixtures/home.sav" "$d/Mofuppi.sav"
  (cd "$d" && XDG_RUNTIME_DIR="$xdg" LD_PRELOAD="$faker" FAKETIME="$clock" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    NO_FAKE_STAT=1 "$timer" --kill --title "$title" -- "$@" 2>/dev/null)
  rm -rf "$d" "$xdg"
}

median() { sort -g | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)]; else print "nan" }'; }

# One row per start: kind, seconds to the window, to its first frame, CPU seconds.
rows="$work/rows"
for n in $(seq "$starts"); do
  b=$(once "$AWAKE" qt-baseline "$build/qt_baseline") || continue
  x=$(once "$AWAKE" qt-baseline "$build/qt_baseline" --text) || continue
  p=$(once "$AWAKE" "モフっぴ" "$build/mofuppi") || continue
  t=$(once "$DECADE" "モフっぴ" "$build/mofuppi") || continue
  printf "base %s\ntext %s\npet %s\ndecade %s\n" "$b" "$x" "$p" "$t" >>"$rows"
done
[[ -s "$rows" ]] || { echo "start.sh: no start was timed" >&2; exit 1; }
figure() {  # kind, column (2 window, 3 frame, 4 CPU) -> median (min..max)
  local v; v=$(awk -v k="$1" -v c="$2" '$1 == k { print $c }' "$rows" | sort -g)
  printf "%.4f (%.4f..%.4f)" "$(median <<<"$v")" "$(head -1 <<<"$v")" "$(tail -1 <<<"$v")"
}
ratio() {  # kind, column, baseline kind -> median of the ratios against that baseline in the same round
  awk -v k="$1" -v c="$2" -v r="${3:-base}" '$1 == r { b = $c } $1 == k { print $c / b }' "$rows" | median
}
echo "start, $(grep -c ^base "$rows") of $starts rounds; median (min..max) in s:"
printf "  %-24s %-26s %-26s %s\n" "" "to the shown window" "to its first frame" "CPU to the first frame"
for k in base text pet decade; do
  case $k in base) name=qt-baseline ;; text) name="qt-baseline --text" ;; pet) name="pet, a few minutes away" ;; decade) name="pet, ten years away" ;; esac
  printf "  %-24s %-26s %-26s %s\n" "$name" "$(figure $k 2)" "$(figure $k 3)" "$(figure $k 4)"
done
for r in base text; do
  for k in pet decade; do
    printf "  ratio to %-18s median of the rounds, %-19s window %.2fx  frame %.2fx  CPU %.2fx\n" \
      "$([[ $r == base ]] && echo "the baseline," || echo "the text baseline,")" \
      "$([[ $k == pet ]] && echo "a few minutes away:" || echo "ten years away:")" \
      "$(ratio $k 2 $r)" "$(ratio $k 3 $r)" "$(ratio $k 4 $r)"
  done
done
