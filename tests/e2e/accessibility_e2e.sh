#!/bin/sh
# What a screen reader hears of the program, listened for on the
# accessibility bus of a private desktop session (its own D-Bus session, the
# accessibility bus that the desktop starts, X with a window manager): after
# each Calculate a notification appears carrying the result and the remark,
# while the keyboard focus stays on the button; the main window is a frame,
# the About and help windows are dialogs, modal while up.
#   accessibility_e2e.sh QUADROOTS
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
tools=$(cd "$here/../../tools" && pwd)
. "$tools/skip_unless_installed.sh"
skip_unless_installed dbus-run-session python3
# A session bus of its own, so that the accessibility bus is the session's,
# and a runtime folder of its own, where that bus puts its socket: without
# one it takes ~/.cache/at-spi/bus, which another session of the same user
# replaces.
if [ -z "${QUADROOTS_OWN_SESSION_BUS:-}" ]; then
  runtime=$(mktemp -d)
  status=0
  XDG_RUNTIME_DIR=$runtime QUADROOTS_OWN_SESSION_BUS=1 dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi
listen="/usr/bin/python3 $here/atspi_listen.py"
if ! /usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  ! $listen enable 2>/dev/null; then
  echo "SKIPPED: not installed: python3-dbus, python3-gi or the accessibility bus (at-spi2-core)"
  exit 77
fi
x_tools="xdotool import"
. "$tools/xsession.sh"

$listen events "$work/events.log" >"$work/listener.out" 2>&1 &
session_pids="$session_pids $!"
for _ in $(seq 50); do grep -q listening "$work/listener.out" && break; sleep 0.1; done
grep -q listening "$work/listener.out" || fail "the listener did not start: $(cat "$work/listener.out")"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
type_into() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 20 -- "$3"; }
# heard PATTERN: waits up to five seconds for an event line matching it.
heard() {
  for _ in $(seq 50); do grep -q -- "$1" "$work/events.log" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
tab=$(printf '\t')

start_program
type_into 100 122 '1'
type_into 100 154 '-3'
type_into 100 186 '2'
click 221 124
heard "^StateChanged:showing:1${tab}notification${tab}X1= 2   X2= 1${tab}" ||
  fail "no notification carrying the result appeared; the events: $(grep -v Bounds "$work/events.log" | tail -20)"
echo "ok: Calculate for 1, -3, 2: a notification appears, \"X1= 2   X2= 1\""
# The focus stayed on the button: no focus event since it came there.
after=$(sed -n '/^StateChanged:focused:1.*push button.*Вычислить/,$p' "$work/events.log")
echo "$after" | grep -q '^StateChanged:focused:0' && fail "the focus left Calculate: $after"

# The remark, heard with the result; the same equation again is heard again.
type_into 100 122 '0'
type_into 100 154 '2'
type_into 100 186 '-4'
click 221 124
remark="X= 2\\\\nТ.к. а=0 квадратичная функция,принимает вид линейной функции."
heard "^StateChanged:showing:1${tab}notification${tab}${remark}${tab}" ||
  fail "no notification carrying the result and the remark; the events: $(tail -5 "$work/events.log")"
count=$(grep -c "^StateChanged:showing:1${tab}notification${tab}X= 2" "$work/events.log")
xdotool key Return
for _ in $(seq 50); do
  [ "$(grep -c "^StateChanged:showing:1${tab}notification${tab}X= 2" "$work/events.log")" -gt "$count" ] && break
  sleep 0.1
done
[ "$(grep -c "^StateChanged:showing:1${tab}notification${tab}X= 2" "$work/events.log")" -gt "$count" ] ||
  fail "Calculate pressed again with the same equation was not heard again"
echo "ok: the remark is heard with the result, and the same answer again is heard again"

# The windows: what they are, and the help window modal while up.
windows=$($listen windows quadroots)
echo "$windows" | grep -q "^frame${tab}.*${tab}Квадратное уравнение\.$" || fail "the main window is not a frame: $windows"
xdotool key F1
timeout 5 xdotool search --sync --onlyvisible --name '^Справка\.$' >/dev/null || fail "F1 did not open the help window"
windows=$($listen windows quadroots)
echo "$windows" | grep -q "^dialog${tab}[^${tab}]*modal[^${tab}]*${tab}Справка\.$" ||
  fail "the help window is not a modal dialog: $windows"
xdotool key Escape
wait_gone '^Справка\.$' || fail "Esc did not close the help window"
click 330 124
timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' >/dev/null || fail "About did not open"
windows=$($listen windows quadroots)
echo "$windows" | grep -q "^dialog${tab}[^${tab}]*modal[^${tab}]*${tab}Об авторе\.$" ||
  fail "the About window is not a modal dialog: $windows"
echo "ok: the main window is a frame, the help and About windows modal dialogs"
kill -TERM "$program_pid"
wait "$program_pid" || true
