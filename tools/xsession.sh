# Sourced by the end-to-end tests and the benchmarks that start the program:
# a private X display with a window manager, torn down on exit. Sets
# DISPLAY, $work (a scratch folder) and fail(). Ends the script as skipped
# (status 77) unless Xvfb, openbox and the programs named in $x_tools are
# installed. A script outside tests/e2e/ sets $tools to this folder first.
. "${tools:-$(dirname "$0")/../../tools}/skip_unless_installed.sh"
skip_unless_installed Xvfb openbox ${x_tools:-}
work=$(mktemp -d)
session_pids=""
end_session() {
  for pid in $session_pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap end_session EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display number and tells it; QUADROOTS_XVFB_SCREEN
# names another screen (WIDTHxHEIGHTxDEPTH).
Xvfb -displayfd 3 -screen 0 "${QUADROOTS_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
session_pids="$!"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox >"$work/openbox.log" 2>&1 &
session_pids="$session_pids $!"
sleep 0.5

# A desktop session's usual environment, with the program's own texts.
unset LC_ALL LC_NUMERIC
export LANG=C.UTF-8
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The main window of the running program, once it is visible.
find_main_window() {
  timeout 10 xdotool search --sync --onlyvisible --name '^Квадратное уравнение\.$' | head -n 1
}

# Waits for the running program's main window and activates it: sets
# $window, or fails with "[$1: ]the main window did not appear".
activate_main_window() {
  window=$(find_main_window) || fail "${1:+$1: }the main window did not appear"
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
}

# Starts $program, its output in $work/program.log, sets $program_pid, and
# waits for its main window, activates it and waits until it is active and
# painted (import, which the caller names in $x_tools).
start_program() {
  "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  activate_main_window
  wait_active "$window" || fail "the main window did not become active"
  wait_painted "$window" || fail "the main window was not painted"
}

# Waits up to five seconds for the window $1 to be the active one; false if
# it does not become so.
wait_active() {
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to five seconds for the window $1 to be painted: its picture of
# more than one colour, and the same in two looks in a row; false if not.
# (Its variables are prefixed: a sourced function shares the script's.)
wait_painted() {
  painted_before=""
  for _ in $(seq 50); do
    painted_now=$(import -window "$1" miff:- 2>/dev/null | identify -format '%k %#' - 2>/dev/null) || painted_now=""
    if [ -n "$painted_now" ] && [ "${painted_now%% *}" -gt 1 ] && [ "$painted_now" = "$painted_before" ]; then
      return 0
    fi
    painted_before=$painted_now
    sleep 0.1
  done
  return 1
}

# Waits up to five seconds for no visible window to have the name; false
# if one still has it.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
