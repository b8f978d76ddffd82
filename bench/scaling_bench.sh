#!/bin/bash
# quadroots-cli --batch OPTION spread over a machine's cores with the usual
# tools, against one process on the same file (docs/scaling.md). OPTION is
# --no-texts (the default) or --independent: either makes every answer
# depend on its own line alone. The ways, each with JOBS processes at once:
#   split+cat   `split -n l/JOBS` into part files, a process on each, the
#               answers joined with cat into one file
#   split-kept  each process reads its own part straight from the file
#               (`split -n l/K/JOBS`) and its answers stay a file of their
#               own, in the parts' order: no copy of the input, no join
#   pipe        `parallel --pipe -k`, when GNU parallel is installed
#   pipepart    `parallel --pipepart -k`, likewise
# Each round runs one process, each way, and one process again (the
# control); every way's answers, joined in order (for split-kept after the
# timing), must equal the one process's, byte for byte. The files are kept
# in TMPDIR (/tmp unless set: a memory file system such as /dev/shm keeps
# the disk out of the figures).
#   scaling_bench.sh BUILD-DIR [LINES] [ROUNDS] [JOBS] [BLOCK] [OPTION]
# BLOCK: GNU parallel's --block, 8M unless given.
set -eu
build=$1
lines=${2:-2000000}
rounds=${3:-30}
jobs=${4:-$(nproc)}
block=${5:-8M}
option=${6:---no-texts}
cli=$build/cli/quadroots-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/batch_lines" "$lines" mixed >"$work/lines"
"$cli" --batch "$option" <"$work/lines" >"$work/one.out"

same() {  # same NAME FILE...: the files joined must be the one process's answers
  local name=$1
  shift
  # A mismatch is kept in a file: a command substitution cannot end the script.
  cat "$@" | cmp -s - "$work/one.out" || { echo "$name: output differs from one process's" >&2; : >"$work/differs"; }
}
nanoseconds() {  # nanoseconds NAME COMMAND...: one run, its output kept in NAME.out
  local name=$1 start end
  shift
  start=$(date +%s%N)
  "$@" >"$work/$name.out"
  end=$(date +%s%N)
  same "$name" "$work/$name.out"
  echo $((end - start))
}
one() { "$cli" --batch "$option" <"$work/lines"; }
by_split() {
  rm -rf "$work/parts"
  mkdir "$work/parts"
  split -n "l/$jobs" -d -a 3 "$work/lines" "$work/parts/"
  for part in "$work"/parts/???; do "$cli" --batch "$option" <"$part" >"$part.out" & done
  wait
  cat "$work"/parts/???.out
}
split_kept() {  # the answers left in kept/001.out ... in order; prints the time
  local start end k
  rm -rf "$work/kept"
  mkdir "$work/kept"
  start=$(date +%s%N)
  for k in $(seq "$jobs"); do
    split -n "l/$k/$jobs" "$work/lines" | "$cli" --batch "$option" >"$work/kept/$(printf %03d "$k").out" &
  done
  wait
  end=$(date +%s%N)
  same split-kept "$work"/kept/???.out
  rm -rf "$work/kept"
  echo $((end - start))
}
pipe() { parallel --pipe --block "$block" -k -j "$jobs" "$cli" --batch "$option" <"$work/lines"; }
pipepart() { parallel --pipepart -a "$work/lines" --block "$block" -k -j "$jobs" "$cli" --batch "$option"; }

have_parallel=false
command -v parallel >/dev/null && have_parallel=true
: >"$work/times"
for _ in $(seq "$rounds"); do
  row="$(nanoseconds first one) $(nanoseconds split by_split) $(split_kept)"
  if $have_parallel; then row="$row $(nanoseconds pipe pipe) $(nanoseconds pipepart pipepart)"; else row="$row 0 0"; fi
  echo "$row $(nanoseconds control one)" >>"$work/times"
  rm -f "$work"/first.out "$work"/split.out "$work"/pipe.out "$work"/pipepart.out "$work"/control.out
done
[ ! -e "$work/differs" ] || exit 1

. "$(dirname "$0")/median_and_range.sh"
summary() {  # summary COLUMN: lines a second, or with RATIO the time of column 1 / this column
  awk -v column="$1" -v lines="$lines" -v ratio="${2:-}" '
    { v = ratio == "" ? lines / $column * 1e9 : $1 / $column; printf "%.9g\n", v }' "$work/times" |
    sort -g | median_and_range
}
echo "$lines mixed lines, --batch $option, $rounds rounds, $jobs jobs, $(nproc) processors; medians over the rounds"
echo "load average at the end (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg)"
echo "answer bytes a line: $(($(wc -c <"$work/one.out") / lines))"
echo "lines per second, one process: $(summary 1)"
echo "lines per second, split -n l/$jobs, $jobs processes, joined with cat: $(summary 2); speed-up $(summary 2 ratio)"
echo "lines per second, split -n l/K/$jobs, $jobs processes, each part's answers kept: $(summary 3); speed-up $(summary 3 ratio)"
if $have_parallel; then
  echo "lines per second, parallel --pipe --block $block -k: $(summary 4); speed-up $(summary 4 ratio)"
  echo "lines per second, parallel --pipepart --block $block -k: $(summary 5); speed-up $(summary 5 ratio)"
fi
echo "control, one process again / first: $(awk '{ printf "%.9g\n", $6 / $1 }' "$work/times" | sort -g | median_and_range)"
