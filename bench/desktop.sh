#!/usr/bin/env bash
# Whole-program figures under one Xvfb, the pet against a minimal Qt window of
# the same size (bench/qt_baseline) measured before and after it in the same run:
#  - idle CPU: time on a CPU of all threads, in nanoseconds, from
#    /proc/PID/task/*/schedstat, over IDLE_SECONDS after the window is up
#    (a friend's visit, shorter than a minute, over at most 40 s), per minute;
#  - resident memory (VmRSS) at the end of the idle time;
#  - then the start, by bench/start.sh (STARTS rounds).
# The pet runs in three states, each from the saved pet in bench/fixtures under a
# pinned clock (libfaketime, leaving the monotonic clock that drives the timers
# and the file times that keep the font caches valid): at home awake, asleep with music off, and with a friend visiting. After each
# run the pet is stopped with SIGTERM, saves quietly, and the saved record tells
# whether it really was in that state.
# Usage: bench/desktop.sh BUILD_DIR [IDLE_SECONDS] [STARTS]
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
idle="${2:-60}"
starts="${3:-15}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Preloaded directly rather than through the faketime wrapper, which would stand
# between us and the program's own process id.
faker=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r "$faker" ]] || { echo "desktop.sh: needs libfaketime (apt-get install faketime)" >&2; exit 1; }

# The saved pet: 2026-12-12 12:00, bed at 0:00, up at 8:00, a visit at 13:20.
readonly AWAKE="@2026-12-12 12:05:00" ASLEEP="@2026-12-13 03:00:00" VISIT="@2026-12-12 13:19:59"

cpu_ns() {  # pid: nanoseconds on a CPU, summed over its threads
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'
}

fresh() {  # a working folder and runtime folder of its own for every copy
  local d; d="$(mktemp -d "$work/run.XXXX")"
  mkdir -m700 "$d/xdg"
  cp "$here/fixtures/home.sav" "$d/Mofuppi.sav"
  echo "$d"
}

start_wait() {  # dir, title, clock, command... -> sets pid, started (s)
  local dir="$1" title="$2" clock="$3"; shift 3
  local t0 t1
  t0=$(date +%s.%N)
  (cd "$dir" && XDG_RUNTIME_DIR="$dir/xdg" LD_PRELOAD="$faker" FAKETIME="$clock" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
    exec "$@" >/dev/null 2>&1) &
  pid=$!
  # xdotool's own --sync looks only every half second.
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    if [[ "$(awk '/^State:/ { print $2 }' /proc/"$pid"/status 2>/dev/null || true)" =~ ^(Z|)$ ]]; then
      local rc=0
      wait "$pid" || rc=$?
      echo "desktop.sh: $* ended (status $rc) before its window showed" >&2
      return 1
    fi
    sleep 0.005
  done
  t1=$(date +%s.%N)
  started=$(echo "$t1 - $t0" | bc)
}

stop() {  # pid: a quiet save and the end, or a kill when it does not listen
  kill -TERM "$1" 2>/dev/null || true
  local state
  for _ in $(seq 50); do  # gone, or a zombie waiting for us
    state=$(awk '/^State:/ { print $2 }' /proc/"$1"/status 2>/dev/null || true)
    [[ -z "$state" || "$state" == Z ]] && break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

field() {  # save file, field name
  "$build/mofuppi-save" "$1" 2>/dev/null | awk -v f="$2" '$2 == f { print $3 }'
}

declare -A cpu rss
idle_run() {  # key, title, clock, command...
  local key="$1" title="$2" clock="$3"; shift 3
  local dir; dir="$(fresh)"
  # Xvfb now and then refuses a connection just after another closed, and Qt
  # aborts without a display: one more try in a fresh folder.
  start_wait "$dir" "$title" "$clock" "$@" || { dir="$(fresh)"; start_wait "$dir" "$title" "$clock" "$@"; } || exit 1
  sleep 2
  local secs=${span:-$idle} c0 c1
  (( secs <= idle )) || secs=$idle
  c0=$(cpu_ns "$pid")
  sleep "$secs"
  c1=$(cpu_ns "$pid")
  rss[$key]=$(awk '/VmRSS/ { print $2 }' /proc/"$pid"/status)
  cpu[$key]=$(( (c1 - c0) * 60 / secs ))  # ns per minute
  stop "$pid"
  last_dir="$dir"
  printf "%-16s idle CPU %7.2f ms/min (%.3f%% of a core)  RSS %6.1f MiB\n" "$key" \
    "$(echo "${cpu[$key]} / 1000000" | bc -l)" "$(echo "${cpu[$key]} / 600000000" | bc -l)" \
    "$(echo "${rss[$key]} / 1024" | bc -l)"
}

state_check() {  # key, what the save must show ("Whereabouts 0" ...)
  local got; got=$(field "$last_dir/Mofuppi.sav" "$2")
  if [[ "$got" != "$3" ]]; then
    echo "  (not in that state: $2 was ${got:-unreadable}, not $3)"
    unset "cpu[$1]" "rss[$1]"
  fi
}

base=("$build/qt_baseline")
pet=("$build/mofuppi")

echo "idle over $idle s under Xvfb $DISPLAY; CPU from schedstat, all threads"
idle_run baseline-before qt-baseline "$AWAKE" "${base[@]}"
idle_run home-awake "モフっぴ" "$AWAKE" "${pet[@]}"
state_check home-awake Whereabouts 0
idle_run asleep "モフっぴ" "$ASLEEP" "${pet[@]}"
state_check asleep Whereabouts 2
# A visit lasts a little under a minute.
span=40 idle_run friend-visiting "モフっぴ" "$VISIT" "${pet[@]}"
state_check friend-visiting Visitor 1
idle_run baseline-after qt-baseline "$AWAKE" "${base[@]}"

bcpu=$(( (${cpu[baseline-before]} + ${cpu[baseline-after]}) / 2 ))
brss=$(( (${rss[baseline-before]} + ${rss[baseline-after]}) / 2 ))
echo
echo "against the mean of both baseline runs (CPU $(echo "$bcpu / 1000000" | bc -l | xargs printf %.2f) ms/min, RSS $(echo "$brss / 1024" | bc -l | xargs printf %.1f) MiB):"
for key in home-awake asleep friend-visiting; do
  if [[ -z "${cpu[$key]:-}" ]]; then
    printf "  %-16s not measured\n" "$key"
    continue
  fi
  printf "  %-16s CPU %.2fx  RSS %.2fx\n" "$key" "$(echo "${cpu[$key]} / $bcpu" | bc -l)" \
    "$(echo "${rss[$key]} / $brss" | bc -l)"
done

echo
"$here/start.sh" "$build" "$starts"
