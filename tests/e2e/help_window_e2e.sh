#!/bin/sh
# The help window in a real X server with a window manager, on the screen
# and at the scale (1 or 2) the environment names (QUADROOTS_XVFB_SCREEN,
# QT_SCALE_FACTOR): F1 after solving shows it (a screenshot lands in the
# artefacts), its frame wholly on the screen, beside the main window's
# frame where $QUADROOTS_HELP_BESIDE is 1, and where the first showing put
# it; sized anew for each solution; Esc closes it, F1 opens it again, it
# keeps the keyboard while up, and the main window works as before. Each
# step waits for the state it needs (mapped, active, painted), never a
# fixed time.
#   help_window_e2e.sh QUADROOTS ARTEFACT-DIR
set -eu
program=$1
artefacts=$2
mkdir -p "$artefacts"
x_tools="xdotool xwininfo xprop import compare convert"
. "$(dirname "$0")/../../tools/xsession.sh"
scale=${QT_SCALE_FACTOR:-1}
tag="$(echo "${QUADROOTS_XVFB_SCREEN:-1024x768x24}" | cut -dx -f1,2)_scale_$scale"
px() { echo $(($1 * scale)); }

start_program
# Polls `$@` every tenth of a second for up to five seconds; false if it
# never held.
wait_until() {
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
type_into() { xdotool mousemove --window "$window" $(px "$1") $(px "$2") click 1; xdotool key ctrl+a; xdotool type --delay 30 -- "$3"; }
result_area() {
  geometry=$(xwininfo -id "$window")
  x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
  import -window root -crop "$(px 280)x$(px 95)+$((x + $(px 8)))+$((y + $(px 224)))" +repage "$1"
}
result_differs() {
  result_area "$work/now.png"
  changed=$(compare -metric AE "$1" "$work/now.png" null: 2>&1 || true)
  [ "${changed%% *}" -gt 200 ] 2>/dev/null
}
# Solves a, b, c and waits for the result to show.
solve() {
  type_into 100 122 "$1"
  type_into 100 154 "$2"
  type_into 100 186 "$3"
  result_area "$work/before.png"
  xdotool mousemove --window "$window" $(px 221) $(px 124) click 1
  wait_until result_differs "$work/before.png" || fail "Calculate showed nothing new for $1, $2, $3"
}
help_up() { timeout 5 xdotool search --sync --onlyvisible --name '^Справка\.$' | head -n 1; }
# The outer frame "X Y WIDTH HEIGHT": the client and the extents the window
# manager put around it.
has_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
frame() {
  wait_until has_extents "$1" || fail "no frame around window $1"
  set -- $(xwininfo -id "$1" | sed -n -e 's/.*Absolute upper-left X: *//p' -e 's/.*Absolute upper-left Y: *//p' \
             -e 's/^ *Width: *//p' -e 's/^ *Height: *//p' | tr '\n' ' ') \
    $(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$(($1 - $5)) $(($2 - $7)) $(($3 + $5 + $6)) $(($4 + $7 + $8))"
}
# Painted: a piece of the text area, below the frame and the heading, far
# from the one colour of an empty field.
text_colours() { import -window "$1" -crop "$(px 150)x$(px 80)+$(px 20)+$(px 50)" +repage "$work/text.png" && convert "$work/text.png" -format '%k' info:; }
painted() { [ "$(text_colours "$1")" -gt 20 ]; }
# F1, then waits for the help window up, active and painted: sets $help and
# $help_frame.
open_help() {
  xdotool key F1
  help=$(help_up) || fail "F1 did not show the help window ($*)"
  wait_until is_active "$help" || fail "the help window did not become active ($*)"
  wait_until painted "$help" || fail "the help window shows no text ($*)"
  help_frame=$(frame "$help")
}
close_help() {
  xdotool key Escape
  wait_gone '^Справка\.$' || fail "Esc did not close the help window ($*)"
  wait_until is_active "$window" || activate_main_window "after the help window"
}
screen_size=$(xwininfo -root | sed -n -e 's/^ *Width: *//p' -e 's/^ *Height: *//p' | tr '\n' ' ')
# Frames "X Y W H" of the main and the help window: the help window lies on
# the screen and, where asked, beside the main window.
check_placement() {
  set -- $(frame "$window") $help_frame $screen_size
  [ "$5" -ge 0 ] && [ "$6" -ge 0 ] && [ $(($5 + $7)) -le "$9" ] && [ $(($6 + $8)) -le "${10}" ] ||
    fail "$tag: the help window ($5,$6 $7x$8) runs off the ${9}x${10} screen"
  if [ "${QUADROOTS_HELP_BESIDE:-1}" = 1 ]; then
    [ $(($5 + $7)) -le "$1" ] || [ "$5" -ge $(($1 + $3)) ] || [ $(($6 + $8)) -le "$2" ] || [ "$6" -ge $(($2 + $4)) ] ||
      fail "$tag: the help window ($5,$6 $7x$8) covers the main window ($1,$2 $3x$4)"
  fi
}
size_of() { set -- $1; echo "$3x$4"; }
# Two frames the same within what a logical pixel can place: at scale 2 a
# frame's 1-pixel border puts the client a pixel off either way.
same_frame() {
  set -- $1 $2
  slack=$((scale - 1))
  for i in 1 2 3 4; do
    eval "a=\$$i b=\$$((i + 4))"
    [ $((a - b)) -le "$slack" ] && [ $((b - a)) -le "$slack" ] || return 1
  done
}

# The first showing of a fresh start, then the same again: the frame where
# the first showing put it (not a title bar's height away).
solve 0 7 2
open_help "0, 7, 2"
import -frame -window "$help" "$work/help.png"
convert "$work/help.png" -strip "$artefacts/help_window_$tag.png"
check_placement
first=$help_frame
close_help
open_help "0, 7, 2 again"
same_frame "$help_frame" "$first" || fail "$tag: the first showing's frame $first moved to $help_frame at the next"
close_help
echo "ok: $tag: F1 shows the help window at $first, on the screen, the same frame at the next showing"

# Sized for each solution: x² − 3x + 2's text is taller than 0.3x² − 0.71x
# + 0.123's, and the size comes back with it.
solve 1 -3 2
open_help "1, -3, 2"
check_placement
taller=$help_frame
close_help
solve 0.3 -0.71 0.123
open_help "0.3, -0.71, 0.123"
check_placement
shorter=$help_frame
close_help
solve 1 -3 2
open_help "1, -3, 2 again"
check_placement
[ "$(size_of "$taller")" != "$(size_of "$shorter")" ] ||
  fail "$tag: the help window kept $(size_of "$taller") for both solutions"
same_frame "$help_frame" "$taller" || fail "$tag: x² − 3x + 2 opened at $taller, then at $help_frame"
close_help
echo "ok: $tag: the size follows the solution ($(size_of "$taller"), $(size_of "$shorter"), $(size_of "$help_frame"))"

# While it is up the activation stays with it: the window manager is told it
# is modal, and neither a click on the main window nor activating that
# takes the keyboard from it.
solve 1 -5 2
result_area "$work/solved.png"
open_help "1, -5, 2"
state=$(xprop -id "$help" _NET_WM_STATE)
echo "$state" | grep -q _NET_WM_STATE_MODAL || fail "the window manager sees the help window as: $state"
xdotool mousemove --window "$window" $(px 100) $(px 122) click 1
timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
wait_until is_active "$help" || fail "the main window took the activation from the help window"
close_help "after a click on the main window and its activation"
echo "ok: the help window is modal to the window manager ($state) and keeps the keyboard"

# The main window as before: its result unchanged, Calculate working.
result_area "$work/after_help.png"
changed=$(compare -metric AE "$work/solved.png" "$work/after_help.png" null: 2>&1 || true)
[ "${changed%% *}" -lt 50 ] 2>/dev/null || fail "the result area changed while the help window was up ($changed pixels)"
solve 1 -7 2
echo "ok: the main window kept its result and calculates again"

kill -TERM "$program_pid"
wait "$program_pid" || true
