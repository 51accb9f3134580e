#!/usr/bin/env bash
# Where windows land on a desktop with a real window manager (openbox), which
# frames a window only after it shows. At 1x, 2x and 3x every window the user
# can open (version, user info, the growth record, help, address book,
# password, both diaries, the three games, the ending, and the friend window
# of a visit) must lie wholly on the screen, frame included, and each one
# opened over the pet must have its frame centred on the pet's frame (unless
# the screen's edge is in the way; then it touches that edge). The friend
# window stands beside the pet without covering him. The main window must also
# come back to the same place after a restart and after a round of display
# sizes (2x, 1x). The help also fits under a window manager whose captions are
# much taller than the style's. Offscreen tests cannot see this: there every frame is known
# at once.
# Needs openbox, xdotool, x11-utils (xwininfo, xprop), libfaketime.
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" tests/soak/window_places.sh BUILD_DIR
# (SCALES="1 3" for some display sizes only; SHOTS=folder for screenshots.)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
[ -n "${DISPLAY:-}" ] || { echo "run under xvfb-run -a"; exit 2; }
work="$(mktemp -d)"
mkdir -m700 "$work/xdg" "$work/home"
pets="$work/home/.local/share/mofuppi"
mkdir -p "$pets"
openbox >/dev/null 2>&1 & wm=$!
app=""
trap 'kill $wm 2>/dev/null; [ -n "$app" ] && kill -TERM $app 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
failed=0
read -r SW SH <<<"$(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')"

# The fixture pet with both diaries and the medal, a visitor due at $1:$2, his
# window at $3,$4 and the care buttons free: the words of the record patched,
# the check sum redone.
pet() {
  python3 - "$here/../../bench/fixtures/home.sav" "$pets/Mofuppi.sav" "$@" <<'EOF'
import struct, sys
src, dst = sys.argv[1], sys.argv[2]
hour, minute, left, top = (int(a) for a in sys.argv[3:7])
b = bytearray(open(src, "rb").read())
at = 1024
words = list(struct.unpack_from("<256i", b, at))
# A page in his diary: 12 December (a Saturday), woke at 8:00, ate at 12:05.
day = bytes([0x80 + 4 * 16 + 11, 12, 6 * 16, 8, 0, 47, 12, 5, 38])
b[2048:2048 + len(day)] = day
patch = {21: hour, 22: minute, 59: 1, 49: 0x20 | 0x40 | 0x80, 29: 80, 32: 20, 27: 80, 85: len(day), 86: 2,
         254: left, 255: top}
for n, v in patch.items():
    words[n] = v
words[253] = struct.unpack("<i", struct.pack("<I", (sum(w & 0xFFFFFFFF for w in words[:252]) & 0xFFFFFFFF) ^ 0x6B2D91C4))[0]
struct.pack_into("<256i", b, at, *words)
open(dst, "wb").write(b)
EOF
}

start() {  # scale, fake start time
  env -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/xdg" MOFUPPI_SCALE="$1" \
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME="@2026-12-12 $2" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$build/mofuppi" >/dev/null 2>&1 &
  app=$!
  sleep 3
}
stop() {
  kill -TERM $app 2>/dev/null
  wait $app 2>/dev/null
  app=""
  sleep 0.5
}
win() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# The inside of the window named $1: x y width height.
inside() {
  local w; w=$(win "$1")
  [ -n "$w" ] || { echo "- - - -"; return; }
  xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# The whole window, the frame the window manager drew included: x y width height.
frame() {
  local w l r t b x y ww hh
  w=$(win "$1")
  [ -n "$w" ] || { echo "- - - -"; return; }
  read -r x y ww hh <<<"$(inside "$1")"
  read -r l r t b <<<"$(xprop -id "$w" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  [ -n "${b:-}" ] || { l=0 r=0 t=0 b=0; }
  echo $((x - l)) $((y - t)) $((ww + l + r)) $((hh + t + b))
}
check() {  # what, got, want
  if [ "$2" = "$3" ]; then echo "ok   $1: $2"; else echo "FAIL $1: $2, wanted $3"; failed=1; fi
}
verdict() {  # what, empty when right, else what is wrong
  if [ -z "$2" ]; then echo "ok   $1"; else echo "FAIL $1: $2"; failed=1; fi
}
# Rule 2: all of the window, frame included, on the screen.
whole_on_screen() {  # x y w h
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$SW" ] && [ $(($2 + $4)) -le "$SH" ] ||
    echo "frame $1,$2 $3x$4 not wholly on the ${SW}x$SH screen"
}
# Rule 1: the frame's middle on the pet's frame's middle, in each direction
# unless the screen's edge stopped it (then it touches that edge).
centred_on_pet() {  # x y w h of the window, then of the pet
  local dx=$(((2 * $1 + $3) - (2 * $5 + $7))) dy=$(((2 * $2 + $4) - (2 * $6 + $8)))
  if [ ${dx#-} -gt 2 ] && ! { [ "$1" -eq 0 ] && [ $dx -gt 0 ]; } && ! { [ $(($1 + $3)) -eq "$SW" ] && [ $dx -lt 0 ]; }; then
    echo "middle $((dx / 2)) px across from the pet's"
  fi
  if [ ${dy#-} -gt 2 ] && ! { [ "$2" -eq 0 ] && [ $dy -gt 0 ]; } && ! { [ $(($2 + $4)) -eq "$SH" ] && [ $dy -lt 0 ]; }; then
    echo "middle $((dy / 2)) px down from the pet's"
  fi
}
beside_pet() {  # x y w h of the friend window, then of the pet
  if [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]; then
    echo "covers the pet"
  fi
}

# The main window's inside and the height of its menu bar, at display size $1.
read_main() {
  read -r mx my mw mh <<<"$(inside '^モフっぴ$')"
  bar=$((mh - 170 * $1))
}
# Opens the menu bar's menu $2 places right of the first one, then the item
# $3 places down: the first title is clicked, the rest is the keyboard's, so
# that no title's place has to be known at any size.
menu() {  # scale, menus right, item
  read_main "$1"
  xdotool windowactivate --sync "$(win '^モフっぴ$')" 2>/dev/null
  xdotool mousemove $((mx + 16 * $1)) $((my + bar / 2)) click 1
  sleep 0.5
  # Moved to by the keyboard, a menu opens with its first item chosen.
  for _ in $(seq "$2"); do xdotool key Right; sleep 0.3; done
  for _ in $(seq 2 "$3"); do xdotool key Down; sleep 0.1; done
  xdotool key Return
  sleep 1.5
}
# Clicks the main window's component at its 1x place.
press() {  # scale, x, y
  read_main "$1"
  xdotool mousemove $((mx + $2 * $1)) $((my + bar + $3 * $1)) click 1
  sleep 1.5
}
close_window() {  # name
  local w; w=$(win "$1")
  [ -n "$w" ] || return
  xdotool windowactivate --sync "$w" key --clearmodifiers alt+F4 2>/dev/null
  sleep 0.8
  # A game asks before it is given up: the default answer.
  [ -n "$(win "$1")" ] && { xdotool key Return; sleep 0.8; }
}
# Opens, checks and closes one window.
look_at() {  # scale, what, window name, how: centred|onscreen|beside, opener...
  local scale=$1 what=$2 name=$3 how=$4
  shift 4
  "$@"
  local got; got="$(frame "$name")"
  if [ "$got" = "- - - -" ]; then
    verdict "$scale x $what" "did not open"
    return
  fi
  read -r x y w h <<<"$got"
  local pet; pet="$(frame '^モフっぴ$')"
  local wrong; wrong="$(whole_on_screen $x $y $w $h)"
  case $how in
    centred) wrong="$wrong$(centred_on_pet $x $y $w $h $pet)" ;;
    beside) wrong="$wrong$(beside_pet $x $y $w $h $pet)" ;;
  esac
  verdict "${scale}x $what at $x,$y ${w}x$h (pet $pet)" "$wrong"
  # SHOTS=folder keeps a picture of the screen at every check (needs imagemagick).
  [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/${scale}x-${what// /-}.png"
  [ "$how" = beside ] || close_window "$name"
}

# The menus, as places right of たべもの: ともだち, そのた.
friends=2 other=3
for scale in ${SCALES:-1 2 3}; do
  pet 12 30 300 200
  start $scale "12:20:00"
  read -r px py pw ph <<<"$(frame '^モフっぴ$')"
  verdict "${scale}x main window at $px,$py ${pw}x$ph" "$(whole_on_screen $px $py $pw $ph)"
  for n in 1 2 3; do
    look_at $scale "version window, opening $n" 'ﾊﾞｰｼﾞｮﾝ情報' centred menu $scale $other 3
  done
  look_at $scale "user information" 'ﾕｰｻﾞｰ情報' centred menu $scale $other 1
  look_at $scale "growth record" 'せいちょうきろく' centred menu $scale $other 5
  look_at $scale "help" 'ヘルプ' onscreen menu $scale $other 2
  look_at $scale "address book" 'アドレス帳' centred menu $scale $friends 1
  look_at $scale "password" 'パスワード' centred menu $scale $friends 2
  look_at $scale "pet's diary" '^にっき$' centred press $scale 216 104
  look_at $scale "friends' diary" 'ともだちにっき' centred press $scale 200 104
  look_at $scale "ending" 'ありがとう！' centred press $scale 232 104
  look_at $scale "card game" 'トランプ' centred press $scale 192 84
  look_at $scale "running game" 'うんどう' centred press $scale 224 84
  stop
  # Evening: the study. Then a friend comes by, the pet in the top-left
  # corner, where there is room beside him at every size.
  pet 19 1 0 0
  start $scale "19:00:45"
  look_at $scale "study" 'べんきょう' centred press $scale 224 84
  sleep 12
  look_at $scale "friend window" '^ともだち$' beside true
  stop
done

# The main window keeps its place across a restart and a round of sizes.
pet 12 30 300 200
start 1 "12:20:00"
read_main 1
first="$(inside '^モフっぴ$')"
stop
start 1 "12:20:00"
check "main window after a restart" "$(inside '^モフっぴ$')" "$first"
# With the medal, おたのしみ is in the menu too, then せいちょうきろく and
# ログイン時に起動する: the sizes are its items 7 to 9.
menu 1 $other 8  # 2x
# Every picture is drawn afresh at the new size: that takes a moment.
for _ in $(seq 20); do
  read -r _ _ w2 _ <<<"$(inside '^モフっぴ$')"
  [ "$w2" = "$((mw * 2))" ] && break
  sleep 0.5
done
check "main window drawn twice as wide" "$w2" "$((mw * 2))"
menu 2 $other 7  # back to 1x
sleep 2
check "main window after 2x and back" "$(inside '^モフっぴ$')" "$first"
stop

# A desktop whose captions are much taller than the style's: the help, as
# large as the screen lets it be, still lies wholly on the screen.
cat >"$work/tall.xml" <<'EOF2'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><theme>
<font place="ActiveWindow"><name>sans</name><size>22</size></font>
<font place="InactiveWindow"><name>sans</name><size>22</size></font>
</theme></openbox_config>
EOF2
openbox --replace --config-file "$work/tall.xml" >/dev/null 2>&1 & wm=$!
sleep 1
for scale in ${TALL_SCALES:-2 3}; do
  pet 12 30 300 200
  start $scale "12:20:00"
  look_at $scale "help under tall captions" 'ヘルプ' onscreen menu $scale $other 2
  stop
done
exit $failed
