#!/usr/bin/env bash
# Listens to the real program. A PulseAudio server with a null sink stands in
# for the sound card, and its monitor is recorded, phase by phase, while a user
# (xdotool) switches sound effects on, clicks the food name, switches the music
# on and ends the program, then starts it again (music and effects now saved
# on), switches the music off and clicks the food name again. Each phase must
# be silent or sound: a beep at each click and nothing around it, the day's
# music from the menu click and from the next start, silence once the program
# has ended and once the music is off.
# Needs pulseaudio, pulseaudio-utils, sox, xdotool and libfaketime; not part of
# the ordinary test run (it takes half a minute). KEEP=1 keeps the recordings.
# Usage: xvfb-run -a tests/audio_check.sh [BUILD_DIR]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
fixture="$here/../bench/fixtures/home.sav"
[ -n "${DISPLAY:-}" ] || { echo "audio_check: run under xvfb-run -a" >&2; exit 2; }
for tool in pulseaudio parec pactl sox xdotool; do
  command -v "$tool" >/dev/null || { echo "audio_check: $tool is missing" >&2; exit 2; }
done

work="$(mktemp -d)"
mkdir -m700 "$work/xdg" "$work/home"
mkdir "$work/pet"
cp "$fixture" "$work/pet/Mofuppi.sav"
export XDG_RUNTIME_DIR="$work/xdg" HOME="$work/home"
unset QT_QPA_PLATFORM PULSE_SERVER
pids=()
cleanup() {
  for p in "${pids[@]}" ${pet:-} ${rec:-}; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
  -L module-null-sink -L module-native-protocol-unix -L module-always-sink 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "audio_check: the PulseAudio server did not start" >&2; exit 2; }

# A stream of digital silence keeps the null sink running at the pace of the
# clock and at a short latency, as a sound card would; else it hands its
# monitor little time and cuts the start of a stream that joins it.
pacat -p --latency-msec=20 --raw --format=s16le --rate=44100 --channels=2 /dev/zero 2>/dev/null &
pids+=($!)

# Each phase has a recording of its own. The recorder starts late by a varying
# time, so a phase begins only once its recording runs; it ends a little after
# the phase, as the recorder may keep the last moments back.
rec_start() {
  parec -d null.monitor --latency-msec=50 --file-format=wav "$work/$1.wav" &
  rec=$!
  for _ in $(seq 100); do
    [ "$(stat -c %s "$work/$1.wav" 2>/dev/null || echo 0)" -gt 20000 ] && break
    sleep 0.05
  done
}
rec_stop() {
  sleep 0.5
  kill -INT "$rec"
  wait "$rec" 2>/dev/null
}

# The pet's noon, so the music is the day's.
faketime_lib=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
[ -n "$faketime_lib" ] || { echo "audio_check: libfaketime is missing" >&2; exit 2; }
start_pet() {
  (cd "$work/pet" && LD_PRELOAD="$faketime_lib" FAKETIME="@2026-12-16 12:05:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    exec "$build/mofuppi") >>"$work/out" 2>>"$work/err" &
  pet=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^モフっぴ$' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "audio_check: the main window did not show" >&2; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$win")"
}

# せってい, then its n-th item by the keyboard.
setting() {
  xdotool mousemove $((X + 80)) $((Y + 8)) click 1
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}

end_pet() {
  kill -TERM "$pet"
  for _ in $(seq 50); do kill -0 "$pet" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pet" 2>/dev/null && { echo "audio_check: the program did not end on SIGTERM" >&2; kill -9 "$pet"; }
  wait "$pet" 2>/dev/null
}

food_name() {  # 98 below the top of the area under the menu bar
  xdotool mousemove $((X + 250)) $((Y + HEIGHT - 170 + 104)) click 1
}

rec_start quiet-start
start_pet
sleep 2
setting 2  # 効果音を鳴らす
sleep 1
rec_stop
rec_start beep
food_name
sleep 1
rec_stop
rec_start quiet-after-beep
sleep 1
rec_stop
setting 1  # BGMを鳴らす
rec_start music
sleep 4
rec_stop
end_pet
rec_start quiet-after-end
sleep 1
rec_stop
start_pet
rec_start music-next-start
sleep 4
rec_stop
setting 1  # BGMを鳴らす, off
sleep 0.3
rec_start quiet-music-off
sleep 1
rec_stop
rec_start beep-next-start
food_name
sleep 1
rec_stop
end_pet

failed=0
check() {  # what, recording, quiet|sound
  local m rms peak len ok=yes
  m=$(sox "$work/$2.wav" -n stat 2>&1 |
    awk '/Length/ {l=$3} /RMS +amplitude/ {r=$3} /Maximum amplitude/ {m=$3} END {printf "%.1f %.4f %.4f", l, r, m}')
  read -r len rms peak <<<"$m"
  if [ "$3" = quiet ]; then
    awk -v p="$peak" -v l="$len" 'BEGIN {exit !(p < 0.002 && l >= 0.5)}' || ok=no
  else
    awk -v p="$peak" 'BEGIN {exit !(p > 0.02)}' || ok=no
  fi
  printf '%-40s %4s s  rms %s  peak %s  %s\n' "$1" "$len" "$rms" "$peak" "$([ $ok = yes ] && echo ok || echo "WRONG (want $3)")"
  [ $ok = yes ] || failed=1
}
check "start, 効果音を鳴らす" quiet-start quiet
check "a click on the food name: Beep.wav" beep sound
check "after the beep" quiet-after-beep quiet
check "after BGMを鳴らす: Day.mid" music sound
check "after the program ended" quiet-after-end quiet
check "the next start: Day.mid" music-next-start sound
check "BGMを鳴らす off" quiet-music-off quiet
check "a click on the food name: Beep.wav" beep-next-start sound
saved=$("$build/mofuppi-save" "$work/pet/Mofuppi.sav" 2>/dev/null | awk '$2 == "BgmOn" || $2 == "SeOn" {printf "%s %s  ", $2, $3}')
echo "saved: $saved"
if [ $failed -ne 0 ]; then
  echo "--- the program said"
  sort "$work/err" | uniq -c | sort -rn | head -10
fi
exit $failed
