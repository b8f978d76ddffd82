#!/bin/sh
# Which windowing platform the program starts on, and what it says when the
# one it would use cannot be opened: its one sentence and status 1, whichever
# way the platform was named (environment, -platform, -display), never Qt's
# abort. Where an X server is reachable it uses it, even in a Wayland session.
#   platform_choice.sh QUADROOTS
set -eu
program=$1
. "$(dirname "$0")/../../tools/xsession.sh"
sentence='^quadroots: no display can be opened .*quadroots-cli 1 -3 2$'

# A listening socket standing for a Wayland compositor (it accepts and never
# answers).
fake_wayland="$work/runtime/wayland-fake"
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 1) or die; sleep 120' \
  "$fake_wayland" &
session_pids="$session_pids $!"
for _ in $(seq 50); do [ -S "$fake_wayland" ] && break; sleep 0.1; done
[ -S "$fake_wayland" ] || fail "the stand-in Wayland socket did not appear"

# The same program with a Qt that has no platform plugins at all: qt.conf
# beside a copy of the executable points the plugin folder at an empty one.
mkdir -p "$work/bare/bin" "$work/bare/plugins/platforms"
cp "$program" "$work/bare/bin/quadroots"
printf '[Paths]\nPlugins=%s\n' "$work/bare/plugins" >"$work/bare/bin/qt.conf"

# A display number no server answers on.
free_display=90
while [ -e "/tmp/.X11-unix/X$free_display" ]; do free_display=$((free_display + 1)); done

failures=0
# expect_sentence NAME COMMAND...: the command must print the one sentence
# and nothing else, and exit with status 1.
expect_sentence() {
  name=$1
  shift
  status=0
  out=$(timeout 20 "$@" 2>&1) || status=$?
  lines=$(printf '%s\n' "$out" | wc -l)
  if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && printf '%s\n' "$out" | grep -q "$sentence"; then
    echo "ok: $name"
  else
    echo "FAIL: $name: status $status, $lines lines:"
    printf '%s\n' "$out" | head -n 8
    failures=$((failures + 1))
  fi
}

no_x="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
expect_sentence environment_names_unknown_platform env QT_QPA_PLATFORM=nosuch "$program"
expect_sentence environment_names_unknown_platform_without_x $no_x QT_QPA_PLATFORM=nosuch "$program"
expect_sentence option_names_unknown_platform env -u QT_QPA_PLATFORM "$program" -platform nosuch
expect_sentence option_names_unreachable_display env -u QT_QPA_PLATFORM "$program" -display ":$free_display"
expect_sentence environment_names_wayland_without_compositor $no_x QT_QPA_PLATFORM=wayland "$program"
expect_sentence wayland_only_without_the_plugin $no_x WAYLAND_DISPLAY=wayland-fake "$work/bare/bin/quadroots"
expect_sentence nothing_reachable $no_x "$program"

# X reachable in a Wayland session: the window opens on the X server (Qt
# left alone would pick Wayland there, and the stand-in never answers).
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-fake XDG_SESSION_TYPE=wayland "$program" >"$work/x.log" 2>&1 &
pid=$!
if window=$(find_main_window) && [ -n "$window" ]; then
  echo "ok: x_reachable_in_a_wayland_session_uses_x"
else
  echo "FAIL: x_reachable_in_a_wayland_session_uses_x: no window on the X server"
  cat "$work/x.log"
  failures=$((failures + 1))
fi
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: ended with status $status after SIGTERM"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || fail "$failures of the platform cases failed"
