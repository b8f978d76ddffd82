#!/bin/sh
# What the program does to the system, seen by strace over a whole run: a
# start, a calculation and an exit. It writes no file and opens no network
# socket; its only connection is to the display.
#   no_side_effects.sh QUADROOTS
set -eu
program=$1
x_tools="strace xdotool"
. "$(dirname "$0")/../../tools/xsession.sh"
trace="$work/trace"

# The session bus address names a socket nobody listens at, as where a
# desktop's bus has gone away: the D-Bus library (which Qt's accessibility
# asks for the bus) gives up at once. With no address at all, where
# dbus-launch is installed (package dbus-x11), the library would start a bus
# of its own that outlives the run, for this program as for any other; the
# trace, which follows children, would then never end.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# One file per thread (-ff): with threads calling at once, a single trace
# splits calls into "unfinished" and "resumed" halves that the checks below
# could not read.
strace -f -ff -qq -e trace=openat,open,creat,mkdir,rename,unlink,unlinkat,truncate,socket,connect -o "$trace.thread" \
  "$program" >"$work/program.log" 2>&1 &
tracer=$!
activate_main_window
for field in "100 122 1" "100 154 -3" "100 186 2"; do
  set -- $field
  xdotool mousemove --window "$window" "$1" "$2" click 1
  xdotool type --delay 20 -- "$3"
done
xdotool mousemove --window "$window" 221 124 click 1
sleep 0.5
xdotool windowactivate --sync "$window" key alt+F4
status=0
wait "$tracer" || status=$?
[ "$status" -eq 0 ] || fail "the traced run ended with status $status"
cat "$trace".thread.* >"$trace"

# Files: nothing opened for writing or created, nothing renamed or removed.
written=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|mkdir\(|rename|unlink|truncate\(' "$trace" |
          grep -v ' = -1 ' || true)
[ -z "$written" ] || fail "files written or changed:
$written"
echo "ok: no file written, created, renamed or removed"

# Sockets: local (AF_UNIX) only, and the only connection made is the display.
network=$(grep -E 'socket\(' "$trace" | grep -v 'AF_UNIX' | grep -v 'AF_NETLINK' || true)
[ -z "$network" ] || fail "network sockets opened:
$network"
connected=$(grep -E 'connect\(' "$trace" | grep -v ' = -1 ' | grep -v 'X11-unix' || true)
[ -z "$connected" ] || fail "connections other than the display:
$connected"
echo "ok: no network socket; the one connection made is the display's ($(grep -c 'X11-unix' "$trace") connects)"

# A runtime folder named in the environment that does not exist is not
# created (Qt would make it, whatever the path). Qt's own fallback, a
# folder in TMPDIR, stands ready here so that any folder made shows.
mkdir -p "$work/tmp"
mkdir -m 700 "$work/tmp/runtime-$(id -un)"
XDG_RUNTIME_DIR="$work/missing-runtime" TMPDIR="$work/tmp" \
  strace -f -qq -e trace=mkdir,mkdirat -o "$work/trace.runtime" "$program" >"$work/runtime.log" 2>&1 &
tracer=$!
find_main_window >/dev/null || fail "the main window did not appear with a missing runtime folder"
kill -TERM "$(pgrep -P "$tracer" | head -n 1)"
status=0
wait "$tracer" || status=$?
[ "$status" -eq 0 ] || fail "the run with a missing runtime folder ended with status $status"
[ ! -e "$work/missing-runtime" ] || fail "the missing runtime folder was created"
made=$(grep -E 'mkdir' "$work/trace.runtime" | grep -v ' = -1 ' || true)
[ -z "$made" ] || fail "folders created:
$made"
echo "ok: a missing XDG_RUNTIME_DIR is not created, nor any other folder"
