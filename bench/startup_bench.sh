#!/bin/sh
# Start-up time (from launch to the window being mapped, as seen by another X
# client) and peak memory of quadroots against the minimal Qt window program,
# bare and with one line of text, all measured in the same run under Xvfb and
# openbox.
#   startup_bench.sh QUADROOTS MINIMAL [RUNS]
set -eu
quadroots=$1
minimal=$2
runs=${3:-20}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY XDG_RUNTIME_DIR="$work"
openbox >/dev/null 2>&1 &
openbox=$!
sleep 0.5
trap 'kill $openbox $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# One run: milliseconds to a visible window with the name, then peak RSS in KiB.
measure() {
  program=$1 name=$2 option=${3:-}
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/rss" "$program" $option >/dev/null 2>&1 &
  timer=$!
  # xdotool's own --sync polls twice a second: ask in a tight loop instead.
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  sleep 0.2  # let the first paint and the decode happen before reading the peak
  pkill -TERM -f "^$program( |\$)" || true
  wait "$timer" || true
  echo "$(( (end - start) / 1000 )) $(cat "$work/rss" | tail -n 1)"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/q"; : >"$work/m"; : >"$work/t"
for _ in $(seq "$runs"); do
  measure "$minimal" '^minimal$' >>"$work/m"
  measure "$minimal" '^minimal$' --text >>"$work/t"
  measure "$quadroots" '^Квадратное уравнение\.$' >>"$work/q"
done
q_time=$(cut -d' ' -f1 "$work/q" | median); q_rss=$(cut -d' ' -f2 "$work/q" | median)
echo "quadroots: start-up to mapped window $(awk "BEGIN { printf \"%.1f\", $q_time / 1000 }") ms, peak memory $q_rss KiB (medians of $runs runs)"
for reference in m:bare t:with-text; do
  file=${reference%%:*} label=${reference#*:}
  r_time=$(cut -d' ' -f1 "$work/$file" | median); r_rss=$(cut -d' ' -f2 "$work/$file" | median)
  echo "minimal window ($label): $(awk "BEGIN { printf \"%.1f\", $r_time / 1000 }") ms, $r_rss KiB;" \
       "quadroots is $(awk "BEGIN { printf \"%.2f\", $q_time / $r_time }")x the time, +$(awk "BEGIN { printf \"%.1f\", ($q_rss - $r_rss) / 1024 }") MiB"
done
