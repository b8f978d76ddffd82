#!/bin/bash
# quadroots-cli --batch --independent spread over a machine's cores with the
# usual tools, against one process on the same file (docs/scaling.md):
# `split -n l/JOBS` and JOBS processes at once, and, when GNU parallel is
# installed, `parallel --pipe` and `parallel --pipepart`. Each round runs
# one process, each way of splitting, and one process again (the control);
# every split output must equal the one process's, byte for byte.
#   scaling_bench.sh BUILD-DIR [LINES] [ROUNDS] [JOBS] [BLOCK]
# BLOCK: GNU parallel's --block, 8M unless given.
set -eu
build=$1
lines=${2:-2000000}
rounds=${3:-30}
jobs=${4:-$(nproc)}
block=${5:-8M}
cli=$build/cli/quadroots-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/batch_lines" "$lines" mixed >"$work/lines"
"$cli" --batch --independent <"$work/lines" >"$work/one.out"

nanoseconds() {  # nanoseconds NAME COMMAND...: one run, its output kept in NAME.out
  local name=$1 start end
  shift
  start=$(date +%s%N)
  "$@" >"$work/$name.out"
  end=$(date +%s%N)
  cmp -s "$work/$name.out" "$work/one.out" || { echo "$name: output differs from one process's" >&2; exit 1; }
  echo $((end - start))
}
one() { "$cli" --batch --independent <"$work/lines"; }
by_split() {
  rm -rf "$work/parts"
  mkdir "$work/parts"
  split -n "l/$jobs" -d -a 3 "$work/lines" "$work/parts/"
  for part in "$work"/parts/???; do "$cli" --batch --independent <"$part" >"$part.out" & done
  wait
  cat "$work"/parts/???.out
}
pipe() { parallel --pipe --block "$block" -k -j "$jobs" "$cli" --batch --independent <"$work/lines"; }
pipepart() { parallel --pipepart -a "$work/lines" --block "$block" -k -j "$jobs" "$cli" --batch --independent; }

have_parallel=false
command -v parallel >/dev/null && have_parallel=true
: >"$work/times"
for _ in $(seq "$rounds"); do
  row="$(nanoseconds one one) $(nanoseconds split by_split)"
  if $have_parallel; then row="$row $(nanoseconds pipe pipe) $(nanoseconds pipepart pipepart)"; else row="$row 0 0"; fi
  echo "$row $(nanoseconds control one)" >>"$work/times"
done

. "$(dirname "$0")/median_and_range.sh"
summary() {  # summary COLUMN: lines a second, or with RATIO the time of column 1 / this column
  awk -v column="$1" -v lines="$lines" -v ratio="${2:-}" '
    { v = ratio == "" ? lines / $column * 1e9 : $1 / $column; printf "%.9g\n", v }' "$work/times" |
    sort -g | median_and_range
}
echo "$lines mixed lines, $rounds rounds, $jobs jobs, $(nproc) processors; medians over the rounds"
echo "lines per second, one process: $(summary 1)"
echo "lines per second, split -n l/$jobs and $jobs processes: $(summary 2); speed-up $(summary 2 ratio)"
if $have_parallel; then
  echo "lines per second, parallel --pipe --block $block -k: $(summary 3); speed-up $(summary 3 ratio)"
  echo "lines per second, parallel --pipepart --block $block -k: $(summary 4); speed-up $(summary 4 ratio)"
fi
echo "control, one process again / first: $(awk '{ printf "%.9g\n", $5 / $1 }' "$work/times" | sort -g | median_and_range)"
