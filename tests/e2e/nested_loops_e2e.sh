#!/bin/sh
# The program's nested loops in a real X server with a window manager: a
# termination signal ends the program with status 0 whatever menu, box or
# window is up; a modal window or the error box that the user minimises
# comes back when the main window it blocks is activated or clicked, and
# takes the keyboard; F1 in the error box opens the help.
#   nested_loops_e2e.sh QUADROOTS
set -eu
program=$1
x_tools="xdotool xwininfo xprop import"
. "$(dirname "$0")/../../tools/xsession.sh"

click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
type_into() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 20 -- "$3"; }
calculate() { click 221 124; }
wait_up() { timeout 5 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# The number of the program's visible windows, and a wait for it to grow
# beyond $1 (a menu is a window of its own).
windows_up() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
wait_more_windows_than() {
  for _ in $(seq 50); do [ "$(windows_up)" -gt "$1" ] && return 0; sleep 0.1; done
  return 1
}
wm_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'; }
solve() {
  type_into 100 122 "$1"
  type_into 100 154 "$2"
  type_into 100 186 "$3"
  calculate
}

# What each row opens: a field's context menu, the help picture's context
# menu, the error box, the About window.
open_field_menu() { click 100 122 3; }
open_picture_menu() {
  solve 1 -3 2
  xdotool key F1
  help=$(wait_up '^Справка\.$') || fail "F1 did not show the help window"
  sleep 0.2
  set -- $(xwininfo -id "$help" | sed -n -e 's/^ *Width: *//p' -e 's/^ *Height: *//p' | tr '\n' ' ')
  # The picture stands beside the text, in the window's right third.
  xdotool mousemove --window "$help" $(($1 - $1 / 6)) $(($2 / 2)) click 3
}
open_error_box() { solve 1 abc 1; }
open_about() { click 330 124; }

# signal_ends ROW SIGNAL: with what ROW opens up, SIGNAL ends the program at
# once with status 0.
signal_ends() {
  start_program
  before=$(windows_up)
  "open_$1"
  wait_more_windows_than "$before" || fail "$1: nothing opened"
  sleep 0.3
  kill -"$2" "$program_pid"
  for _ in $(seq 30); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program_pid" 2>/dev/null; then
    kill -KILL "$program_pid"
    fail "$1: SIG$2 left the program running"
  fi
  status=0
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: SIG$2 ended the program with status $status"
  echo "ok: SIG$2 with $1 up ends the program with status 0"
}
signal_ends field_menu TERM
signal_ends picture_menu TERM
signal_ends field_menu HUP
signal_ends picture_menu INT
signal_ends error_box INT
signal_ends about HUP

# comes_back ROW NAME KEY: the modal window ROW opens, minimised, comes back
# restored and active when the main window is activated (as a task bar or
# Alt+Tab does) and clicked, and KEY closes it.
comes_back() {
  start_program
  "open_$1"
  modal=$(wait_up "$2") || fail "$1: the window did not appear"
  wait_active "$modal" || fail "$1: the window was not made active"
  xdotool windowminimize "$modal"
  for _ in $(seq 30); do [ "$(wm_state "$modal")" = Iconic ] && break; sleep 0.1; done
  [ "$(wm_state "$modal")" = Iconic ] || fail "$1: the window manager did not minimise it"
  timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
  wait_active "$modal" || fail "$1: not active again after the main window was activated (active: $(xdotool getactivewindow 2>/dev/null), $1 $modal: $(wm_state "$modal"), main: $(wm_state "$window"))"
  # The window manager reports the pair restored a moment before it is
  # done with them; a person's click comes later than that.
  sleep 0.5
  click 60 60
  sleep 0.3
  wait_active "$modal" || fail "$1: not active again after a click on the main window (active: $(xdotool getactivewindow 2>/dev/null), $1 $modal: $(wm_state "$modal"), main: $(wm_state "$window"))"
  [ "$(wm_state "$modal")" = Normal ] || fail "$1: the window is $(wm_state "$modal") after the main window was activated"
  xdotool key "$3"
  wait_gone "$2" || fail "$1: $3 did not close it once back"
  # And the main window works again: Exit ends the program.
  click 340 308
  for _ in $(seq 30); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && fail "$1: the main window did not take Exit afterwards"
  wait "$program_pid" || fail "$1: the program ended with a failure"
  echo "ok: $1, minimised, comes back when the main window is activated and clicked, and takes $3"
}
comes_back error_box '^quadroots$' Escape
comes_back about '^Об авторе\.$' Return
open_help() { solve 1 -3 2; xdotool key F1; }
comes_back help '^Справка\.$' Escape

# F1 in the error box does what its line says: the box goes as "ОК" would
# take it, and the help window comes, taking the keyboard.
start_program
open_error_box
wait_up '^quadroots$' >/dev/null || fail "the error box did not appear"
xdotool key F1
wait_gone '^quadroots$' || fail "F1 did not close the error box"
help=$(wait_up '^Справка\.$') || fail "F1 in the error box did not open the help window"
wait_active "$help" || fail "the help window opened by F1 in the box is not active"
xdotool key Escape
wait_gone '^Справка\.$' || fail "Esc did not close the help window opened from the box"
echo "ok: F1 in the error box closes it and opens the help window"
kill -TERM "$program_pid"
wait "$program_pid" || true

# The box tells the window manager what it is: transient for the window it
# blocks, and without a minimise function; About keeps its minimise box.
start_program
open_error_box
box=$(wait_up '^quadroots$') || fail "the error box did not appear"
transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')
[ "$((transient))" -eq "$window" ] || fail "the box is transient for $transient, not for the main window $window"
# _MOTIF_WM_HINTS: flags, functions, decorations...; the function bits
# 1 (all) and 8 (minimise) say that it may be minimised.
functions=$(xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p')
[ $((functions & 9)) -eq 0 ] || fail "the box offers the window manager to minimise it (functions $functions)"
xdotool key Escape
wait_gone '^quadroots$' || fail "Esc did not close the box"
open_about
about=$(wait_up '^Об авторе\.$') || fail "the About window did not appear"
functions=$(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p')
[ $((functions & 9)) -ne 0 ] || fail "the About window lost its minimise box (functions $functions)"
echo "ok: the box is transient for the main window and says it cannot be minimised ($functions for About)"
kill -TERM "$program_pid"
wait "$program_pid" || true
