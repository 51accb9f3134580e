#!/usr/bin/env bash
# Starts the real program with the accessibility bridge on, in a D-Bus session
# with the AT-SPI bus, and meets it as a screen reader does (pyatspi): walks
# the main window's tree and counts what acts, is focusable, named and
# pressable; walks the window with Tab and lists where the focus goes; presses
# かいわ through the bus and listens for his spoken line.
# Needs at-spi2-core, python3-pyatspi, xdotool, openbox (optional).
# Usage: xvfb-run -a tests/soak/atspi_walk.sh BUILD_DIR
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
fixture="$here/../../bench/fixtures/home.sav"
[ -n "${DISPLAY:-}" ] || { echo "run under xvfb-run -a"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m700 "$work/xdg" "$work/home" "$work/data" "$work/config" "$work/cache"
mkdir -p "$work/data/mofuppi"
cp "$fixture" "$work/data/mofuppi/Mofuppi.sav"
# His care buttons and idle talk depend on the hour: the walk meets him in the
# afternoon whatever time it is run, when libfaketime is installed.
export walk_clock="" walk_preload=""
for lib in /usr/lib/*/faketime/libfaketime.so.1; do
  [ -e "$lib" ] && walk_preload="$lib" walk_clock="@$(date +%F) 14:20:00"
done

cat >"$work/walk.py" <<'PY'
import sys
import pyatspi
from gi.repository import GLib

reg = pyatspi.Registry
found = {"app": None}
heard, focus_path = [], []


def find_app():
    desk = reg.getDesktop(0)
    for i in range(desk.childCount):
        a = desk.getChildAtIndex(i)
        if a is not None and a.name.lower() in ("mofuppi", "モフっぴ"):
            return a
    return None


def walk(o):
    yield o
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            yield from walk(c)


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def main_window(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == "モフっぴ":
            return w
    return None


def on_event(e):
    src = e.source
    try:
        role = src.getRoleName()
    except Exception:
        return
    if e.type.startswith("object:state-changed:focused") and e.detail1 == 1:
        focus_path.append(f"{role} {src.name!r}")
    elif role == "notification" and (e.type.startswith("object:state-changed:showing") and e.detail1 == 1
                                     or e.type.startswith("object:property-change:accessible-name")):
        heard.append((e.type, src.name))


def report_tree(win):
    showing = [o for o in walk(win) if o.getState().contains(pyatspi.STATE_SHOWING)]
    roles = {}
    for o in showing:
        roles[o.getRoleName()] = roles.get(o.getRoleName(), 0) + 1
    print(f"main window: role {win.getRoleName()!r}, name {win.name!r}, {len(showing)} objects showing")
    print("  roles: " + ", ".join(f"{r} {n}" for r, n in sorted(roles.items())))
    buttons = [o for o in showing if o.getRoleName() == "push button"]
    focusable = [o for o in buttons if o.getState().contains(pyatspi.STATE_FOCUSABLE)]
    named = [o for o in buttons if o.name.strip()]
    pressable = [o for o in buttons if "Press" in actions(o)]
    print(f"  push buttons {len(buttons)}: focusable {len(focusable)}, named {len(named)}, pressable {len(pressable)}")
    for o in buttons:
        print(f"    {o.name!r}")
    fillers = [o for o in showing if o.getRoleName() == "filler" and o.childCount == 0]
    print(f"  empty fillers: {len(fillers)}")
    texts = [o.name for o in showing if o.getRoleName() in ("label", "static")]
    print("  texts: " + " | ".join(t.replace("\n", " ") for t in texts))
    bars = [f"{o.name} {o.queryValue().currentValue:.0f}" for o in showing if o.getRoleName() == "progress bar"]
    print("  bars: " + ", ".join(bars))
    return buttons


def step_tab(n):
    def go():
        import subprocess
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        return False
    for i in range(n):
        GLib.timeout_add(300 * (i + 1), go)


def press_talk(buttons):
    for b in buttons:
        if b.name == "かいわ":
            b.queryAction().doAction(actions(b).index("Press"))
            return True
    return False


def finish():
    reg.stop()
    return False


def start():
    app = find_app()
    if app is None:
        print("the program is not on the accessibility bus")
        reg.stop()
        sys.exit(1)
    win = main_window(app)
    if win is None:
        print("no main window on the bus")
        reg.stop()
        sys.exit(1)
    buttons = report_tree(win)
    step_tab(12)
    GLib.timeout_add(300 * 13 + 200, lambda: (press_talk(buttons), False)[1])
    GLib.timeout_add(300 * 13 + 3000, finish)
    return False


reg.registerEventListener(on_event, "object:state-changed:focused", "object:state-changed:showing",
                          "object:property-change:accessible-name")
GLib.timeout_add(200, start)
reg.start()
print(f"Tab walk ({len(focus_path)} focus moves):")
for f in focus_path:
    print(f"    {f}")
print(f"heard {len(heard)} event(s) of his line:")
for t, n in heard:
    print(f"    {t}: {n!r}")
ok = bool(heard) and any(n.strip() for _, n in heard)
sys.exit(0 if ok else 1)
PY

dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  sleep 1
  command -v openbox >/dev/null && { openbox & wm=$!; }
  sleep 1
  (cd "'"$work"'/data/mofuppi" && exec env -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    ${walk_preload:+LD_PRELOAD="$walk_preload" FAKETIME="$walk_clock"} \
    HOME="'"$work"'/home" XDG_DATA_HOME="'"$work"'/data" XDG_CONFIG_HOME="'"$work"'/config" \
    XDG_CACHE_HOME="'"$work"'/cache" XDG_RUNTIME_DIR="'"$work"'/xdg" "'"$build"'/mofuppi") \
    >"'"$work"'/out" 2>"'"$work"'/err" & pet=$!
  sleep 5
  xdotool search --sync --onlyvisible --name "^モフっぴ$" windowactivate --sync 2>/dev/null
  /usr/bin/python3 "'"$work"'/walk.py"; rc=$?
  kill -TERM $pet; wait $pet
  [ -n "${wm:-}" ] && kill $wm
  kill $bus
  exit $rc'
rc=$?
echo "walk: $([ $rc = 0 ] && echo passed || echo FAILED)"
exit $rc
