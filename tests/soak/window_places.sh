#!/usr/bin/env bash
# Where windows land on a desktop with a real window manager (openbox), which
# frames a window only after it shows: the version window opened three times
# must sit centred over the main window, frame and all, each time, and the main
# window must come back to the same place after a restart and after a round of
# display sizes (2x, 1x). Offscreen tests cannot see this: there every frame is
# known at once.
# Needs openbox, xdotool, x11-utils (xwininfo), libfaketime.
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" tests/soak/window_places.sh BUILD_DIR
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
[ -n "${DISPLAY:-}" ] || { echo "run under xvfb-run -a"; exit 2; }
work="$(mktemp -d)"
mkdir -m700 "$work/xdg" "$work/home"
mkdir -p "$work/home/.local/share/mofuppi"
cp "$here/../../bench/fixtures/home.sav" "$work/home/.local/share/mofuppi/Mofuppi.sav"
openbox >/dev/null 2>&1 & wm=$!
trap 'kill $wm 2>/dev/null; pkill -TERM -f "$build/mofuppi\$" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
failed=0

start() {
  env -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/xdg" MOFUPPI_SCALE= \
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME="@2026-12-12 12:20:00" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$build/mofuppi" >/dev/null 2>&1 &
  sleep 3
}
stop() { pkill -TERM -f "$build/mofuppi\$"; sleep 1.5; }
# The inside of the window named $1: x y width height.
inside() {
  local w; w=$(xdotool search --onlyvisible --name "$1" | head -1)
  [ -n "$w" ] || { echo "- - - -"; return; }
  xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
check() {  # what, got, want
  if [ "$2" = "$3" ]; then echo "ok   $1: $2"; else echo "FAIL $1: $2, wanted $3"; failed=1; fi
}
# Opens そのた and the item $1 places down (menus answer the keyboard).
other_menu() {
  read -r x y _ _ <<<"$(inside '^モフっぴ$')"
  xdotool mousemove $((x + 200)) $((y + 8)) click 1; sleep 0.4
  xdotool key $(for _ in $(seq "$1"); do printf 'Down '; done) Return; sleep 1.5
}

start
read -r mx my mw mh <<<"$(inside '^モフっぴ$')"
# The main window's frame is as wide around it as any other window's: its
# inside sits (cx, cy) in from the frame's corner. Centred over the main
# window's 312 x 170 inside: the version window's 220 x 110 inside.
for n in 1 2 3; do
  other_menu 3
  read -r vx vy _ _ <<<"$(inside 'ﾊﾞｰｼﾞｮﾝ情報')"
  check "version window, opening $n" "$vx $vy" "$((mx + (312 - 220) / 2)) $((my + (170 - 110) / 2))"
  xdotool key alt+F4; sleep 0.8
done
stop
start
check "main window after a restart" "$(inside '^モフっぴ$')" "$mx $my $mw $mh"
other_menu 6  # 2x
read -r _ _ w2 _ <<<"$(inside '^モフっぴ$')"
check "main window drawn twice as large" "$w2" "$((mw * 2))"
read -r x y _ _ <<<"$(inside '^モフっぴ$')"
xdotool mousemove $((x + 360)) $((y + 16)) click 1; sleep 0.4
xdotool key Down Down Down Down Down Return; sleep 1.5  # back to 1x
check "main window after 2x and back" "$(inside '^モフっぴ$')" "$mx $my $mw $mh"
stop
exit $failed
