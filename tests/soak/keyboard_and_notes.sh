#!/usr/bin/env bash
# The real program beside a terminal that has the keyboard, under openbox, with
# a notification daemon (dunst) on a session bus of its own. What the pet does
# on his own — a friend's visit, also to him minimised with no tray or in the
# tray, the battle's first line, a friend's pet coming in, a question, the
# password window at the end of a friend's pet's visit, a message box of the
# clock's — must leave the keyboard in the terminal and show above his window,
# and all but the password window reach the daemon as a note; a click on the
# note brings him forward.
# Usage: xvfb-run -a tests/soak/keyboard_and_notes.sh BUILD_DIR
# Needs openbox, xterm, xdotool, dunst, dbus-run-session, faketime, python3;
# at-spi2-core and python3-pyatspi for a friend's pet coming and leaving;
# trayer for the tray.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
[ -n "${DISPLAY:-}" ] || { echo "run under xvfb-run -a"; exit 2; }
for tool in openbox xterm xdotool xprop dunst dbus-monitor dbus-run-session python3; do
  command -v "$tool" >/dev/null || { echo "skipped: needs $tool"; exit 0; }
done
faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -e "$faketime" ] || { echo "skipped: needs faketime"; exit 0; }
# A session bus of our own, so the daemon is ours alone.
if [ -z "${MOFU_OWN_BUS:-}" ]; then exec env MOFU_OWN_BUS=1 dbus-run-session -- "$0" "$@"; fi

fixture="$here/../../bench/fixtures/home.sav"  # saved 2026-12-12 12:00; キュンちゃん comes at 13:20
top="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$top"
}
trap cleanup EXIT
mkdir -m700 "$top/xdg" "$top/home"
export HOME="$top/home" XDG_RUNTIME_DIR="$top/xdg" XDG_CONFIG_HOME="$top/home/.config"
export XDG_DATA_HOME="$top/home/.local/share" XDG_CACHE_HOME="$top/home/.cache"
unset QT_QPA_PLATFORM

openbox >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
mkdir -p "$XDG_CONFIG_HOME/dunst"
# A click on a note does its default action, as many desktops do.
printf '[global]\n  mouse_left_click = do_action, close_current\n  geometry = "300x5-10+10"\n' \
  >"$XDG_CONFIG_HOME/dunst/dunstrc"
dunst >/dev/null 2>&1 & pids+=($!)
# What the daemon is sent.
dbus-monitor "interface='org.freedesktop.Notifications',member='Notify'" >"$top/sent" 2>/dev/null & pids+=($!)
xterm -T terminal -geometry 80x24+600+400 & pids+=($!)
terminal=""
for _ in $(seq 100); do
  terminal=$(xdotool search --name '^terminal$' 2>/dev/null | head -1)
  [ -n "$terminal" ] && break
  sleep 0.1
done
[ -n "$terminal" ] || { echo "no terminal window"; exit 1; }
sleep 0.5

# Writes the fixture with words changed: NAME=VALUE... (names as mofuppi-save lists them).
prepare() {
  local out="$1"; shift
  python3 - "$build/mofuppi-save" "$fixture" "$out" "$@" <<'PY'
import struct, subprocess, sys
tool, src, out, *changes = sys.argv[1:]
index = {}
for line in subprocess.run([tool, src], capture_output=True, text=True).stdout.splitlines():
    parts = line.split()
    if len(parts) == 3 and parts[0].isdigit():
        index[parts[1]] = int(parts[0])
b = bytearray(open(src, 'rb').read())
for c in changes:
    name, value = c.split('=')
    struct.pack_into('<i', b, 1024 + 4 * index[name], int(value))
s = sum(struct.unpack_from('<I', b, 1024 + 4 * i)[0] for i in range(252)) & 0xFFFFFFFF
struct.pack_into('<I', b, 1024 + 4 * 253, s ^ 0x6B2D91C4)
open(out, 'wb').write(b)
PY
}

# A friend's pet's visit password for the pet of save $1, from a friend named
# $2, carrying the trip count $3 (2 on its first visit).
visit_password() {
  python3 - "$@" <<'PY'
import sys
save, name, trips = open(sys.argv[1], 'rb').read(), sys.argv[2], int(sys.argv[3])
t = ['A'] * 64
def put(pos, v, low, high):
    t[pos], t[pos + 1] = chr(ord(low) + (v & 15)), chr(ord(high) + (v >> 4))
t[0] = 'R'
put(1, 0, 'J', 'B'); put(3, 0, 'F', 'A'); put(5, 0, 'C', 'G'); put(7, 0, 'D', 'E')
put(9, trips, 'B', 'D'); put(11, 0, 'A', 'I')
put(15, save[3] - ord('A'), 'D', 'B')  # the recipient's name code
put(17, 1, 'D', 'E')  # comparing スタミナ
t[20], t[22] = chr(ord('D') + len(name.encode('cp932'))), 'D'
put(23, 0, 'C', 'A'); t[25] = 'F'; put(26, 0, 'F', 'G'); put(28, 0, 'F', 'G'); put(30, 0, 'H', 'A')
for b in name.encode('cp932'):
    t += [chr(ord('K') + (b >> 4)), chr(ord('K') + (b & 15))]
g = sum(ord('A') if i in (13, 14) else ord(c) for i, c in enumerate(t))
t[13], t[14] = chr(ord('B') + (g & 15)), chr(ord('E') + ((g >> 4) & 15))
print(''.join(t))
PY
}

# The bodies of the notes the daemon was sent since `since` of them, one a line.
since=0
notes() {
  python3 - "$top/sent" "$since" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
calls = text.split("member=Notify")[1:]
for call in calls[int(sys.argv[2]):]:
    strings = re.findall(r'string "((?:[^"\\]|\\.)*)"', call, re.S)
    if len(strings) >= 4:
        print(strings[3].replace("\n", "\\n"))
PY
}

# The pet's shown window with the caption $1 (xdotool's patterns miss some of them).
shown_window() {
  local w
  for w in $(xdotool search --pid "$pet" --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
  done
}

failed=0
pet=""
pet_env=()
start_pet() {  # save, fake start time, [minimise]
  local work="$top/pet-$RANDOM"
  mkdir -p "$work"
  cp "$1" "$work/Mofuppi.sav"
  (cd "$work" && exec env "${pet_env[@]}" LD_PRELOAD="$faketime" FAKETIME="@$2" "$build/mofuppi") >"$top/out" 2>&1 &
  pet=$!
  pids+=("$pet")
  main=""
  for _ in $(seq 100); do
    main=$(shown_window モフっぴ)
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || { echo "  his window did not show"; failed=1; return 1; }
  sleep 1
  [ "${3:-}" = minimise ] && xdotool windowminimize --sync "$main"
  # The user goes back to his terminal.
  xdotool windowactivate --sync "$terminal"
  since=$(grep -c "member=Notify" "$top/sent")
  return 0
}
stop_pet() { kill "$pet" 2>/dev/null; wait "$pet" 2>/dev/null; }

check() {  # case name, note text, seconds
  # The keyboard is watched all the while: a window that takes it and closes
  # again gives it back before the end.
  local name="$1" got="no" keyboard="yes" seen=0 i before
  before=$(xdotool getactivewindow 2>/dev/null)
  for i in $(seq $(($3 * 5))); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$terminal" ] || keyboard="no"
    [ "$got" = yes ] && [ "$i" -gt "$seen" ] && break
    if [ "$got" = no ] && notes | grep -qF -- "$2"; then got="yes" seen=$((i + 5)); fi
    sleep 0.2
  done
  printf '%-34s note %-3s  keyboard stays in the terminal %-3s (active %s, then %s)\n' "$name" "$got" "$keyboard" \
    "$before" "$(xdotool getactivewindow 2>/dev/null)"
  # MOFU_SHOTS=DIR keeps a picture of the screen at each check.
  [ -n "${MOFU_SHOTS:-}" ] && import -window root "$MOFU_SHOTS/${name// /_}.png"
  [ "$got" = yes ] && [ "$keyboard" = yes ] || { failed=1; notes | sed 's/^/    note: /'; }
}

# The user opens ともだちをおむかえ from his menu bar by the keyboard, which
# gives the password window the keyboard, and types the password $1 into it.
open_door() {
  xdotool windowactivate --sync "$main"
  xdotool key F10
  sleep 0.5
  xdotool key Right Right
  sleep 0.5
  xdotool key Down Return
  door=""
  for _ in $(seq 50); do
    door=$(shown_window 「おでかけ」パスワード入力)
    [ -n "$door" ] && break
    sleep 0.1
  done
  [ -n "$door" ] || { echo "    the password window did not open"; failed=1; return 1; }
  sleep 0.5
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$door" ] || { echo "    the password window he opened has no keyboard"; failed=1; }
  xdotool type --delay 5 "$1"
}

# Presses the button named $2 in his window captioned $1 through the
# accessibility bus, which leaves the keyboard where it is.
press_through_bus() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
import pyatspi
title, name = sys.argv[1], sys.argv[2]
desk = pyatspi.Registry.getDesktop(0)
for app in (desk.getChildAtIndex(i) for i in range(desk.childCount)):
    todo = [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []
    todo = [w for w in todo if w is not None and w.name == title]
    while todo:
        o = todo.pop()
        if o.getRoleName() == "push button" and o.name == name:
            o.queryAction().doAction(0)
            sys.exit(0)
        todo += [c for c in (o.getChildAtIndex(i) for i in range(o.childCount)) if c is not None]
sys.exit(1)
PY
}

# Whether his window $1 is shown above his window $2.
above() {
  [ -n "$1" ] && [ -n "$2" ] && [ "$(stack_place "$1")" -gt "$(stack_place "$2")" ] && return 0
  echo "    window $1 is not shown above $2:"
  xprop -root _NET_CLIENT_LIST_STACKING
  failed=1
}

# The user clicks window $1: prints yes once window $2 (else $1) has the
# keyboard, no after five seconds.
click_gives_keyboard() {
  local want="${2:-$1}"
  xdotool mousemove --window "$1" 10 10 click 1
  for _ in $(seq 25); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$want" ] && break; sleep 0.2; done
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$want" ] && echo yes || echo no
}

# Waits up to $1 seconds for the command after it to print a window of his;
# sets $own to it and $keyboard to whether the terminal kept the keyboard
# meanwhile and two seconds after.
await_own_window() {
  local tries=$(($1 * 5))
  shift
  own="" keyboard=yes
  for _ in $(seq "$tries"); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$terminal" ] || keyboard=no
    own=$("$@")
    [ -n "$own" ] && break
    sleep 0.2
  done
  sleep 2
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$terminal" ] || keyboard=no
}

# A click on the note through the daemon calls him: his window has the keyboard.
click_note() {
  local dunstwin came
  dunstwin=$(xdotool search --class Dunst 2>/dev/null | head -1)
  if [ -z "$dunstwin" ]; then
    echo "a click on the note                no note window to click"; failed=1; return
  fi
  came=$(click_gives_keyboard "$dunstwin" "$main")
  printf '%-34s he comes forward %s\n' "a click on the note" "$came"
  [ "$came" = yes ] || failed=1
}

# A message box of his (titled モフっぴ as his main window is).
box_of_his() {
  for w in $(xdotool search --pid "$pet" --onlyvisible --name . 2>/dev/null); do
    [ "$w" != "$main" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = モフっぴ ] && { echo "$w"; return; }
  done
}

# Where in openbox's stacking (bottom 0) a client window is.
stack_place() {
  xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n "^$(printf '0x%x' "$1")$" | cut -d: -f1
}

# 1. A friend's visit at its time, his window on the screen.
prepare "$top/visit.sav"
start_pet "$top/visit.sav" "2026-12-12 13:19:52" && {
  check "a friend's visit" "キュンちゃんがあそびにきたよ！" 30
  above "$(shown_window ともだち)" "$main"
  click_note
  stop_pet
}

# 2. The battle's first line: on the journey, the castle reached at 13:20
# (he holds the medal, so it is the later battle).
prepare "$top/battle.sav" Journey=2 JourneyStage=5 StageHour=13 StageMinute=20 Whereabouts=1 Items=138 \
  VisitHour=-1 Kashikosa=90 Power=90 Stamina=90
start_pet "$top/battle.sav" "2026-12-12 13:19:52" && {
  check "the battle's first line" "パラゴンはいないけど…" 30
  stop_pet
}

# 3. A friend's visit to him minimised, with no tray to keep him in: his
# window comes back for it without the keyboard, and the note still calls him.
prepare "$top/visit.sav"
start_pet "$top/visit.sav" "2026-12-12 13:19:52" minimise && {
  check "a friend's visit, he minimised" "キュンちゃんがあそびにきたよ！" 30
  if ! xprop -id "$main" WM_STATE | grep -q "window state: Normal"; then
    echo "    his window did not come back:"; xprop -id "$main" WM_STATE _NET_WM_STATE; failed=1
  fi
  click_note
  stop_pet
}

# 4. A friend's pet arriving, and leaving. The user lets it in himself, so he
# types its password at the pet; then he goes back to his terminal, and OK is
# pressed through the accessibility bus (as a screen reader or voice control
# does): the guest comes in while the keyboard is in the terminal.
prepare "$top/guest.sav" VisitHour=-1
if [ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
  sleep 1
  pet_env=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  start_pet "$top/guest.sav" "2026-12-12 12:30:00" && open_door "$(visit_password "$top/guest.sav" ミケ 3)" && {
    xdotool windowactivate --sync "$terminal"
    press_through_bus 「おでかけ」パスワード入力 OK || { echo "    OK could not be pressed through the bus"; failed=1; }
    check "a friend's pet arriving" "ミケのところからともだちがきたよ！" 20
    above "$(shown_window ともだち)" "$main"
    # Its questions left unanswered, it leaves within a few minutes, and the
    # pet opens the password window for its way home, waiting for the user.
    before=$(xdotool getactivewindow 2>/dev/null)
    await_own_window 240 shown_window 「おかえり」パスワード出力
    home=$own
    printf '%-34s shown %-3s  keyboard stays in the terminal %-3s (active %s, then %s)\n' \
      "the end of a friend's pet's visit" "$([ -n "$home" ] && echo yes || echo no)" "$keyboard" "$before" \
      "$(xdotool getactivewindow 2>/dev/null)"
    [ -n "$home" ] && [ "$keyboard" = yes ] || failed=1
    if [ -n "$home" ]; then
      above "$home" "$main"
      # The user comes to it with a click: now it takes the keyboard.
      came=$(click_gives_keyboard "$home")
      printf '%-34s it has the keyboard %s\n' "a click on it" "$came"
      [ "$came" = yes ] || failed=1
    fi
    stop_pet
  }
  pet_env=()
else
  echo "a friend's pet arriving            skipped: needs at-spi2-core and python3-pyatspi"
fi

# 5. A question he asks: a friend's pet on its first visit asks him something
# ten seconds after it came in, and he wonders aloud. This time the user lets
# it in at the pet with Enter, and its window leaves his keyboard there (and
# sends him no note); then he goes back to his terminal.
start_pet "$top/guest.sav" "2026-12-12 12:30:00" && open_door "$(visit_password "$top/guest.sav" ミケ 2)" && {
  xdotool key Return
  sleep 1
  guest=$(shown_window ともだち)
  at=$(xdotool getactivewindow 2>/dev/null)
  printf '%-34s its window shown %-3s  keyboard left with the pet %s (active %s %s)\n' "a friend's pet let in at the pet" \
    "$([ -n "$guest" ] && echo yes || echo no)" "$([ "$at" = "$main" ] && echo yes || echo no)" "$at" \
    "$(xdotool getwindowname "$at" 2>/dev/null)"
  [ -n "$guest" ] && [ "$at" = "$main" ] || failed=1
  [ -z "$(notes)" ] || { echo "    a note while he was at the pet:"; notes | sed 's/^/    note: /'; failed=1; }
  xdotool windowactivate --sync "$terminal"
  check "a question he asks" "（どうしようかな…）" 20
  stop_pet
}

# 6. A message box the clock opens: the periodic save fails (his folder has
# gone). It shows above his window, leaves the keyboard in the terminal and is
# told as a note; a click on it gives it the keyboard, and Enter answers it.
pet_env=(MOFUPPI_TEST_SAVE_MS=3000)
start_pet "$top/guest.sav" "2026-12-12 12:30:00" && {
  folder=$(readlink "/proc/$pet/cwd")
  mv "$folder" "$folder.gone"
  before=$(xdotool getactivewindow 2>/dev/null)
  await_own_window 10 box_of_his
  box=$own
  told=no
  notes | grep -qF "を書き込めませんでした。" && told=yes
  printf '%-34s shown %-3s  note %-3s  keyboard stays in the terminal %-3s (active %s, then %s)\n' \
    "the periodic save failing" "$([ -n "$box" ] && echo yes || echo no)" "$told" "$keyboard" "$before" \
    "$(xdotool getactivewindow 2>/dev/null)"
  [ -n "$box" ] && [ "$told" = yes ] && [ "$keyboard" = yes ] || failed=1
  if [ -n "$box" ]; then
    above "$box" "$main"
    came=$(click_gives_keyboard "$box")
    xdotool key Return
    sleep 1
    gone=yes; xdotool search --pid "$pet" --onlyvisible --name . 2>/dev/null | grep -qx "$box" && gone=no
    printf '%-34s it has the keyboard %s, Enter answers it %s\n' "a click on it" "$came" "$gone"
    [ "$came" = yes ] && [ "$gone" = yes ] || failed=1
  fi
  mv "$folder.gone" "$folder"
  stop_pet
}
pet_env=()

# 7. A friend's visit to him in the tray: his window comes back for it
# without the keyboard, and a click on the tray icon then gives it him.
if command -v trayer >/dev/null; then
  trayer --edge top --align right --widthtype pixel --width 100 --heighttype pixel --height 24 >/dev/null 2>&1 &
  tray=$!
  pids+=("$tray")
  sleep 1
  prepare "$top/visit.sav"
  start_pet "$top/visit.sav" "2026-12-12 13:19:52" minimise && {
    check "a friend's visit, he in the tray" "キュンちゃんがあそびにきたよ！" 30
    [ -n "$(shown_window モフっぴ)" ] || { echo "    his window did not come back"; failed=1; }
    above "$(shown_window ともだち)" "$main"
    icon=$(shown_window mofuppi)  # the icon docked in the tray
    came=no
    [ -n "$icon" ] && came=$(click_gives_keyboard "$icon" "$main")
    printf '%-34s he has the keyboard %s\n' "a click on the tray icon" "$came"
    [ "$came" = yes ] || failed=1
    stop_pet
  }
  kill "$tray" 2>/dev/null
else
  echo "a friend's visit, he in the tray   skipped: needs trayer"
fi

[ $failed -eq 0 ] && echo "keyboard and notes: all as they should be" || echo "keyboard and notes: FAILED"
exit $failed
