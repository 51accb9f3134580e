#!/usr/bin/env bash
# Starts the real program on desktops that lack something — sound, a tray, a
# writable or roomy folder — lets it run, ends it the way a log-out does and
# checks that it ran, what it said, and that the pet is still on disk.
# Needs root for the private mounts, and weston with xwayland for the Wayland
# session. Usage: xvfb-run -a tests/soak/degraded_desktops.sh BUILD_DIR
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

# A Wayland session as a Wayland desktop starts the program: weston (headless)
# with XWayland, both WAYLAND_DISPLAY and DISPLAY set. The pet must come up
# through XWayland, be drawn, sit where it was saved, keep 常に手前に表示 (in
# the window's state where the compositor offers it, in the save always), do
# without a tray, and end on SIGTERM with the pet saved.
run_wayland_case() {
  local name="wayland session (weston)"
  command -v weston >/dev/null && command -v Xwayland >/dev/null || {
    printf '%-24s skipped: needs weston and xwayland\n' "$name"; return; }
  local work; work="$(mktemp -d)"
  mkdir -m700 "$work/xdg" && mkdir "$work/pet"
  # The fixture with 常に手前に表示 switched on (word 72; the checksum follows).
  python3 - "$fixture" "$work/pet/Mofuppi.sav" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<i', b, 1024 + 4 * 72, 1)
s = sum(struct.unpack_from('<I', b, 1024 + 4 * i)[0] for i in range(252)) & 0xFFFFFFFF
struct.pack_into('<I', b, 1024 + 4 * 253, s ^ 0x6B2D91C4)
open(sys.argv[2], 'wb').write(b)
PY
  mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/xdg" weston --backend=headless-backend.so --xwayland \
    --socket=wayland-mofu --width=1280 --height=1024 --log="$work/weston.log" >/dev/null 2>&1 &
  local weston=$! x="" i
  for i in $(seq 50); do
    x=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null)
    [ -n "$x" ] && break; sleep 0.1
  done
  (cd "$work/pet" && exec env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/xdg" XDG_SESSION_TYPE=wayland \
    WAYLAND_DISPLAY=wayland-mofu DISPLAY="$x" "$build/mofuppi") >"$work/out" 2>"$work/err" &
  local pid=$!
  sleep 6
  local alive=no ids id windows colours=0 at="-" top="-" above=no offered=no
  kill -0 "$pid" 2>/dev/null && alive=yes
  ids=$(DISPLAY="$x" xdotool search --onlyvisible --name 'モフっぴ' 2>/dev/null)
  windows=$(printf '%s' "$ids" | grep -c .)
  id=$(printf '%s\n' "$ids" | head -1)
  if [ -n "$id" ]; then
    colours=$(DISPLAY="$x" import -window "$id" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null || echo 0)
    at=$(DISPLAY="$x" xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {print x "," $NF}')
    DISPLAY="$x" xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && above=yes
  fi
  DISPLAY="$x" xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_ABOVE && offered=yes
  top="$above (offered $offered)"
  kill -TERM "$pid" 2>/dev/null
  local waited=0 ended=yes kept=no topKept=no
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill -0 "$pid" 2>/dev/null && { ended=no; kill -9 "$pid"; }
  wait "$pid" 2>/dev/null
  kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null
  [ "$(identity "$work/pet/Mofuppi.sav")" = "$want" ] && kept=yes
  "$build/mofuppi-save" "$work/pet/Mofuppi.sav" 2>/dev/null | grep -qE '^ +72 AlwaysOnTop +1$' && topKept=yes
  printf '%-24s running %-3s  windows %s  colours %s  at %s  above %s  ended on SIGTERM %-3s  pet kept %s  on-top kept %s\n' \
    "$name" "$alive" "$windows" "$colours" "$at" "$top" "$ended" "$kept" "$topKept"
  local said; said=$(grep -v '^$' "$work/err" | sort | uniq -c | sort -rn | head -3 | sed 's/^ */    /')
  [ -n "$said" ] && printf '%s\n' "$said"
  # The saved place is the frame's corner (300, 200); the inside lies within the frame from there.
  local ax=${at%,*} ay=${at#*,}
  if [ "$alive" != yes ] || [ "$windows" -lt 1 ] || [ "$colours" -lt 50 ] || [ "$ended" != yes ] ||
     [ "$kept" != yes ] || [ "$topKept" != yes ] || [ "$offered" = yes -a "$above" != yes ] ||
     ! [ "$ax" -ge 300 -a "$ax" -le 340 -a "$ay" -ge 200 -a "$ay" -le 260 ] 2>/dev/null; then failed=1; fi
  rm -rf "$work"
}

run_case "ordinary desktop" true
run_case "no audio device" true PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/nonexistent QT_MEDIA_BACKEND=ffmpeg
run_case "no tray host" true QT_QPA_PLATFORMTHEME=none
run_case "wayland variable set" true WAYLAND_DISPLAY=wayland-9
run_case "read-only folder" "mount --bind . . && mount -o remount,bind,ro . ."
run_case "full disk" "mkdir -p ../full && mount -t tmpfs -o size=12k tmpfs ../full && cp Mofuppi.sav ../full/ && mount --bind ../full ."
run_wayland_case
exit $failed
