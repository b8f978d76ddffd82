#!/bin/sh
# A paste while the clipboard's owner never answers (a frozen application
# holding the selection): the window waits for one read of the clipboard,
# no longer than a reference read by the toolkit made at the same moment
# against the same owner, and a SIGTERM sent meanwhile ends the program,
# with status 0, as soon as the wait is over. (Two reads, as a paste once
# made, take twice the reference.)
#   silent_clipboard.sh QUADROOTS CLIPBOARD-PEER
set -eu
program=$1
peer=$2
x_tools="xdotool"
. "$(dirname "$0")/../../tools/xsession.sh"

"$peer" own >"$work/owner.log" 2>&1 &
owner_pid=$!
session_pids="$session_pids $owner_pid"
for _ in $(seq 50); do grep -q owning "$work/owner.log" && break; sleep 0.1; done
grep -q owning "$work/owner.log" || fail "the clipboard owner did not take the selections: $(cat "$work/owner.log")"
kill -STOP "$owner_pid"
# (Continued first, so that the session's end can stop it.)
trap 'kill -CONT "$owner_pid" 2>/dev/null || true; end_session' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# paste NAME KEYS...: starts the program, pastes into the a field the way
# KEYS say while the reference read starts, sends SIGTERM a second later,
# and compares when the program ended with how long the reference took.
paste() {
  name=$1
  shift
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  activate_main_window "$name"
  xdotool mousemove --window "$window" 100 122 click 1
  "$peer" read >"$work/reference" 2>"$work/reference.log" &
  reference_pid=$!
  start=$(now_ms)
  "$@"
  sleep 1
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  ended=$(($(now_ms) - start))
  wait "$reference_pid" || fail "$name: the reference read failed: $(cat "$work/reference.log")"
  reference=$(cat "$work/reference")
  [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
  echo "$name: the program ended $ended ms after the paste; one read took the toolkit $reference ms"
  # Ends within half a read of the reference: a second read would take a
  # whole one more.
  [ "$ended" -lt $((reference * 3 / 2)) ] || fail "$name: the program waited longer than one read"
}

paste ctrl_v xdotool key ctrl+v
paste middle_button xdotool click 2
echo "ok: with a silent clipboard owner a paste waits one read, and SIGTERM then ends the program"
