#!/bin/sh
# The real program in a real X server with a window manager, driven as a
# person would: quadroots under Xvfb and openbox, typed into and clicked with
# xdotool, looked at with ImageMagick.
#   window_e2e.sh QUADROOTS ARTEFACT-DIR
set -eu
program=$1
artefacts=$2
mkdir -p "$artefacts"
x_tools="xdotool xwininfo xprop import compare"
. "$(dirname "$0")/../../tools/xsession.sh"

# Waits for the program to end and checks its exit status.
expect_exit() {
  what=$1
  for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && fail "$what did not end the program"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || fail "$what ended the program with status $status"
  echo "ok: $what ends the program with status 0"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }

# The result area of the window, as a picture.
result_area() {
  geometry=$(xwininfo -id "$window")
  x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
  import -window root -crop "280x95+$((x + 8))+$((y + 224))" +repage "$1"
}

start_program
size=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p;s/.*Height: *//p' | tr '\n' 'x')
[ "$size" = "393x325x" ] || fail "client area is $size, not 393x325"
echo "ok: the window appears with its caption and a 393 x 325 client area"

result_area "$work/before.png"
click 100 122; xdotool type --delay 30 '1'
click 100 154; xdotool type --delay 30 -- '-3'
click 100 186; xdotool type --delay 30 '2'
click 221 124
# Compares the result area with a picture of it taken before, as the number
# of pixels that differ; waits up to three seconds for a change.
changed_since() {
  for _ in $(seq 15); do
    result_area "$work/now.png"
    changed=$(compare -metric AE "$1" "$work/now.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 200 ] 2>/dev/null && break
    sleep 0.2
  done
  echo "${changed%% *}"
}
changed=$(changed_since "$work/before.png")
import -window root "$artefacts/main_window_full.png"
[ "${changed%% *}" -gt 200 ] 2>/dev/null || fail "Calculate did not change the result area ($changed pixels)"
echo "ok: Calculate for 1, -3, 2 redraws the result area ($changed pixels changed)"
xwininfo -id "$window" >/dev/null && import -window "$window" "$artefacts/main_window.png"

click 100 154; xdotool key ctrl+a; xdotool type --delay 30 'x'
click 221 124
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^quadroots$' | head -n 1) || fail "no error box for an invalid coefficient"
import -window root "$artefacts/error_box.png"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
wait_gone '^quadroots$' || fail "Enter did not dismiss the error box"
echo "ok: an invalid coefficient brings up the error box"

# The About window: modal, the main window ignoring clicks meanwhile.
result_area "$work/before_about.png"
click 100 122; xdotool key ctrl+a; xdotool type --delay 30 '1'
click 100 154; xdotool key ctrl+a; xdotool type --delay 30 '2'
click 341 124
about=$(timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' | head -n 1) || fail "the About window did not appear"
wait_active "$about" || fail "the About window did not become active"
# Its outer size and place, frame included, as the window manager reports it
# (the window fits its outer size once the frame is known).
outer_size() {
  set -- $(xprop -id "$about" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  geometry=$(xwininfo -id "$about")
  width=$(echo "$geometry" | sed -n 's/.*Width: *//p'); height=$(echo "$geometry" | sed -n 's/.*Height: *//p')
  x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p'); y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
  echo "$((width + $1 + $2))x$((height + $3 + $4))+$((x - $1))+$((y - $3))"
}
for _ in $(seq 30); do
  outer=$(outer_size 2>/dev/null || echo unknown)
  [ "$outer" = "293x141+215+178" ] && break
  sleep 0.1
done
[ "$outer" = "293x141+215+178" ] || fail "the About window's frame is $outer, not 293x141+215+178"
echo "ok: the About window's frame is 293 x 141 at 215, 178"
wait_painted "$about" || fail "the About window was not painted"
import -window root "$artefacts/about_window.png"
click 221 124
result_area "$work/during_about.png"
changed=$(compare -metric AE "$work/before_about.png" "$work/during_about.png" null: 2>&1 || true)
[ "${changed%% *}" -lt 50 ] 2>/dev/null || fail "Calculate worked while the About window was up ($changed pixels)"
echo "ok: About opens its window, and Calculate does nothing meanwhile"
# The window manager's close action sends the same request as the close box.
xdotool windowactivate --sync "$about" key alt+F4 2>/dev/null || true
wait_gone '^Об авторе\.$' || fail "the close box did not close the About window"
click 341 124
timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' >/dev/null || fail "the About window did not open again"
about=$(xdotool search --onlyvisible --name '^Об авторе\.$' | head -n 1)
xdotool windowactivate --sync "$about" key Return 2>/dev/null || true
wait_gone '^Об авторе\.$' || fail "Enter on Ок did not close the About window"
click 221 124
changed=$(changed_since "$work/before_about.png")
[ "${changed%% *}" -gt 200 ] 2>/dev/null || fail "Calculate did not work after the About window closed ($changed pixels)"
echo "ok: the About window closes by its close box and by Ок, opens again, and the main window works again"

# While it is up the activation stays with it: the window manager is told it
# is modal, and neither a click on the main window nor activating that
# takes the keyboard from it. Keypad Enter on Ок closes it as Return does.
click 341 124
about=$(timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' | head -n 1) || fail "the About window did not appear"
wait_active "$about" || fail "the About window did not become active"
for _ in $(seq 30); do
  state=$(xprop -id "$about" _NET_WM_STATE)
  echo "$state" | grep -q _NET_WM_STATE_MODAL && break
  sleep 0.1
done
echo "$state" | grep -q _NET_WM_STATE_MODAL || fail "the window manager sees the About window as: $state"
click 100 122
timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
# The refused activation leaves no trace to wait for (the About window stays
# active throughout), so the window manager is given time to refuse it.
sleep 0.3
wait_active "$about" || fail "activating the main window took the activation from the About window"
xdotool key Return
wait_gone '^Об авторе\.$' || fail "after a click on the main window and its activation, Return did not close the About window"
click 341 124
about=$(timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' | head -n 1) || fail "the About window did not open again"
wait_active "$about" || fail "the About window did not become active"
xdotool key KP_Enter
wait_gone '^Об авторе\.$' || fail "keypad Enter on Ок did not close the About window"
echo "ok: the About window is modal to the window manager ($state), keeps the keyboard, and keypad Enter closes it"

xdotool windowactivate --sync "$window" key alt+F4
expect_exit "closing the main window"

start_program
kill -TERM "$program_pid"
expect_exit "SIGTERM"

start_program
click 341 124
timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' >/dev/null || fail "the About window did not appear"
kill -TERM "$program_pid"
expect_exit "SIGTERM while the About window is up"

# At a device pixel ratio of 1.5 the client area and the controls grow, and
# both frames keep their places in screen pixels, to the nearest logical
# pixel: 178 / 1.5 is not whole, and 119 logical pixels are 178.5, shown
# at 179.
frame_origin() {
  for _ in $(seq 30); do
    set -- $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g') "$1"
    if [ $# -eq 5 ]; then
      geometry=$(xwininfo -id "$5")
      x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p'); y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
      echo "$((x - $1)),$((y - $3))"
      return
    fi
    set -- "$1"
    sleep 0.1
  done
  echo unknown
}
export QT_SCALE_FACTOR=1.5
start_program
unset QT_SCALE_FACTOR
size=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p;s/.*Height: *//p' | tr '\n' 'x')
[ "$size" = "590x488x" ] || fail "at scale 1.5 the client area is $size, not 590x488"
origin=$(frame_origin "$window")
[ "$origin" = "393,128" ] || fail "at scale 1.5 the main window's frame stands at $origin, not 393,128"
click 511 186
about=$(timeout 5 xdotool search --sync --onlyvisible --name '^Об авторе\.$' | head -n 1) || fail "the About window did not appear at scale 1.5"
origin=$(frame_origin "$about")
case "$origin" in
  21[456],17[789]) ;;
  *) fail "at scale 1.5 the About window's frame stands at $origin, not 215,178 within a pixel" ;;
esac
echo "ok: at scale 1.5 the client area is 590 x 488 and the frames stand at 393, 128 and $origin"
kill -TERM "$program_pid"
expect_exit "SIGTERM at scale 1.5"
