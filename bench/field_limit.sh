#!/bin/sh
# What the coefficient field's bound buys: bench/field_limit at each of the
# limits 8, 16, 32, 64 and 128 Ki, ROUNDS times, the order of the limits
# reversed every other round. Each round runs the chosen 16 Ki twice; the
# second run is the control that shows the noise. Prints, for each limit,
# the median and range over the rounds of the time until a 10 MiB paste is
# idle again and of the memory added by 15 cycles of a 1 MiB paste.
#   field_limit.sh BUILD-DIR [ROUNDS] [PLATFORM]
# PLATFORM is offscreen unless given.
set -eu
program=$1/bench/field_limit
rounds=${2:-30}
export QT_QPA_PLATFORM=${3:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limits="8192 16384 32768 65536 131072"
reversed="131072 65536 32768 16384 8192"

# measure NAME LIMIT: appends the paste's milliseconds and the cycles' KiB.
measure() {
  "$program" "$2" paste 2>/dev/null | awk '{ print $(NF - 1) }' >>"$work/$1.paste"
  "$program" "$2" cycles 2>/dev/null | awk '{ v = $(NF - 1); sub(/^\+/, "", v); print v / 1024 }' >>"$work/$1.cycles"
}

for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then order=$limits; else order=$reversed; fi
  for limit in $order; do measure "$limit" "$limit"; done
  measure control 16384
done

. "$(dirname "$0")/median_and_range.sh"
echo "$rounds rounds on the $QT_QPA_PLATFORM platform; medians over the rounds"
for name in $limits control; do
  echo "limit $name: a 10 MiB paste idle again after $(sort -g "$work/$name.paste" | median_and_range) ms," \
    "15 cycles +$(sort -g "$work/$name.cycles" | median_and_range) MiB"
done
