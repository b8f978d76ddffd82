#!/bin/bash
# One run of quadroots-cli A B C against the smallest C++ program that
# prints a line (print_line), in alternating pairs: each sample is the wall
# time of LAUNCHES launches in a row, so the timer's own cost is spread
# thin. A control pair runs quadroots-cli against itself to show the noise.
#   cli_start_bench.sh BUILD-DIR [PAIRS] [LAUNCHES]
set -eu
build=$1
pairs=${2:-30}
launches=${3:-200}
cli=$build/cli/quadroots-cli
reference=$build/bench/print_line
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sample() {  # sample COMMAND...: nanoseconds for $launches runs
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < launches; ++i)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $((end - start))
}

: >"$work/pairs"
for _ in $(seq "$pairs"); do
  echo "$(sample "$cli" 1 -3 2) $(sample "$reference") $(sample "$cli" 1 -3 2)" >>"$work/pairs"
done
. "$(dirname "$0")/median_and_range.sh"
summary() {
  awk -v column="$1" -v launches="$launches" '
    { if (column == "ratio") v = $1 / $2; else if (column == "control") v = $3 / $1
      else v = $column / launches / 1000
      printf "%.9g\n", v }' "$work/pairs" | sort -g | median_and_range
}
echo "$pairs pairs of $launches launches each; medians over the pairs"
echo "quadroots-cli 1 -3 2: $(summary 1) us per run"
echo "print_line: $(summary 2) us per run"
echo "ratio quadroots-cli / print_line: $(summary ratio)"
echo "control, quadroots-cli / quadroots-cli: $(summary control)"
