#!/bin/sh
# Takes the main window's screenshot shown in the README and offered to
# software centres: the real program under Xvfb and openbox, after solving
# x² − 3x + 2 = 0, frame included.
#   screenshot.sh QUADROOTS OUTPUT.png
set -eu
program=$1
output=$2
x_tools="xdotool import convert"
. "$(dirname "$0")/../../tools/xsession.sh"

start_program
type_into() { xdotool mousemove --window "$window" "$1" "$2" click 1; xdotool type --delay 30 -- "$3"; }
type_into 100 122 '1'
type_into 100 154 '-3'
type_into 100 186 '2'
xdotool mousemove --window "$window" 221 124 click 1
# The pointer off the window, so that no button is drawn hovered.
xdotool mousemove 0 0
sleep 0.5
import -frame -window "$window" "$work/shot.png"
# Without the metadata ImageMagick adds (dates), the same window gives the
# same file.
convert "$work/shot.png" -strip "$output"
kill -TERM "$program_pid"
wait "$program_pid" || true
identify -format '%wx%h\n' "$output"
