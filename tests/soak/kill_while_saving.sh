#!/usr/bin/env bash
# Kills the running program with SIGKILL at random moments while it saves every
# few milliseconds (and, every other time, just after a SIGTERM asked it to save
# and end), and checks after every kill that the save file, or its
# backup, still holds the same pet and that the next start loads it. Each start
# comes a day after the one before (with faketime), so the replay begins a day
# and the growth record "Mofuppi.history" is written anew while the kills land:
# it must stay whole, each line a day, and never go missing once written.
# Usage: tests/soak/kill_while_saving.sh BUILD_DIR [KILLS] [SAVE_MS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
kills="${2:-1000}"
save_ms="${3:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/xdg"; mkdir -m700 -p "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
export MOFUPPI_TEST_SAVE_MS="$save_ms"
cd "$work"
cp "$here/../../bench/fixtures/home.sav" Mofuppi.sav

# What makes the pet this pet: his owner's name and his birthday.
identity() { "$build/mofuppi-save" "$1" 2>/dev/null | grep -E '^  (name  |  [0-9]+ Birth)' ; }
want="$(identity Mofuppi.sav)"
[ -n "$want" ] || { echo "fixture does not load"; exit 1; }

# The growth record is whole: every line a date, a day count and five values,
# the day counts rising.
history_whole() {
  ! grep -Eqv '^[0-9]{4}-[0-9]{2}-[0-9]{2}( -?[0-9]+){6}$' "$1" &&
    awk 'BEGIN { last = -1 } { if ($2 + 0 <= last) exit 1; last = $2 + 0 }' "$1"
}
# libfaketime is loaded into the program itself, so that the kill reaches it.
faketime_lib=""
for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
  [ -e "$lib" ] && faketime_lib="$lib" && break
done
[ -n "$faketime_lib" ] || echo "libfaketime is not installed: the growth record is only written on the first start"

lost=0 torn=0 fromBackup=0 saves=0 historyBroken=0 hadHistory=0 leftTemporaries=0
for ((i = 1; i <= kills; i++)); do
  before=$(stat -c %y Mofuppi.sav 2>/dev/null || echo none)
  if [ -n "$faketime_lib" ]; then
    LD_PRELOAD="$faketime_lib" FAKETIME="+${i}d" "$build/mofuppi" >/dev/null 2>&1 &
  else
    "$build/mofuppi" >/dev/null 2>&1 &
  fi
  pid=$!
  # 50 to 800 ms: start-up, the first-show load, then saves.
  sleep "0.$(printf '%03d' $((50 + RANDOM % 750)))"
  # Every other time a log-out's SIGTERM comes first, so the kill lands in its save.
  if ((RANDOM % 2)); then
    kill -TERM "$pid" 2>/dev/null || true
    sleep "0.0$(printf '%02d' $((RANDOM % 30)))"
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(stat -c %y Mofuppi.sav 2>/dev/null || echo none)" != "$before" ] && saves=$((saves + 1))
  compgen -G 'Mofuppi.*.tmp' >/dev/null && leftTemporaries=$((leftTemporaries + 1))
  if [ "$(identity Mofuppi.sav)" != "$want" ]; then
    torn=$((torn + 1))
    if [ "$(identity Mofuppi.sav.bak)" = "$want" ]; then
      fromBackup=$((fromBackup + 1))
    else
      lost=$((lost + 1))
      echo "kill $i: neither Mofuppi.sav nor Mofuppi.sav.bak holds the pet"
      keep="$(mktemp -d)"; cp Mofuppi.sav* "$keep/" 2>/dev/null || true; echo "files kept in $keep"
      break
    fi
  fi
  if [ -e Mofuppi.history ]; then
    hadHistory=1
    if ! history_whole Mofuppi.history; then
      historyBroken=$((historyBroken + 1))
      echo "kill $i: Mofuppi.history is not whole"
      keep="$(mktemp -d)"; cp Mofuppi.history* "$keep/"; echo "files kept in $keep"
      break
    fi
  elif ((hadHistory)); then
    historyBroken=$((historyBroken + 1))
    echo "kill $i: Mofuppi.history has gone"
    break
  fi
  # A new pet would have been drawn with the opening story and no quiet saves.
  if [ -e Mofuppi.sav.damaged ]; then
    echo "kill $i: a damaged save was set aside"
    lost=$((lost + 1))
    break
  fi
done
echo "kills $((i > kills ? kills : i))  starts that saved $saves  save unreadable $torn  recovered from backup $fromBackup  pets lost $lost"
# The next start clears what the kills left half-written; it ends as a log-out ends it.
"$build/mofuppi" >/dev/null 2>&1 &
pid=$!
sleep 2
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
stale=$( (compgen -G 'Mofuppi.*.tmp' || true) | wc -l)
echo "kills that left a temporary file $leftTemporaries  left after the next start $stale"
[ "$stale" -eq 0 ] || lost=$((lost + 1))
echo "growth record: $(wc -l <Mofuppi.history 2>/dev/null || echo 0) days  broken $historyBroken"
[ "$lost" -eq 0 ] && [ "$historyBroken" -eq 0 ]
