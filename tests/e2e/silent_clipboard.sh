#!/bin/sh
# A paste while the clipboard's owner never answers (a frozen application
# holding the selection): the window waits no longer than one read of the
# clipboard by the toolkit (about 15 s), and a SIGTERM sent meanwhile ends
# the program, with status 0, as soon as the wait is over.
#   silent_clipboard.sh QUADROOTS CLIPBOARD-OWNER
set -eu
program=$1
owner=$2
. "$(dirname "$0")/../skip_unless_installed.sh"
skip_unless_installed Xvfb openbox xdotool
. "$(dirname "$0")/xsession.sh"

"$owner" >"$work/owner.log" 2>&1 &
owner_pid=$!
session_pids="$session_pids $owner_pid"
for _ in $(seq 50); do grep -q owning "$work/owner.log" && break; sleep 0.1; done
grep -q owning "$work/owner.log" || fail "the clipboard owner did not take the selections: $(cat "$work/owner.log")"
kill -STOP "$owner_pid"
# (Continued first, so that the session's end can stop it.)
trap 'kill -CONT "$owner_pid" 2>/dev/null || true; end_session' EXIT

# paste NAME KEYS...: starts the program, pastes into the a field the way
# KEYS say, sends SIGTERM a second later and reports how long after the
# paste the program ended.
paste() {
  name=$1
  shift
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  window=$(find_main_window) || fail "$name: the main window did not appear"
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool mousemove --window "$window" 100 122 click 1
  start=$(date +%s%N)
  "$@"
  sleep 1
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
  echo "$name: ended $elapsed ms after the paste"
  # One read takes the toolkit 15 s against a silent owner; two took 30.
  [ "$elapsed" -lt 20000 ] || fail "$name: the program ended only $elapsed ms after the paste"
}

paste ctrl_v xdotool key ctrl+v
paste middle_button xdotool click 2
echo "ok: with a silent clipboard owner a paste waits one read, and SIGTERM then ends the program"
