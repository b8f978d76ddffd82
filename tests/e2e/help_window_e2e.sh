#!/bin/sh
# The help window in a real X server with a window manager: F1 after
# solving x² − 3x + 2 = 0 shows it (its picture lands in the artefacts),
# Esc closes it, F1 opens it again, and the main window works as before.
#   help_window_e2e.sh QUADROOTS ARTEFACT-DIR
set -eu
program=$1
artefacts=$2
mkdir -p "$artefacts"
x_tools="xdotool xwininfo import compare convert"
. "$(dirname "$0")/../../tools/xsession.sh"

start_program
type_into() { xdotool mousemove --window "$window" "$1" "$2" click 1; xdotool key ctrl+a; xdotool type --delay 30 -- "$3"; }
calculate() { xdotool mousemove --window "$window" 221 124 click 1; sleep 0.3; }
result_area() {
  geometry=$(xwininfo -id "$window")
  x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
  import -window root -crop "280x95+$((x + 8))+$((y + 224))" +repage "$1"
}
help_up() { timeout 5 xdotool search --sync --onlyvisible --name '^Справка\.$' | head -n 1; }

type_into 100 122 '1'
type_into 100 154 '-3'
type_into 100 186 '2'
calculate
result_area "$work/solved.png"
xdotool key F1
help=$(help_up) || fail "F1 did not show the help window"
xdotool mousemove 0 0
sleep 0.5
import -frame -window "$help" "$work/help.png"
convert "$work/help.png" -strip "$artefacts/help_window.png"
import -window root "$artefacts/help_window_screen.png"
# The text is there: a piece of the text area, below the frame and the
# heading, is far from the one colour of an empty field.
colours=$(convert "$work/help.png" -crop 150x80+20+50 +repage -format '%k' info:)
[ "$colours" -gt 20 ] || fail "the help window's text area shows $colours colours: no text"
echo "ok: F1 shows the help window ($(identify -format '%wx%h' "$work/help.png"), $colours colours)"

# Opened beside the main window: the two frames do not overlap, and the
# help window lies on the screen.
frame() { xwininfo -frame -id "$1" | sed -n -e 's/.*Absolute upper-left X: *//p' -e 's/.*Absolute upper-left Y: *//p' -e 's/^ *Width: *//p' -e 's/^ *Height: *//p' | tr '\n' ' '; }
set -- $(frame "$window") $(frame "$help") $(xwininfo -root | sed -n -e 's/^ *Width: *//p' -e 's/^ *Height: *//p' | tr '\n' ' ')
[ $(($5 + $7)) -le "$1" ] || [ "$5" -ge $(($1 + $3)) ] || [ $(($6 + $8)) -le "$2" ] || [ "$6" -ge $(($2 + $4)) ] ||
  fail "the help window ($5,$6 $7x$8) covers the main window ($1,$2 $3x$4)"
[ "$5" -ge 0 ] && [ "$6" -ge 0 ] && [ $(($5 + $7)) -le "$9" ] && [ $(($6 + $8)) -le "${10}" ] ||
  fail "the help window ($5,$6 $7x$8) runs off the screen"
echo "ok: the help window opens beside the main window ($5,$6 $7x$8 beside $1,$2 $3x$4)"

xdotool key Escape
wait_gone '^Справка\.$' || fail "Esc did not close the help window"
xdotool key F1
help_up >/dev/null || fail "F1 did not show the help window a second time"
xdotool key Escape
wait_gone '^Справка\.$' || fail "Esc did not close the help window the second time"
echo "ok: Esc closes the help window, and F1 opens it again"

# While it is up the activation stays with it: the window manager is told it
# is modal, and neither a click on the main window nor activating that
# takes the keyboard from it.
xdotool key F1
help=$(help_up) || fail "F1 did not show the help window a third time"
sleep 0.3
state=$(xprop -id "$help" _NET_WM_STATE)
echo "$state" | grep -q _NET_WM_STATE_MODAL || fail "the window manager sees the help window as: $state"
xdotool mousemove --window "$window" 100 122 click 1
timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
sleep 0.3
xdotool key Escape
wait_gone '^Справка\.$' || fail "after a click on the main window and its activation, Esc did not close the help window"
echo "ok: the help window is modal to the window manager ($state) and keeps the keyboard"

# The main window as before: its result unchanged, Calculate working.
result_area "$work/after_help.png"
changed=$(compare -metric AE "$work/solved.png" "$work/after_help.png" null: 2>&1 || true)
[ "${changed%% *}" -lt 50 ] 2>/dev/null || fail "the result area changed while the help window was up ($changed pixels)"
type_into 100 154 '-5'
calculate
result_area "$work/recalculated.png"
changed=$(compare -metric AE "$work/solved.png" "$work/recalculated.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 200 ] 2>/dev/null || fail "Calculate did not work after the help window ($changed pixels)"
echo "ok: the main window kept its result and calculates again"

kill -TERM "$program_pid"
wait "$program_pid" || true
