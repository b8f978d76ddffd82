#!/bin/sh
# What an idle window costs with a focused field holding the longest text
# it takes: quadroots under Xvfb and openbox, a text of LENGTH characters
# pasted into the a field, then the processor time the process takes over
# SECONDS of doing nothing (user and system, from /proc), as a share of one
# core.
#   focused_field_idle.sh QUADROOTS CLIPBOARD-PEER [LENGTH [SECONDS]]
# CLIPBOARD-PEER is tools/clipboard_peer, built; LENGTH is 16384 and
# SECONDS 10 unless given (a longer text is cut at the field's bound).
set -eu
program=$1
peer=$2
length=${3:-16384}
seconds=${4:-10}
tools="$(dirname "$0")/../tools"
. "$tools/xsession.sh"

"$peer" own "$length" >"$work/owner.log" 2>&1 &
session_pids="$session_pids $!"
for _ in $(seq 100); do grep -q owning "$work/owner.log" && break; sleep 0.1; done
grep -q owning "$work/owner.log" || fail "the clipboard owner did not take the clipboard"

"$program" >"$work/program.log" 2>&1 &
pid=$!
session_pids="$session_pids $pid"
activate_main_window
xdotool mousemove --window "$window" 100 122 click 1
xdotool key ctrl+v
xdotool mousemove 0 0
sleep 3
# Fields 14 and 15 of /proc/PID/stat: user and system time, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "focused field of $length pasted characters, idle for $seconds s: $((after - before)) ticks," \
  "$(((after - before) * 1000 / (hz * seconds) / 10)).$(((after - before) * 1000 / (hz * seconds) % 10)) % of a core"
