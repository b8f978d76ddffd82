#!/bin/bash
# Batch throughput of quadroots-cli --batch on realistic coefficient lines,
# against wc -l and a getline filter that answers each line with "ok" (the
# same file, in the same rounds), then the peak memory on one and ten
# million lines. Each round times wc, the filter and the program twice; the
# second run of the program against the first is the control that shows the
# machine's noise. With OTHER-CLI (another build's quadroots-cli) each round
# times it too, before the program in odd rounds and after it in even ones,
# and the ratio of the two is printed. Peak memory needs GNU time
# (/usr/bin/time).
#   batch_bench.sh BUILD-DIR [LINES] [ROUNDS] [strings|mixed] [OTHER-CLI]
# strings (the default) or mixed: the file batch_lines writes.
set -eu
build=$1
lines=${2:-1000000}
rounds=${3:-30}
kind=${4:-strings}
other=${5:-}
cli=$build/cli/quadroots-cli
filter=$build/bench/getline_filter
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/batch_lines" "$lines" "$kind" >"$work/lines"

nanoseconds() {  # nanoseconds COMMAND...: one run on the file, output dropped
  local start end
  start=$(date +%s%N)
  "$@" <"$work/lines" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

: >"$work/times"
for round in $(seq "$rounds"); do
  w=$(nanoseconds wc -l)
  g=$(nanoseconds "$filter")
  o=0
  if [ -n "$other" ] && [ $((round % 2)) -eq 1 ]; then o=$(nanoseconds "$other" --batch); fi
  c=$(nanoseconds "$cli" --batch)
  c2=$(nanoseconds "$cli" --batch)
  if [ -n "$other" ] && [ $((round % 2)) -eq 0 ]; then o=$(nanoseconds "$other" --batch); fi
  echo "$w $g $c $c2 $o" >>"$work/times"
done

# Median and range of one column (or of a ratio of two) over the rounds.
. "$(dirname "$0")/median_and_range.sh"
summary() {
  awk -v expr="$1" -v lines="$lines" '
    { w = $1; g = $2; c = $3; c2 = $4; o = $5
      if (expr == "wc") v = lines / w * 1e9
      else if (expr == "filter") v = lines / g * 1e9
      else if (expr == "cli") v = lines / c * 1e9
      else if (expr == "cli/filter") v = c / g
      else if (expr == "control") v = c2 / c
      else if (expr == "cli/wc") v = c / w
      else if (expr == "other") v = lines / o * 1e9
      else if (expr == "other/cli") v = o / c
      printf "%.9g\n", v }' "$work/times" | sort -g | median_and_range
}
echo "$lines $kind lines, $rounds rounds; medians over the rounds"
echo "lines per second: wc -l $(summary wc)"
echo "lines per second: getline filter $(summary filter)"
echo "lines per second: quadroots-cli --batch $(summary cli)"
echo "time ratio quadroots-cli / getline filter: $(summary cli/filter)"
echo "time ratio quadroots-cli / wc -l: $(summary cli/wc)"
echo "control, quadroots-cli second run / first run: $(summary control)"
if [ -n "$other" ]; then
  echo "lines per second: $other --batch $(summary other)"
  echo "speed-up, time of $other / time of quadroots-cli: $(summary other/cli)"
fi

if [ -x /usr/bin/time ]; then
  peak() { /usr/bin/time -f %M "$cli" --batch <"$1" 2>&1 >/dev/null | tail -n 1; }
  "$build/bench/batch_lines" 1000000 "$kind" >"$work/one"
  echo "peak memory on 1,000,000 lines: $(peak "$work/one") KiB"
  rm -f "$work/one"
  "$build/bench/batch_lines" 10000000 "$kind" >"$work/ten"
  echo "peak memory on 10,000,000 lines: $(peak "$work/ten") KiB"
fi
