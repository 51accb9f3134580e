#!/usr/bin/env bash
# Starts the real program on desktops that lack something — sound, a tray, a
# writable or roomy folder — lets it run, ends it the way a log-out does and
# checks that it ran, what it said, and that the pet is still on disk.
# Needs root for the private mounts. Usage: xvfb-run -a tests/soak/degraded_desktops.sh BUILD_DIR
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
fixture="$here/../../bench/fixtures/home.sav"
[ -n "${DISPLAY:-}" ] || { echo "run under xvfb-run -a"; exit 2; }
identity() { "$build/mofuppi-save" "$1" 2>/dev/null | grep -E '^  (name  |  [0-9]+ Birth)'; }
want="$(identity "$fixture")"
failed=0

# name, folder setup (run inside a private mount namespace, in the folder), env...
run_case() {
  local name="$1" setup="$2"; shift 2
  local work; work="$(mktemp -d)"
  mkdir -m700 "$work/xdg" "$work/pet"
  cp "$fixture" "$work/pet/Mofuppi.sav"
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/xdg" "$@" \
    unshare -m bash -c "cd '$work/pet' && $setup && cd '$work/pet' || exit 9
      '$build/mofuppi' & p=\$!
      trap 'kill -TERM \$p' TERM
      wait \$p; wait \$p; rc=\$?
      cp Mofuppi.sav '$work/seen.sav'; exit \$rc" \
    >"$work/out" 2>"$work/err" &
  local pid=$!
  sleep 5
  local alive=no windows
  kill -0 "$pid" 2>/dev/null && alive=yes
  windows=$(xdotool search --onlyvisible --name 'モフっぴ' 2>/dev/null | wc -l)
  kill -TERM "$pid" 2>/dev/null
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  local ended=yes
  kill -0 "$pid" 2>/dev/null && { ended=no; kill -9 "$pid"; }
  wait "$pid" 2>/dev/null
  local kept=no
  [ "$(identity "$work/seen.sav")" = "$want" ] && kept=yes
  local said; said=$(grep -v '^$' "$work/err" | sort | uniq -c | sort -rn | head -3 | sed 's/^ */    /')
  printf '%-24s running %-3s  windows %s  ended on SIGTERM %-3s  pet kept %s\n' "$name" "$alive" "$windows" "$ended" "$kept"
  [ -n "$said" ] && printf '%s\n' "$said"
  if [ "$alive" != yes ] || [ "$ended" != yes ] || [ "$kept" != yes ]; then failed=1; fi
  rm -rf "$work"
}

run_case "ordinary desktop" true
run_case "no audio device" true PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/nonexistent QT_MEDIA_BACKEND=ffmpeg
run_case "no tray host" true QT_QPA_PLATFORMTHEME=none
run_case "wayland variable set" true WAYLAND_DISPLAY=wayland-9
run_case "read-only folder" "mount --bind . . && mount -o remount,bind,ro . ."
run_case "full disk" "mkdir -p ../full && mount -t tmpfs -o size=12k tmpfs ../full && cp Mofuppi.sav ../full/ && mount --bind ../full ."
exit $failed
